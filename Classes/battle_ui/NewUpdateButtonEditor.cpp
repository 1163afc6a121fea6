// The command bar in the defence editor, where upgrades take real time, and the bar of the statues.
#include "battle_ui/NewUpdateButton.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/TutorialSteps.h"
#include "battle/towers/Base.h"
#include "battle/towers/Tower.h"
#include "battle_ui/BattleUiHelpers.h"
#include "battle_ui/ButtonItem.h"
#include "battle_ui/GameUI.h"
#include "battle_ui/StatueInfoLayer.h"

#include <algorithm>

namespace {

// The price table ends with the price of reaching level 5, so setStatueInfo must not ask for a
// further price at this level.
constexpr int kTopStatueLevel = 5;

// An empty site, whose tower is null, counts as not upgrading, so callers may pass tower()
// unchecked.
bool isUpgrading(const Tower* tower)
{
    return tower && tower->m_towerState == TowerState::Upgrading;
}

} // namespace

// Outside the campaign, a tower may not rise above the level of its own statue. With the statue at
// level 2, raising the tower to level 3 is refused and the message is given the value 2. The
// message is picked by the distance of m_towerKind from Arrow, so the two sets of ids must keep
// the same order. Builders are checked last.
bool NewUpdateButton::isPVPUpgreadeTower(int targetLevel)
{
    if (Global::getInstance()->m_gameMode == GameMode::Campaign) {
        return false;
    }
    if (isBuildableKind() && SingleSystem::getInstance()->statueLevel(TowerType::statueOf(m_towerKind)) < targetLevel) {
        showMessageWithValue(ConfirmId::ArrowStatueTooLow + m_towerKind - TowerType::Arrow, targetLevel - 1);
        return true;
    }
    return refuseForBusyBuilders();
}

void NewUpdateButton::layOutForEditor(int upgradeSeconds)
{
    m_isSpeedUpMode = isUpgrading(tower());
    // The open list comes first: even a tower that is upgrading is lifted, not offered a speed-up.
    if (battle().m_gameUI->m_towerListShown) {
        removeTower();
    } else if (m_isSpeedUpMode) {
        const int cost = UpGradeSystem::speedUpPrice(upgradeSeconds);
        ButtonItem::showPrice(*m_speedUpItem, cost);
        layOut({m_speedUpItem});
        // Exactly enough diamonds will do; with fewer the price still shows but the item cannot be
        // pressed.
        m_speedUpItem->setEnabled(UserInfo::getInstance()->m_diamond >= cost);
    } else if (m_towerKind == TowerType::Engineer) {
        layOutTower({m_rallyItem, m_removeItem, m_defenceSellItem});
    } else {
        layOutTower({m_removeItem, m_defenceSellItem});
    }
}

// The visible speed-up item is the sign that the bar was laid out for a running upgrade. A tower
// that has gone also counts as finished.
void NewUpdateButton::closeWhenUpgradeEnds()
{
    if (m_speedUpItem->isVisible() && !isUpgrading(tower())) {
        disappear();
        // Otherwise the tutorial would wait for ever for a speed-up that is no longer on offer.
        battle().hidePVPTeach(DefenceStep::SpeedUp);
    }
}

void NewUpdateButton::menuCallback_remove()
{
    battle().hidePVPTeach(DefenceStep::LiftTower);
    removeTower();
}

void NewUpdateButton::removeTower()
{
    disappear();
    if (!tower()) {
        return;
    }
    // These are copied before vacateSite gives up the site, so that the list entry needs neither
    // the tower nor the selection afterwards.
    const int siteIndex = m_siteIndex;
    const int kind = m_towerKind;
    const int level = m_towerLevel;
    const std::string key = tower()->m_towerKey;
    vacateSite();
    battle().m_gameUI->addTowerButtonToListView(siteIndex, kind, level, key);
}

void NewUpdateButton::menuCallback_defance_sell()
{
    // While the tutorial waits for the tower to be lifted, a sale would take that tower away, so
    // the click does nothing and the bar stays open.
    if (tutorialIsRunning() && battle().m_teachPvpStep == DefenceStep::LiftTower) {
        return;
    }
    disappear();
    // The sale is not made here; the message carries the site index to say which tower is meant.
    showMessageWithValue(ConfirmId::ConfirmSellTower, m_siteIndex);
}

void NewUpdateButton::menuCallback_speed()
{
    battle().hidePVPTeach(DefenceStep::SpeedUp);
    requestSpeedUp();
}

// Without a tower nothing is sent, but the site is released all the same.
void NewUpdateButton::requestSpeedUp()
{
    if (const Tower* upgrading = tower()) {
        UpGradeSystem::getInstance()->sendUpgradeBuyDiamondRequest(SpeedUpType::DefenceTower, upgrading->m_towerKey);
    }
    releaseSite();
}

// Statues

void NewUpdateButton::setStatueInfo()
{
    if (!site()) {
        return;
    }
    // Here m_towerKind is itself a statue kind, so it needs no statueOf.
    const int level = SingleSystem::getInstance()->statueLevel(m_towerKind);
    if (level == 0) {
        showMessage(ConfirmId::ArrowStatueLocked + m_towerKind - TowerType::ArrowStatue);
    } else if (level == kTopStatueLevel) {
        // The null holds the left slot, which keeps the info item where it stands beside an
        // upgrade.
        layOut({m_statueInfoItem, nullptr});
    } else if (tower() && tower()->m_upgradeSeconds > 0) {
        ButtonItem::showPrice(*m_statueSpeedUpItem, UpGradeSystem::speedUpPrice(tower()->m_upgradeSeconds));
        layOut({m_statueSpeedUpItem, m_statueInfoItem});
    } else {
        // The table is read by the level to be reached: a statue at level 2 shows the price of
        // level 3.
        const int price = levelPrice(level + 1);
        ButtonItem::showPrice(*m_statueUpgradeItem, price);
        layOut({m_statueUpgradeItem, m_statueInfoItem});
        m_statueUpgradeItem->setEnabled(UserInfo::getInstance()->m_gold >= price);
    }
}

void NewUpdateButton::menuCallback_statue()
{
    Tower* statue = tower();
    if (refuseForBusyBuilders() || !statue) {
        return;
    }
    const int level = statue->m_towerLevel;
    // A statue may rise as far as the castle's level: with a castle at 3, a statue at 2 passes and
    // one at 3 is refused. A castle level of 0 counts as 1.
    if (level >= std::max(1, SingleSystem::getInstance()->buildingLevel(BuildingId::Castle))) {
        showMessageWithValue(ConfirmId::CastleTooLow, level);
        return;
    }
    statue->setState(TowerState::Upgrading);
    // Only in defence mode is the price taken off the displayed coins here. It uses the level read
    // before the state changed.
    if (battleModeIs(BattleMode::Defence)) {
        battle().m_gameUI->setCoinChange(-levelPrice(level + 1));
    }
    releaseSite();
}

void NewUpdateButton::menuCallback_statue_info()
{
    openPopup(StatueInfoLayer::create(m_towerKind), PopupTag::StatueInfo);
    releaseSite();
}

void NewUpdateButton::menuCallback_statue_speed()
{
    requestSpeedUp();
}
