/*
 * Runs the bar that sells a new tower for an empty site. Opening it with appear stores the site's
 * index, id and position; while it is open, update greys out what the purse cannot pay for. A
 * click passes through choose, which applies the click lock and the defence editor's limits, to
 * deductWood, which closes the bar, builds, charges and selects the tower. The site is looked up
 * by index each time and may turn out to be gone.
 */
#include "battle_ui/BuildButton.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/BuildingId.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/Screen.h"
#include "app/TowerType.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/TutorialSteps.h"
#include "battle/towers/Base.h"
#include "battle/towers/Tower.h"
#include "battle_ui/BattleUiHelpers.h"
#include "battle_ui/ButtonItem.h"
#include "battle_ui/GameUI.h"

using namespace engine;

namespace {

constexpr int kStatuesOnMap = 3;
constexpr int kRefusalZ = 5;

/// Whether the defence editor refuses a new tower; if so, it has said why.
bool refuseOnDefenceMap(int price)
{
    const int castleLevel = SingleSystem::getInstance()->buildingLevel(BuildingId::Castle);
    const CastleUpgradeLimit* limits = findIn(Global::getInstance()->m_castleLimitMap, castleLevel);
    // The registry holds the three statues as well. With 8 entries 5 are towers, so a limit of 5
    // refuses the next one. A castle level without an entry has a limit of 0.
    const auto towers = std::ssize(registry().m_towers) - kStatuesOnMap;
    if (towers >= (limits ? limits->towerLimit : 0)) {
        showMessageWithValue(ConfirmId::TowerLimit, castleLevel, kRefusalZ);
        return true;
    }
    if (spendableGold() < price) {
        showMessage(ConfirmId::NotEnoughGold, kRefusalZ);
        return true;
    }
    return refuseForBusyBuilders();
}

} // namespace

BuildButton* BuildButton::create()
{
    return make<BuildButton>();
}

bool BuildButton::init()
{
    m_objectKind = SceneObjectKind::Other;
    loadSheet("UI2.plist");
    m_background = make<Sprite>("hidebutton.png");
    m_background->setPosition({640, 70});
    m_background->setVisible(false);
    addChild(m_background);
    m_menu = addCenteredMenu(m_background);

    const struct {
        int kind;
        const char* name;
        const char* icon;
        void (BuildButton::*choose)();
    } choices[] = {
        {TowerType::Arrow, "build_arrow", "buildbutton_tower2.png", &BuildButton::menuCallback_1},
        {TowerType::Engineer, "build_soldier", "buildbutton_tower.png", &BuildButton::menuCallback_2},
        {TowerType::Turret, "build_shell", "buildbutton_tower1.png", &BuildButton::menuCallback_3},
    };
    for (const auto& choice : choices) {
        // The action is captured by value, because the table of choices is gone once init returns.
        MenuItem* item = ButtonItem::create(choice.icon, true, getTowerPrice(choice.kind, 1))
                             ->makeMenuItem([this, action = choice.choose] { (this->*action)(); });
        item->setName(choice.name);
        // The kind's own number places the item: Engineer is in the middle, and a kind one higher
        // stands 100 to its right.
        item->setX(100.0f * static_cast<float>(choice.kind - TowerType::Engineer));
        m_menu->addChild(item);
        // Slots count from Arrow, as in enableAffordableItems; the three kinds must have
        // consecutive numbers for both to agree.
        m_towerItems[choice.kind - TowerType::Arrow] = item;
    }
    startUpdates();
    return true;
}

int BuildButton::getTowerPrice(int kind, int level)
{
    const TowerInfo* tower = Global::getInstance()->getTowerInfo(kind, level);
    return battleModeIs(BattleMode::Campaign) ? tower->price : tower->pvpPrice;
}

void BuildButton::appear(int siteId, int siteIndex, Vec2 position)
{
    m_siteId = siteId;
    m_siteIndex = siteIndex;
    m_sitePosition = position;
    m_isShown = true;
    setVisible(true);
    m_background->setVisible(true);
    enableAffordableItems();
    for (MenuItem* item : m_towerItems) {
        bounce(item);
    }
}

// Also ends the site's chosen state, so m_siteIndex must still name the site the bar was opened
// for.
void BuildButton::disappear()
{
    setVisible(false);
    m_background->setVisible(false);
    m_isShown = false;
    if (Base* site = battle().siteAt(m_siteIndex)) {
        site->cancleChooseState();
    }
}

void BuildButton::update(float dt)
{
    // The lock's time runs only while the bar is open. After a purchase has closed the bar, the
    // remaining wait is served at its next opening.
    if (m_isShown) {
        enableAffordableItems();
        m_clickLock.update(dt);
    }
}

void BuildButton::enableAffordableItems()
{
    for (int kind = TowerType::Arrow; kind <= TowerType::Turret; ++kind) {
        m_towerItems[kind - TowerType::Arrow]->setEnabled(spendableGold() >= getTowerPrice(kind, 1));
    }
}

void BuildButton::menuCallback_1()
{
    choose(TowerType::Arrow);
}

void BuildButton::menuCallback_2()
{
    choose(TowerType::Engineer);
}

void BuildButton::menuCallback_3()
{
    choose(TowerType::Turret);
}

void BuildButton::choose(int kind)
{
    // The lock is taken first, so a refused click closes it too and quick repeats do not pile up
    // messages.
    if (!m_clickLock.take() || (battleModeIs(BattleMode::Defence) && refuseOnDefenceMap(getTowerPrice(kind, 1)))) {
        return;
    }
    battle().hidePVETeach(CampaignStep::BuyTower);
    battle().hidePVPTeach(DefenceStep::BuyTower);
    deductWood(kind);
}

void BuildButton::deductWood(int kind)
{
    Base* site = battle().siteAt(m_siteIndex);
    const int price = getTowerPrice(kind, 1);
    // The price is tested again, since choose compares it with the purse only in the defence
    // editor.
    if (!site || spendableGold() < price) {
        return;
    }
    // Closing comes first, so that the site's chosen state has ended before selectTower marks the
    // new tower.
    disappear();
    battle().createTower(kind, m_siteIndex, m_sitePosition, m_siteId, 1);
    site->setButtonInfo(BaseTouchState::Idle, BaseButtonType::Tower);
    // The purse takes the price as a negative change, while the site is given it as a positive
    // amount: a price of 70 passes -70 here and 70 below.
    battle().m_gameUI->setCoinChange(-price);
    site->setTowerSpendChange(price);
    if (const Tower* tower = site->m_tower) {
        selectTower(m_siteIndex, kind, 1, tower->m_upgradeSeconds - 1);
    }
}
