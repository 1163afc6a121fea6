// The hero hall's figures: level and experience, the life and attack bars, and the skills.
#include "collection/HeroUpgradeLayer.h"

#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/Screen.h"
#include "app/UpgradeKind.h"
#include "app/UserInfo.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"
#include "home/HomeWallet.h"

#include <algorithm>
#include <iterator>

using namespace engine;

namespace {

/// A hero's last level adds no life, so the bars are measured against the row before it.
constexpr int HeroReferenceRow = 17;
constexpr int LastHeroLevelWithPreview = 15;

// Entry 0 belongs to skill 1, as showSkills picks the mark at skill - 1.
constexpr std::array<Vec2, HeroSkillCount> HeroSkillMarkPlaces{{{546, 146}, {641, 146}, {734, 146}}};
constexpr std::array<Vec2, BossSkillCount> BossSkillMarkPlaces{{{585, 146}, {699, 146}}};

/// A missing row counts as 0.
int heroValue(int HeroInfo::*column, int heroId, int row)
{
    const HeroInfo* info = Global::getInstance()->getHeroInfo(heroId, row);
    return info ? info->*column : 0;
}

/// The values of a boss's bar, which ends at the row `top`. A boss without a record has none.
StatValues bossStat(int MonsterInfo::*column, const BossDataInfo& boss, int row, int top)
{
    const auto at = [&](int wanted) {
        // Rows past `top` are read as `top`. With top 10 and row 10, the preview asks for row 11,
        // gets row 10 and so equals the value, while showsGain is false.
        const MonsterInfo* info = Global::getInstance()->getMonsterInfo(boss.monsterId, std::min(wanted, top));
        return info ? info->*column : 0;
    };
    return {.value = at(row), .preview = at(row + 1), .reference = at(top), .showsGain = row < top};
}

void showExperience(Widget* panel, const char* side, const char* bar, int level, int totalExp)
{
    // The label and the bar show the progress within the present level, not the total that the
    // record holds.
    const LevelProgress progress = levelProgress(level, totalExp);
    panel->find<TextWidget>(format("AtlasLabel_%s_level", side))->setNumber(level);
    panel->find<TextWidget>(format("AtlasLabel_%s_exp", side))->setText(outOfText(progress.within, progress.need));
    panel->find<LoadingBar>(bar)->setPercent(static_cast<float>(calulatePercent(progress.within, progress.need)));
}

int skillPrice(bool isHero, int skillLevel)
{
    // The price belongs to the level being bought: a skill at level 2 asks for the price of level
    // 3.
    return upgradePrice(isHero ? UpgradeKind::HeroSkill : UpgradeKind::BossSkill, skillLevel + 1);
}

void showSkills(Widget* panel, bool isHero, const std::vector<int>& levels, int freePoints,
                const std::vector<Strong<Armature>>& marks)
{
    const char* side = isHero ? "hero" : "monster";
    // A negative balance is shown as 0, while the unclamped value goes on to decide about the
    // marks below.
    panel->find<TextWidget>(format("AtlasLabel_%s_skill", side))->setNumber(std::max(freePoints, 0));
    for (int skill = 1; skill <= std::ssize(levels); ++skill) {
        const int level = levels[skill - 1];
        const bool canRise = level < MaxSkillLevel;
        panel->find<TextWidget>(format("AtlasLabel_%s_skill_%d", side, skill))->setNumber(level);

        // The two tabs name their labels differently: skill 2 is "skill1_coin2" for a hero and
        // "bossskill2_coin2" for a boss.
        const std::string priceName =
            isHero ? format("skill1_coin%d", skill) : format("bossskill%d_coin%d", skill, skill);
        auto* price = panel->find<TextWidget>("AtlasLabel_" + priceName);
        price->setNumber(skillPrice(isHero, level));
        price->setVisible(canRise);
        panel->find("Image_" + priceName)->setVisible(canRise);
        // Before addSkillMarks has run there is nothing to index. Afterwards the list needs a mark
        // for each entry of `levels`.
        if (!marks.empty()) {
            marks[skill - 1]->setVisible(canRise && freePoints > 0);
        }
    }
}

} // namespace

void HeroUpgradeLayer::heroUpgradeLevelCallBack()
{
    // The attack bar is left alone because a hero's attack is read by weapon level. The skills are
    // redrawn because their free points are worked out from the hero's level.
    showHeroLevel();
    showHeroSkills();
    showHeroHp();
}

void HeroUpgradeLayer::bossUpgradeLevelCallBack()
{
    showBossLevel();
    showBossSkills();
    showBossHp();
    showBossAttack();
}

void HeroUpgradeLayer::showHeroLevel()
{
    const HeroDataInfo hero = heroOrBlank(heroId());
    showExperience(m_heroPanel, "hero", "ProgressBar_hero_exp", hero.level, hero.exp);
    if (hero.level == UpGradeSystem::kMaxLevel) {
        setOffered(m_heroExpButton, false);
    }
}

void HeroUpgradeLayer::showBossLevel()
{
    const BossDataInfo boss = bossOrBlank(bossId());
    showExperience(m_bossPanel, "monster", "ProgressBar_exp", boss.level, boss.exp);
    setOffered(m_bossExpButton, boss.level != UpGradeSystem::kMaxLevel);
}

void HeroUpgradeLayer::showHeroHp()
{
    const auto hpAt = [this](int row) { return heroValue(&HeroInfo::hp, heroId(), row); };
    // A hero at level 18 is read as row 17, so the value equals the reference and no gain is
    // shown.
    const int row = std::min(heroOrBlank(heroId()).level, HeroReferenceRow);
    showStat(m_heroPanel, {"ProgressBar_hero_hp", "ProgressBar_hero_hp_up", "AtlasLabel_hero_hp"},
             {.value = hpAt(row),
              .preview = hpAt(row <= LastHeroLevelWithPreview ? row + 1 : row),
              .reference = hpAt(HeroReferenceRow),
              .showsGain = row < HeroReferenceRow});
}

void HeroUpgradeLayer::showHeroAttack()
{
    const auto attackAt = [this](int row) { return heroValue(&HeroInfo::attack, heroId(), row); };
    // The attack row is the weapon's level, not the hero's: a weapon at 4 reads row 4 and, while
    // it can still rise, previews row 5.
    const int weapon = heroOrBlank(heroId()).equip;
    const bool canRise = weapon < MaxWeaponLevel;
    showStat(m_heroPanel, {"ProgressBar_hero_atk", "ProgressBar_hero_atk_up", "AtlasLabel_hero_atk"},
             {.value = attackAt(weapon),
              .preview = attackAt(canRise ? weapon + 1 : weapon),
              .reference = attackAt(HeroReferenceRow),
              .showsGain = canRise});
}

void HeroUpgradeLayer::showBossHp()
{
    const BossDataInfo boss = bossOrBlank(bossId());
    showStat(m_bossPanel, {"ProgressBar_hp", "ProgressBar_hp_up", "AtlasLabel_6"},
             bossStat(&MonsterInfo::hp, boss, boss.level, UpGradeSystem::kMaxLevel));
}

void HeroUpgradeLayer::showBossAttack()
{
    // Attack rows are counted by grade, so this bar ends at MaxBossGrade, while the life bar ends
    // at the top level.
    const BossDataInfo boss = bossOrBlank(bossId());
    showStat(m_bossPanel, {"ProgressBar_atk", "ProgressBar_atk_up", "AtlasLabel_42"},
             bossStat(&MonsterInfo::attack, boss, boss.starLevel, MaxBossGrade));
}

void HeroUpgradeLayer::addSkillMarks()
{
    // The marks are children of the layer, not of the panels, so hiding a panel does not hide
    // them. They start hidden, and showSkills decides when they appear.
    const auto addMark = [this](Vec2 place) {
        Armature* mark = makeArmature("ui_jinengtubiao", "Animation6");
        mark->setPosition(place);
        mark->setVisible(false);
        addChild(mark);
        return mark;
    };
    // This has to run once: a second call would append another set behind the first, where
    // showSkills would not reach it.
    std::ranges::transform(HeroSkillMarkPlaces, std::back_inserter(m_heroSkillMarks), addMark);
    std::ranges::transform(BossSkillMarkPlaces, std::back_inserter(m_bossSkillMarks), addMark);
}

void HeroUpgradeLayer::showHeroSkills()
{
    const HeroDataInfo hero = heroOrBlank(heroId());
    // The points are kept because onSkillTouch chooses by them between raising a skill and
    // describing it.
    m_heroFreePoints = freeSkillPoints(hero.level, skillLevelsOf(hero));
    showSkills(m_heroPanel, true, skillLevelsOf(hero), m_heroFreePoints, m_heroSkillMarks);
}

void HeroUpgradeLayer::showBossSkills()
{
    const BossDataInfo boss = bossOrBlank(bossId());
    m_bossFreePoints = freeSkillPoints(boss.level, skillLevelsOf(boss));
    showSkills(m_bossPanel, false, skillLevelsOf(boss), m_bossFreePoints, m_bossSkillMarks);
}

void HeroUpgradeLayer::onSkillTouch(bool isHero, int skill, TouchEvent event)
{
    // With points to spend the button is an upgrade button: lifting the finger raises the skill,
    // and other events do nothing.
    if ((isHero ? m_heroFreePoints : m_bossFreePoints) > 0) {
        if (event == TouchEvent::Ended) {
            upgradeSkill(isHero, skill);
        }
        return;
    }

    // With nothing to spend, the description shows for as long as the finger is down.
    Widget* box = find(isHero ? "Image_skillins_hero" : "Image_skillins_monster");
    // The text is chosen as the box opens. Heroes are keyed by id and bosses by an index counted
    // from 1, so m_bossIndex 0 reads "boss_skillinfo_1_" and the skill.
    if (event == TouchEvent::Began && !box->isVisible()) {
        setText(isHero ? "Label_skillins_hero" : "Label_skillins_monster",
                localized(isHero ? format("hero_skillinfo_%d_%d", heroId(), skill)
                                 : format("boss_skillinfo_%d_%d", m_bossIndex + 1, skill)));
    }
    box->setVisible(event == TouchEvent::Began);
}

void HeroUpgradeLayer::upgradeSkill(bool isHero, int skill)
{
    const int id = isHero ? heroId() : bossId();
    const int level = (isHero ? skillLevelsOf(heroOrBlank(id)) : skillLevelsOf(bossOrBlank(id)))[skill - 1];
    if (level >= MaxSkillLevel) {
        showMessage(ConfirmId::SkillAtMaximum, CollectionMessageZ);
        return;
    }
    // Worked out before the request goes, because sending raises the skill. Taken from the record
    // afterwards, it would be the price of the step after this one.
    const int price = skillPrice(isHero, level);
    if (UserInfo::getInstance()->m_gold < price) {
        showMessage(ConfirmId::NotEnoughGold, CollectionMessageZ);
        return;
    }

    // The service raises the skill as it sends, so the screen need not wait for the reply.
    UpGradeSystem::getInstance()->sendUpgradeSkillRequest(isHero, id, skill);
    // Redrawing counts the free points anew from the raised skill, so the next touch sees the
    // point as spent.
    if (isHero) {
        showHeroSkills();
    } else {
        showBossSkills();
    }
    // The gold is taken here, on sending, as nothing waits for the reply.
    changeGold(-price);
}
