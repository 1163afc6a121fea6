// Choosing a building, and the panel that offers what can be done with it.
#include "home/MenuScene.h"

#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/LevelId.h"
#include "app/MapLookup.h"
#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "campaign/WorldMapScene.h"
#include "collection/HeroUpgradeLayer.h"
#include "home/BuildingAnimation.h"
#include "home/InfoLayer.h"
#include "home/TowerUpgradeLayer.h"
#include "pvp/SearchScene.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// Widgets have to get a touch first; otherwise a tap on a panel button would also count as a tap
// on the ground and close the panel.
constexpr int kTouchPriority = 10; // after the widgets
constexpr int kMessageZ = 5;

/// A building without a record counts as an idle one of level 1.
BuildingDataInfo recordOf(int kind)
{
    const BuildingDataInfo* record = findIn(SingleSystem::getInstance()->m_buildingMap, BuildingId::fromKind(kind));
    return record ? *record : BuildingDataInfo{.level = 1};
}

// Only one building can be upgraded at a time, so a single record with time left blocks the whole
// base, the castle included.
bool isAnyUpgradeRunning()
{
    return std::ranges::any_of(SingleSystem::getInstance()->m_buildingMap,
                               [](const auto& entry) { return entry.second.upgradeTime > 0; });
}

} // namespace

// Code that passes a number from outside has to test for null, as the two upgrade callbacks do.
// Calls with a fixed kind rely on that building having been added.
BuildingAnimation* MenuScene::building(int kind) const
{
    const auto found = std::ranges::find_if(m_buildings, [kind](const auto& node) { return node->m_kind == kind; });
    return found == m_buildings.end() ? nullptr : found->get();
}

void MenuScene::initPanel()
{
    m_assistPanel = m_ui->find("Panel_button");
    // Being enabled is what counts as open: showPanel and the button guard below both go by it.
    m_assistPanel->setEnabled(false);

    // A second finger can still be on a button when the panel closes.
    const auto onPanelButton = [this](std::string_view name, void (MenuScene::*action)()) {
        onTap(m_ui->find(name), UiSound::Click, [this, action] {
            if (m_assistPanel->isEnabled()) {
                (this->*action)();
            }
        });
    };
    onPanelButton("Button_goin", &MenuScene::enterSelected);
    onPanelButton("Button_upgrade", &MenuScene::upgradeSelected);
    onPanelButton("Button_upgrade_speedup", &MenuScene::speedUpSelected);
    onPanelButton("Button_tip", &MenuScene::describeSelected);

    // The handler claims every touch, including those that miss the buildings, because the end of
    // such a touch is what closes the panel.
    TouchHandler handler{.priority = kTouchPriority, .swallows = true};
    handler.began = [this](const Touch& touch) {
        onTouchBegan(touch.position);
        return true;
    };
    handler.ended = [this](const Touch&) { onTouchEnded(); };
    setTouchHandler(std::move(handler));
}

// The first hit in order of creation wins, so where two rectangles overlap the building added
// earlier takes the touch.
void MenuScene::onTouchBegan(Vec2 point)
{
    for (BuildingAnimation* node : m_buildings) {
        if (node->rect().contains(point)) {
            node->touchBeganResponse();
            playSound(UiSound::Click);
            m_touchOnBuilding = true;
            return;
        }
    }
}

void MenuScene::onTouchEnded()
{
    // Reads and clears the flag in one step, so the next touch starts out as a miss unless it hits
    // a building itself.
    if (!std::exchange(m_touchOnBuilding, false)) {
        closePanel();
        return;
    }
    // Which building was pressed is not remembered, so each one is told of the end and has to know
    // for itself whether it was meant.
    for (BuildingAnimation* node : m_buildings) {
        node->touchEndResponse();
    }
}

// The node is used without a null test, so the kind must be one that has been added. The campaign
// gate and the arena leave for another scene, the shop only sends a request and drops the choice
// again, and the rest open the panel.
void MenuScene::displayAssistButton(int kind)
{
    m_selectedBuilding = kind;
    building(kind)->hideHand();
    switch (kind) {
    case BuildingKind::Shop:
        ShopSystem::getInstance()->sendGetShopDataMessage();
        closePanel();
        break;
    case BuildingKind::CampaignGate:
        finishCampaignTeach();
        // Set before the map scene is created on the next line, so that the scene finds the right
        // mode while it is being built.
        Global::getInstance()->m_gameMode = GameMode::Campaign;
        fadeToScene(WorldMapScene::createScene(false, 0));
        break;
    case BuildingKind::Arena: fadeToScene(SearchScene::create(false)); break;
    default: showPanel(kind); break;
    }
}

void MenuScene::showPanel(int kind)
{
    // Choosing another building while the panel is open leaves its hand as it was.
    if (!m_assistPanel->isEnabled()) {
        m_assistPanel->setEnabled(true);
        m_panelHand->setVisible(isPanelHandOn(kind));
    }
    // Outside the test above on purpose: moving from the castle to another building with the panel
    // open must still take the castle's hand away.
    displayCastleTeach(kind == BuildingKind::Castle);

    const BuildingDataInfo record = recordOf(kind);
    m_ui->find<TextWidget>("BitmapLabel_name")->setText(localized(format("build_name_%d", kind)));
    m_ui->find<TextWidget>("AtlasLabel_name1_level")->setText(format("%dB", record.level));
    // The gold mine cannot be entered, and enterSelected has no case for it.
    setOffered(m_ui->find("Button_goin"), kind != BuildingKind::GoldMine);

    const bool upgrading = record.upgradeTime > 0;
    // Three states follow from this. A running upgrade offers the speed-up for diamonds, an idle
    // building below the top level offers the upgrade for gold, and an idle one at the top offers
    // neither, with both icons and both prices hidden.
    const bool upgradable = !upgrading && record.level < UpGradeSystem::kMaxBuildingLevel;
    setOffered(m_ui->find("Button_upgrade"), upgradable);
    setOffered(m_ui->find("Button_upgrade_speedup"), upgrading);
    m_ui->find("Image_upgrade_coin")->setVisible(upgradable);
    m_ui->find("Image_upgrade_diamond")->setVisible(upgrading);

    const UserInfo* user = UserInfo::getInstance();
    const int price = upgrading ? UpGradeSystem::speedUpPrice(record.upgradeTime) : record.upgradeGold;
    const bool affordable = (upgrading ? user->m_diamond : user->m_gold) >= price;
    // Two labels lie ready for the same number, one for a price the player can pay and one for a
    // price he cannot. With 500 gold and a price of 500 the first shows; with 499 the second does.
    const auto showPrice = [&](std::string_view name, bool applies) {
        auto* label = m_ui->find<TextWidget>(name);
        label->setNumber(price);
        label->setVisible(applies && (upgrading || upgradable));
    };
    showPrice("AtlasLabel_upgrade_coin", affordable);
    showPrice("AtlasLabel_upgrade_coin_0", !affordable);
}

// Leaves the building itself marked as chosen; closePanel is the call that clears both.
void MenuScene::hideAssistButton()
{
    m_selectedBuilding = kNoBuilding;
    m_assistPanel->setEnabled(false);
    m_panelHand->setVisible(false);
    displayCastleTeach(false);
}

// The test keeps a building that gives up its choice from closing a panel that has since moved on
// to another one.
void MenuScene::hideAssistButton(int kind)
{
    if (m_selectedBuilding == kind) {
        hideAssistButton();
    }
}

// Takes back the choice on the buildings and hides the castle's hand, but leaves the panel open.
void MenuScene::cancleBuildingChooseState()
{
    displayCastleTeach(false);
    for (BuildingAnimation* node : m_buildings) {
        if (node->m_chosen) {
            node->cancleChooseState();
        }
    }
}

// Counts from 1, so 1 means index 0; a number outside the list is ignored. No choice is cancelled
// here, only m_upgrading is set.
void MenuScene::cancleBuildingChooseState(int n)
{
    if (n >= 1 && n <= std::ssize(m_buildings)) {
        m_buildings[static_cast<std::size_t>(n - 1)]->m_upgrading = true;
    }
}

// Forgets m_selectedBuilding, so whoever still needs the kind must read it first. That is why the
// panel actions that close the panel do so as their last step.
void MenuScene::closePanel()
{
    cancleBuildingChooseState();
    hideAssistButton();
}

// The conditions are tried in a fixed order and the first that fails picks the message: the hero's
// level for the castle, the castle's level for the others, then a running upgrade, then the gold.
void MenuScene::upgradeSelected()
{
    const int kind = m_selectedBuilding;
    const bool isCastle = kind == BuildingKind::Castle;
    const int castleLevel = building(BuildingKind::Castle)->m_level;
    const BuildingDataInfo record = recordOf(kind);

    if (isCastle && !isHeroReadyForCastle(castleLevel + 1)) {
        showMessageWithValue(ConfirmId::CastleNeedsHeroLevel, UpGradeSystem::getInstance()->mainHeroLevel(), kMessageZ);
        return; // the one refusal that leaves the panel open
    }
    // No building may outgrow the castle. With the castle at 5, a building at 4 may rise to 5, but
    // one at 5 is refused.
    if (!isCastle && record.level >= castleLevel) {
        showMessageWithValue(ConfirmId::CastleTooLow, castleLevel, kMessageZ);
    } else if (isAnyUpgradeRunning()) {
        showMessage(ConfirmId::UpgradeRunning, kMessageZ);
    } else if (UserInfo::getInstance()->m_gold < record.upgradeGold) {
        showMessage(ConfirmId::NotEnoughGold, kMessageZ);
    } else {
        const BuildingAnimation* node = building(kind);
        // The node is asked as well as the record, because buildUpgradeCallBack marks only the
        // node; without this a second tap could send the request again while the record still
        // looks idle.
        if (node->m_level < UpGradeSystem::kMaxBuildingLevel && !node->m_upgrading) {
            UpGradeSystem::getInstance()->sendUpgradeCastleRequest(BuildingId::fromKind(kind));
        }
        if (isCastle) {
            finishCastleTeach();
        }
    }
    closePanel();
}

// The price is worked out again from the time left now, which may differ from what the panel
// showed when it opened. The panel stays open whether the request is sent or refused.
void MenuScene::speedUpSelected()
{
    if (UserInfo::getInstance()->m_diamond < UpGradeSystem::speedUpPrice(recordOf(m_selectedBuilding).upgradeTime)) {
        showMessage(ConfirmId::NotEnoughDiamonds, kMessageZ);
        return;
    }
    UpGradeSystem::getInstance()->sendUpgradeBuyDiamondRequest(
        SpeedUpType::Building, std::to_string(BuildingId::fromKind(m_selectedBuilding)));
}

void MenuScene::enterSelected()
{
    switch (m_selectedBuilding) {
    case BuildingKind::Castle:
        Global::getInstance()->m_chapter = 0;
        Global::getInstance()->m_level = LevelId::PvpMap;
        // Entering the castle counts as having seen the fight notice. The red point itself changes
        // only at the next checkCastleUpgrade.
        MailSystem::getInstance()->m_newFightNoticeHome = false;
        PVPSystem::getInstance()->sendRequestDefenseDataMessage(LevelId::PvpMap);
        break;
    case BuildingKind::HeroHall: openPopup(HeroUpgradeLayer::create(), PopupTag::HeroUpgrade, kPopupZ); break;
    case BuildingKind::MonsterBuilding:
        UpGradeSystem::getInstance()->sendMonsterDataRequest(MonsterDataMode::Atlas);
        break;
    case BuildingKind::WorkersLodge: openPopup(TowerUpgradeLayer::create(), PopupTag::Workers, kPopupZ); break;
    default: break;
    }
    closePanel();
}

void MenuScene::describeSelected()
{
    // The layer needs the chosen kind, so it has to be created before closePanel resets it.
    openPopup(InfoLayer::create(m_selectedBuilding), PopupTag::BuildingInfo, kPopupZ);
    closePanel();
}

// The id is not a BuildingKind and has to be converted first; one that leads to no building here
// is ignored.
void MenuScene::buildUpgradeCallBack(int castleId)
{
    if (BuildingAnimation* node = building(BuildingKind::fromId(castleId))) {
        node->m_upgrading = true;
    }
}

void MenuScene::buildUpgradeSpeedCallBack(int castleId)
{
    if (BuildingAnimation* node = building(BuildingKind::fromId(castleId))) {
        node->upgradeSuceess();
    }
}
