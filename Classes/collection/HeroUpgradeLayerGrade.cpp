// The boss tab's grade panel. The upgrade service charges for a grade when the server has accepted it.
#include "collection/HeroUpgradeLayer.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "app/ConfirmId.h"
#include "app/ItemId.h"
#include "app/MonsterId.h"
#include "app/Screen.h"
#include "app/UpgradeKind.h"
#include "app/UserInfo.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"
#include "home/MenuScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int DropLevelCount = 3;
// The stone ids form one inclusive run, hence the + 1: ids 4 to 6 would make 3 kinds.
constexpr int StoneKinds = ItemId::LastGradeStone - ItemId::FirstGradeStone + 1;

/// `place` counts from 1.
int dropLevelOf(const BossDataInfo& boss, int place)
{
    // Place 1 reads dropLevel1 and place 3 reads dropLevel3. Anything else would index outside the
    // array, so callers loop from 1 to DropLevelCount.
    return std::array{boss.dropLevel1, boss.dropLevel2, boss.dropLevel3}[place - 1];
}

} // namespace

// The buttons are bound once. Their handlers ask for bossId() at the moment of the tap, so a
// change of boss needs no new binding.
void HeroUpgradeLayer::initGradePanel()
{
    onTap(find("Button_upgrade_monster"), [this] { onGradeUpgradeTapped(); });
    onTap(find("Button_exchange"), [this] { onExchangeTapped(); });
    for (int place = 1; place <= DropLevelCount; ++place) {
        onTap(find(format("Button_level%d", place)),
              [this, place] { goToCampaignLevel(dropLevelOf(bossOrBlank(bossId()), place)); });
    }
}

void HeroUpgradeLayer::showGrade()
{
    const BossDataInfo boss = bossOrBlank(bossId());
    const BossStarUpgradeInfo next = nextGradeOf(boss);
    const int grade = boss.starLevel;
    // The pictures are numbered from 1, so the first stone's id gives 1 and the next one 2.
    showOnly(m_bossPanel, "Image_stone_%d", StoneKinds, next.stoneItem - ItemId::FirstGradeStone + 1);
    find("AtlasLabel_stone")->setVisible(next.stoneItem != 0);
    setText("AtlasLabel_stone", outOfText(stonesHeldFor(next), next.stoneCount));
    setText("AtlasLabel_9", outOfText(boss.piece, next.pieces));

    const bool canRise = grade < MaxBossGrade;
    Widget* upgrade = find("Button_upgrade_monster");
    setOffered(upgrade, canRise);
    upgrade->setBright(canRise);
    setOffered(find("Button_exchange"), !canRise);
    setNumber("AtlasLabel_bossup_coin", upgradePrice(UpgradeKind::BossGrade, grade + 1));
    find("AtlasLabel_bossup_coin")->setVisible(canRise);
    find("Image_bossup_coin")->setVisible(canRise);

    // A grade is half a star.
    for (int star = 1; star <= MaxBossGrade / 2; ++star) {
        // Grade 3 shows star 1 in full, since 3 >= 2, and star 2 by half, since 3 == 2 * 2 - 1.
        // Grade 4 turns that half into a full star.
        find(format("Image_star%d_1", star))->setVisible(grade >= 2 * star);
        find(format("Image_star%d_2", star))->setVisible(grade == 2 * star - 1);
    }
    for (int skill = 1; skill <= BossSkillCount; ++skill) {
        // format turns %%d into a plain %d, so for skill 2 showOnly gets "Image_circle_%d_2" and
        // fills in the grade. Grade 0 borrows the frame of grade 1.
        showOnly(m_bossPanel, format("Image_circle_%%d_%d", skill), MaxBossGrade, std::max(grade, 1));
    }
}

void HeroUpgradeLayer::showDropLevels()
{
    const BossDataInfo boss = bossOrBlank(bossId());
    const bool needsPieces = boss.starLevel < MaxBossGrade;
    find("Label_219")->setVisible(needsPieces);
    find("Label_end")->setVisible(!needsPieces);
    for (int place = 1; place <= DropLevelCount; ++place) {
        const int level = dropLevelOf(boss, place);
        setNumber(format("AtlasLabel_level%d", place), level);
        setUsable(find(format("Button_level%d", place)), needsPieces && level <= highestOpenLevel());
    }
}

void HeroUpgradeLayer::onGradeUpgradeTapped()
{
    const BossDataInfo boss = bossOrBlank(bossId());
    const BossStarUpgradeInfo next = nextGradeOf(boss);
    const int price = next.grade > 0 ? upgradePrice(UpgradeKind::BossGrade, next.grade) : 0;
    // The checks run from level to gold, and the first that fails is the one reported. A boss at
    // level 3 and grade 3 is told to reach level 4.
    if (boss.starLevel >= boss.level) {
        showMessageWithValue(ConfirmId::GradeNeedsBossLevel, boss.level + 1, CollectionPopupZ);
    } else if (boss.piece < next.pieces) {
        showMessage(ConfirmId::NotEnoughPieces, CollectionPopupZ);
    } else if (stonesHeldFor(next) < next.stoneCount) {
        showMessage(ConfirmId::NotEnoughGradeStones, CollectionPopupZ);
    } else if (UserInfo::getInstance()->m_gold < price) {
        showMessage(ConfirmId::NotEnoughGold, CollectionMessageZ);
    } else {
        // Nothing on the panel changes yet; bossClassUpgradeCallBack redraws it.
        UpGradeSystem::getInstance()->sendUpgradeMonsterStarRequest(bossId());
    }
}

void HeroUpgradeLayer::onExchangeTapped()
{
    if (bossOrBlank(bossId()).piece > 0) {
        ShopSystem::getInstance()->sendSellPieceRequest(bossId());
    } else {
        showMessage(ConfirmId::NoPiecesToSell, CollectionPopupZ);
    }
}

void HeroUpgradeLayer::bossClassUpgradeCallBack(int changedBossId)
{
    if (changedBossId == MonsterId::FirstBoss) {
        finishBossTeach();
    }
    // These redraw the selected boss, whatever id came in. The attack bar is among them because a
    // boss's attack is read by grade; its life is read by level and stays as it was.
    showGrade();
    showBossAttack();
    showDropLevels();
    checkBossMarks();
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->checkHeroUpgrade();
    }
}

void HeroUpgradeLayer::bossPiecesSoldCallBack()
{
    showGrade();
}

void HeroUpgradeLayer::checkBossMarks()
{
    for (int id = MonsterId::FirstBoss; id <= MonsterId::LastBoss; ++id) {
        const BossDataInfo boss = bossOrBlank(id);
        const bool marked = boss.isObtain && canRaiseGrade(boss);
        find(format("Image_bossupgrade_%d", id - MonsterId::BossBase))->setVisible(marked);
        if (marked && id == MonsterId::FirstBoss) {
            // The flag is raised here and not lowered again, and initTeachHands reads it, so the
            // marks have to be checked before that call for the hand to show.
            m_bossTabHandShown = true;
        }
    }
}
