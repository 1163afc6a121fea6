/*
 * Looks up rows of the game tables, stores settings per user and checks typed account data. The
 * table getters pack their ids into one integer key, so whoever fills a map must use the same
 * formula. A missing row gives a null pointer, a shared default row or a fallback copy, depending
 * on the getter.
 */
#include "app/Global.h"

#include "app/Host.h"
#include "app/MapLookup.h"
#include "app/UserInfo.h"
#include "engine/Engine.h"

#include <algorithm>

namespace {

// User 42 and the key "music" give "42_music", which keeps the settings of several accounts apart.
// Without a positive user id the bare key is used, so a value written then is not found under the
// prefixed key later.
std::string userKey(std::string_view key)
{
    const int userId = UserInfo::getInstance()->m_userId;
    return (userId > 0 ? std::to_string(userId) + '_' : "") + std::string(key);
}

template <class Row>
const Row* rowOrDefault(const std::map<int, Row>& table, int key)
{
    // Being static, this row outlives the call, so the returned pointer is never null. All missing
    // keys of one row type share it.
    static const Row fallback;
    const Row* row = findIn(table, key);
    return row ? row : &fallback;
}

template <class Row>
Row rowOr(const std::map<int, Row>& table, int key, Row fallback)
{
    // Returned by value, because the fallback is a parameter and a pointer to it would dangle.
    const Row* row = findIn(table, key);
    return row ? *row : fallback;
}

} // namespace

Global* Global::getInstance()
{
    static Global instance;
    return &instance;
}

const TowerInfo* Global::getTowerInfo(int type, int level) const
{
    // Type 3 at level 2 is key 32. Only one digit is left for the level: level 10 of type 3 would
    // collide with level 0 of type 4.
    return rowOrDefault(m_towerMap, type * 10 + level);
}

const TowerSkillInfo* Global::getTowerSkillInfo(int type, int skillNumber) const
{
    return rowOrDefault(m_towerSkillMap, type * 10 + skillNumber);
}

const MonsterInfo* Global::getMonsterInfo(int id, int level) const
{
    // Two digits hold the level, so id 12 at level 5 is 1205. The result is null for an unknown
    // pair, and callers must check it.
    return findIn(m_monsterMap, id * 100 + level);
}

const HeroInfo* Global::getHeroInfo(int id, int level) const
{
    return findIn(m_heroMap, id * 100 + level);
}

const HeroSkillInfo* Global::getHeroSkillInfo(int heroId, int slot, int /*level*/) const
{
    // Hero 2 with slot 3 is key 230 at every level, since the level does not enter the key.
    return findIn(m_heroSkillMap, heroId * 100 + slot * 10);
}

const HeroSkillInfo* Global::getHeroSkillUpgradeInfo(int skillId, int level) const
{
    return findIn(m_heroSkillUpgradeMap, skillId * 10 + level);
}

const LevelInfo* Global::getLevelInfo(int levelId) const
{
    return findIn(m_levelMap, levelId);
}

const RoleInfo* Global::getRoleInfo(int type, int level) const
{
    return findIn(m_roleMap, type * 10 + level);
}

UpgradePirce Global::getUpgradePirce(int kind, int level) const
{
    // The fallback is the same for every kind and level, while the next two getters put the
    // requested ids into theirs.
    return rowOr(m_upgradePriceMap, kind * 100 + level, {1, 1, 10000});
}

BossSkillUpgradeData Global::getBossSKillUpgrade(int bossId, int level) const
{
    return rowOr(m_bossSkillUpgradeMap, bossId * 10 + level, {bossId, level});
}

CasleUpgradeTime Global::getCasleUpgrade(int building, int level) const
{
    return rowOr(m_castleUpgradeTimeMap, building * 10 + level, {building, level, 30000, 30000});
}

void Global::setIntegerForKey(std::string_view key, int value)
{
    engine::settings().setInt(userKey(key), value);
}

int Global::getIntegerForKey(std::string_view key, int fallback)
{
    return engine::settings().getInt(userKey(key), fallback);
}

void Global::setStringForKey(std::string_view key, std::string_view value)
{
    engine::settings().setString(userKey(key), value);
}

std::string Global::getStringForKey(std::string_view key, std::string_view fallback)
{
    return engine::settings().getString(userKey(key), fallback);
}

void Global::setBoolForKey(std::string_view key, bool value)
{
    engine::settings().setBool(userKey(key), value);
}

bool Global::getBoolForKey(std::string_view key, bool fallback)
{
    return engine::settings().getBool(userKey(key), fallback);
}

int Global::millisecondNow()
{
    return engine::clockMs();
}

int Global::millisecondsSince(int earlier)
{
    return engine::elapsedMs(earlier, millisecondNow());
}

const std::string& Global::geSDCardDirectory()
{
    // Empty also means not found, so a host without such a directory is asked again on each call.
    if (m_sdCardDirectory.empty()) {
        m_sdCardDirectory = getExternalStorageDirectory();
    }
    return m_sdCardDirectory;
}

std::string Global::getExternalStorageDirectory()
{
    std::string directory = Host::current().externalStorageDirectory().value_or("");
    if (directory.empty()) {
        engine::log("the host names no external storage directory");
    }
    return directory;
}

bool Global::IsValidChar(char c)
{
    return IsValidNumberOrLetter(c) || c == '-' || c == '_' || c == '@' || c == '.';
}

bool Global::IsValidNumber(char c)
{
    return c >= '0' && c <= '9';
}

bool Global::IsValidNumberOrLetter(char c)
{
    // Plain ranges do not depend on the locale and refuse the bytes of non-ASCII letters.
    return IsValidNumber(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool Global::IsValidEmail(std::string_view text)
{
    // The length is tested first because front() needs a non-empty text. Exactly one '@' ensures
    // that the find below succeeds.
    if (text.size() < 5 || !IsValidNumberOrLetter(text.front()) || !std::ranges::all_of(text, IsValidChar) ||
        std::ranges::count(text, '@') != 1) {
        return false;
    }
    const std::string_view user = text.substr(0, text.find('@'));
    const std::string_view domain = text.substr(user.size() + 1);
    const auto dots = std::ranges::count(domain, '.');
    return dots >= 1 && dots <= 3 && !user.ends_with('.') && !domain.starts_with('.') && !domain.ends_with('.');
}

bool Global::IsVaildMPhone(std::string_view text)
{
    // The length test also guards front() against an empty text.
    return text.size() == 11 && text.front() == '1' && std::ranges::all_of(text, IsValidNumber);
}

bool Global::IsVaildPassword(std::string_view text)
{
    return text.size() >= 6 && text.size() <= 16 && std::ranges::all_of(text, IsValidNumberOrLetter);
}
