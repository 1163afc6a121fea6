// Potions, skills, weapons and stars.
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/Experience.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/MapLookup.h"
#include "app/MessageId.h"
#include "app/MonsterId.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/TaskId.h"
#include "app/UpgradeKind.h"
#include "collection/ExpLayer.h"
#include "collection/HeroUpgradeLayer.h"
#include "collection/MonsterAtlasLayer.h"
#include "home/HomeWallet.h"
#include "proto/client_upgrade_drug_response.pb.h"
#include "proto/client_upgrade_heroequip_response.pb.h"
#include "proto/client_upgrade_monsterstar_response.pb.h"
#include "proto/client_upgrade_skill_response.pb.h"
#include "proto/logic_upgrade_drug_request.pb.h"
#include "proto/logic_upgrade_heroequip_request.pb.h"
#include "proto/logic_upgrade_monsterstar_request.pb.h"
#include "proto/logic_upgrade_skill_request.pb.h"

#include <algorithm>
#include <optional>

namespace {

// Null when the player has no record of the item; callers then skip the count.
Item* findItem(int itemId)
{
    return findIn(SingleSystem::getInstance()->m_itemMap, itemId);
}

// Null while the popup is closed. The records are changed in either case, and the screen is only
// told afterwards.
HeroUpgradeLayer* heroScreen()
{
    return findPopup<HeroUpgradeLayer>(PopupTag::HeroUpgrade);
}

int priceOf(int upgradeKind, int level)
{
    // The callers here pass the level that the upgrade leads to, so they must ask after raising
    // it.
    return Global::getInstance()->getUpgradePirce(upgradeKind, level).price;
}

std::optional<int> starRefusal(int result)
{
    switch (result) {
    case 3: return ConfirmId::GradeNeedsBossLevel;
    case 4: return ConfirmId::StarUpgradeRefused;
    case 5: return ConfirmId::NotEnoughPieces;
    // Other codes are refusals too, but show no message.
    default: return std::nullopt;
    }
}

} // namespace

void UpGradeSystem::sendUseDrugRequest(bool isHero, int id, int type)
{
    Logicupgradedrugrequest request;
    request.set_ishero(isHero);
    request.set_id(id);
    request.set_type(type);
    send(MessageId::UsePotionRequest, request);
}

void UpGradeSystem::onPotionUsed(const Clientupgradedrugresponse& reply)
{
    removeWaitOverlay();
    if (!reply.success()) {
        showMessage(ConfirmId::NoPotion, 22);
        return;
    }
    // The sizes of a potion must have consecutive ids: type 1 is the first potion and type 3 the
    // first plus 2.
    const int firstPotion = reply.ishero() ? ItemId::FirstHeroPotion : ItemId::FirstBossPotion;
    if (Item* potions = findItem(firstPotion + reply.type() - 1)) {
        --potions->count;
    }

    HeroUpgradeLayer* screen = heroScreen();
    if (reply.ishero()) {
        // The amount comes from the reply, not from a local table, and a hero without a record is
        // passed on as null. A new total of 50 gives level 3, as it meets 44 but not 80.
        addExperience(findIn(m_heroes, reply.id()), reply.exp());
        if (screen) {
            screen->heroUpgradeLevelCallBack();
        }
    } else {
        addExperience(findIn(m_bosses, reply.id()), reply.exp());
        if (screen) {
            screen->bossUpgradeLevelCallBack();
        }
    }
    // The potion list is told last, when the count has already dropped.
    if (auto* potionList = findPopup<ExpLayer>(PopupTag::ExpPotions)) {
        potionList->setExpCount();
    }
}

int* UpGradeSystem::skillLevel(int id, int skillId, bool isHero)
{
    if (!isHero) {
        BossDataInfo* boss = findIn(m_bosses, id);
        if (!boss) {
            return nullptr;
        }
        // A boss has two skills, and any id but 1 means the second. The pointer leads into the
        // record in the map, so a write through it changes the unit itself.
        return skillId == 1 ? &boss->skill1 : &boss->skill2;
    }
    HeroDataInfo* hero = findIn(m_heroes, id);
    if (!hero) {
        return nullptr;
    }
    switch (skillId) {
    case 1: return &hero->skill1;
    case 2: return &hero->skill2;
    case 3: return &hero->skill3;
    default: return nullptr;
    }
}

void UpGradeSystem::setHeroOrBossSkillLevel(int id, int skillId, int delta, bool isHero)
{
    // A missing unit or skill is passed over. The result is not bounded, so the caller answers for
    // the range.
    if (int* level = skillLevel(id, skillId, isHero)) {
        *level += delta;
    }
}

void UpGradeSystem::sendUpgradeSkillRequest(bool isHero, int heroId, int skillId)
{
    Logicupgradeskillrequest request;
    request.set_heroid(heroId);
    request.set_skillid(skillId);
    request.set_ishero(isHero);
    send(MessageId::UpgradeSkillRequest, request);
    // onSkillReply counts on this raise: it prices a refund by the raised level and then lowers it
    // again.
    setHeroOrBossSkillLevel(heroId, skillId, 1, isHero);
}

void UpGradeSystem::onSkillReply(const Clientupgradeskillresponse& reply)
{
    // On success only the task is left to count, as the level went up when the request was sent.
    if (reply.result() <= 0) {
        TaskSystem::getInstance()->updataTask(TaskId::UpgradeSkill);
    } else if (int* level = skillLevel(reply.heroid(), reply.skillid(), reply.ishero())) {
        // The refund must come before the decrement. A skill raised from 3 to 4 gets back the
        // price of row 4; the other way round it would be that of row 3.
        changeGold(priceOf(reply.ishero() ? UpgradeKind::HeroSkill : UpgradeKind::BossSkill, *level));
        --*level;
    }
}

void UpGradeSystem::sendUpgradeHeroEquipRequest(int heroId)
{
    Logicupgradeheroequiprequest request;
    request.set_heroid(heroId);
    send(MessageId::UpgradeWeaponRequest, request);
}

void UpGradeSystem::onWeaponReply(const Clientupgradeheroequipresponse& reply)
{
    removeWaitOverlay();
    if (reply.result() != 0) {
        return;
    }
    // The level goes up first, because the price below is looked up by the new one.
    setHeroEquipLevel(reply.heroid());
    TaskSystem::getInstance()->updataTask(TaskId::UpgradeWeapon);
    if (HeroUpgradeLayer* screen = heroScreen()) {
        screen->heroEquipUpgradeCallBack(); // takes the price
    } else if (const HeroDataInfo* hero = findIn(m_heroes, reply.heroid())) {
        changeGold(-priceOf(UpgradeKind::HeroWeapon, hero->equip));
    }
}

void UpGradeSystem::setHeroEquipLevel(int heroId)
{
    HeroDataInfo* hero = findIn(m_heroes, heroId);
    if (!hero) {
        return;
    }
    // Raised before the lookup, so that the row is the one for the new level: hero 2 reaching
    // weapon level 3 reads row 203. Without a row the level still rises and no pieces are taken.
    // Gold is left to the caller.
    ++hero->equip;
    if (const HeroUpgradeItem* row = findIn(m_heroEquipItems, heroId * 100 + hero->equip)) {
        int itemId = ItemId::FirstWeaponPiece;
        for (const int needed : row->pieceCounts) {
            // The piece items have consecutive ids, one for each count. The id moves on even for a
            // count of 0 or an item without a record: counts of 2, 0 and 1 take from the first and
            // the third item.
            if (Item* pieces = findItem(itemId++); pieces && needed > 0) {
                pieces->count = std::max(pieces->count - needed, 0);
            }
        }
    }
}

void UpGradeSystem::sendUpgradeMonsterStarRequest(int monsterId)
{
    Logicupgrademonsterstarrequest request;
    request.set_monsterid(monsterId);
    send(MessageId::UpgradeStarRequest, request);
}

void UpGradeSystem::onStarReply(const Clientupgrademonsterstarresponse& reply)
{
    removeWaitOverlay();
    if (reply.result() != 0) {
        // A refusal ends here with or without a message; level, gold and pieces stay as they were.
        if (const auto refusal = starRefusal(reply.result())) {
            showMessage(*refusal, 20);
        }
        return;
    }
    const int id = reply.monsterid();
    // The record is brought up to date before a screen is told. Only bosses count for a task.
    setMonsterStarLevel(id);
    if (MonsterId::isBoss(id)) {
        TaskSystem::getInstance()->updataTask(TaskId::UpgradeBossGrade);
        if (HeroUpgradeLayer* screen = heroScreen()) {
            screen->bossClassUpgradeCallBack(id);
        }
    } else if (auto* atlas = findPopup<MonsterAtlasLayer>(PopupTag::MonsterAtlas)) {
        atlas->monsterClassUpgradeCallBack(id);
    }
}

void UpGradeSystem::setMonsterStarLevel(int monsterId)
{
    const Global* global = Global::getInstance();
    if (MonsetDataInfo* monster = findIn(m_monsters, monsterId)) {
        // The new star level selects both price and pieces: going from 1 to 2 pays by row 2. This
        // method takes the gold itself, unlike setHeroEquipLevel. The figures copied from the
        // monster table, such as `atk`, are not renewed.
        const int star = ++monster->starLevel;
        changeGold(-priceOf(UpgradeKind::MonsterStar, star));
        if (const MonsterInfo* row = global->getMonsterInfo(monsterId, star)) {
            // Not held at 0 as weapon pieces are, so call this only for an upgrade the server has
            // accepted.
            monster->piece -= row->piecesToReach;
        }
    } else if (BossDataInfo* boss = findIn(m_bosses, monsterId)) {
        const int grade = ++boss->starLevel;
        changeGold(-priceOf(UpgradeKind::BossGrade, grade));
        // The costs go by grade alone and are the same for each boss. Without a row the grade and
        // the gold still change, but no pieces or stones are taken.
        if (const BossStarUpgradeInfo* row = findIn(global->m_bossStarUpgradeMap, grade)) {
            boss->piece -= row->pieces;
            if (Item* stones = findItem(row->stoneItem)) {
                stones->count -= row->stoneCount;
            }
        }
    }
}
