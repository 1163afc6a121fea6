// The command bar's items, its opening and closing, and the commands of a campaign battle.
#include "battle_ui/NewUpdateButton.h"

#include "app/Global.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Base.h"
#include "battle/towers/Tower.h"
#include "battle_ui/BattleUiHelpers.h"
#include "battle_ui/BuildButton.h"
#include "battle_ui/ButtonItem.h"
#include "battle_ui/GameUI.h"
#include "battle_ui/TowerRange.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kSlotSpacing = 100;
// The price table starts at level 2, so level 2 is column 0.
constexpr int kFirstPricedLevel = 2;
/// The kinds in the order of the price table's rows.
constexpr std::array kPricedKinds{TowerType::Arrow,       TowerType::Engineer,       TowerType::Turret,
                                  TowerType::ArrowStatue, TowerType::EngineerStatue, TowerType::TurretStatue};
constexpr const char* kLevelUpIcon = "buildbutton_skillUp.png";

} // namespace

NewUpdateButton* NewUpdateButton::create()
{
    return make<NewUpdateButton>();
}

bool NewUpdateButton::init()
{
    m_objectKind = SceneObjectKind::Other;
    loadSheet("UI2.plist");
    m_background = make<Sprite>("hidebutton.png");
    m_background->setPosition({640, 80});
    m_background->setVisible(false);
    addChild(m_background);
    // The items hang in a menu on the background, so hiding the background takes the whole bar off
    // the screen without changing the state of any item.
    m_menu = addCenteredMenu(m_background);
    initPrice();

    using Bar = NewUpdateButton;
    for (const int kind : {TowerType::Arrow, TowerType::Engineer, TowerType::Turret}) {
        initButtonItem(kind);
    }
    m_sellItem = addPlainItem("sell", "buildbutton_sell.png", &Bar::menuCallback_sell);
    m_rallyItem = addPlainItem("rally", "buildbutton_flag.png", &Bar::menuCallback_location);
    m_removeItem = addPlainItem("remove", "buildbutton_remove.png", &Bar::menuCallback_remove);
    m_speedUpItem = addPricedItem("speed_up", "buildbutton_speedup.png", {}, &Bar::menuCallback_speed);
    m_defenceSellItem = addPlainItem("defence_sell", "buildbutton_sell.png", &Bar::menuCallback_defance_sell);
    m_statueUpgradeItem = addPricedItem("statue_upgrade", ButtonItem::kBox, kLevelUpIcon, &Bar::menuCallback_statue);
    m_statueInfoItem = addPlainItem("statue_info", "buildbutton_info.png", &Bar::menuCallback_statue_info);
    m_statueSpeedUpItem =
        addPricedItem("statue_speed_up", "buildbutton_speedup.png", {}, &Bar::menuCallback_statue_speed);
    // This walks the menu's children, so it has to follow the creation of all items.
    hideAllItem();
    startUpdates();
    return true;
}

void NewUpdateButton::initPrice()
{
    for (std::size_t row = 0; row < kPricedKinds.size(); ++row) {
        for (int level = kFirstPricedLevel; level <= TowerLevel::SecondBranch; ++level) {
            m_priceTable[row][level - kFirstPricedLevel] = BuildButton::getTowerPrice(kPricedKinds[row], level);
        }
    }
}

// Each buildable kind gets its own three items. The two branch icons are numbered in pairs by
// kind: a kind of 3 uses pictures 5 and 6.
void NewUpdateButton::initButtonItem(int kind)
{
    const auto add = [&](const char* name, const std::string& icon, Command command) {
        return addPricedItem(format("%s_%d", name, kind), ButtonItem::kBox, icon, command);
    };
    m_towerItems[kind - TowerType::Arrow] = {
        add("level_up", kLevelUpIcon, &NewUpdateButton::buttonCallback_upLevel_1),
        add("first_branch", format("buildbutton_skill_%d.png", 2 * kind - 1),
            &NewUpdateButton::buttonCallback_upLevel_3),
        add("second_branch", format("buildbutton_skill_%d.png", 2 * kind), &NewUpdateButton::buttonCallback_upLevel_4),
    };
}

MenuItem* NewUpdateButton::addPricedItem(std::string name, std::string_view base, std::string_view icon,
                                         Command command)
{
    // The price of 0 is a placeholder; layOutTower writes the real one each time the item is
    // offered.
    MenuItem* item = ButtonItem::create(icon, true, 0, base)->makeMenuItem([this, command] { click(command); });
    item->setName(std::move(name));
    m_menu->addChild(item);
    return item;
}

MenuItem* NewUpdateButton::addPlainItem(std::string name, std::string_view picture, Command command)
{
    auto* pressed = make<Sprite>(picture);
    pressed->setScale(ButtonItem::kPressedScale);
    auto* item =
        make<MenuItem>(make<Sprite>(picture), pressed, nullptr, [this, command](MenuItem&) { click(command); });
    item->setName(std::move(name));
    m_menu->addChild(item);
    return item;
}

// All items share one lock, so a quick second tap, even on another item, runs no second command
// until update lets the lock expire.
void NewUpdateButton::click(Command command)
{
    if (m_clickLock.take()) {
        (this->*command)();
    }
}

// Only the index is kept and the site is looked up on each use. The result can be null, and so can
// that of tower.
Base* NewUpdateButton::site() const
{
    return battle().siteAt(m_siteIndex);
}

Tower* NewUpdateButton::tower() const
{
    return site() ? site()->m_tower.get() : nullptr;
}

bool NewUpdateButton::isBuildableKind() const
{
    return m_towerKind >= TowerType::Arrow && m_towerKind <= TowerType::Turret;
}

// Prices

int NewUpdateButton::levelPrice(int level) const
{
    const auto row = std::ranges::find(kPricedKinds, m_towerKind);
    // A kind without a row or a level outside the table costs 0, so 0 can also mean that there is
    // no price.
    if (row == kPricedKinds.end() || level < kFirstPricedLevel || level > TowerLevel::SecondBranch) {
        return 0;
    }
    return m_priceTable[row - kPricedKinds.begin()][level - kFirstPricedLevel];
}

// A branch can be bought from below the fork, and then the levels skipped are paid as well. One
// level short, with that level at 100 and the branch at 250, the price is 350; at the fork the
// loop does not run and it is 250.
int NewUpdateButton::branchPrice(int branchLevel) const
{
    int price = levelPrice(branchLevel);
    for (int level = m_towerLevel + 1; level <= kForkLevel; ++level) {
        price += levelPrice(level);
    }
    return price;
}

std::vector<NewUpdateButton::Upgrade> NewUpdateButton::upgrades() const
{
    // A tower past the fork has already taken a branch, so nothing more is offered.
    if (!isBuildableKind() || m_towerLevel > kForkLevel) {
        return {};
    }
    const auto& [levelUp, firstBranch, secondBranch] = m_towerItems[m_towerKind - TowerType::Arrow];
    std::vector<Upgrade> offered;
    if (m_towerLevel < kForkLevel) {
        offered.push_back({levelUp, levelPrice(m_towerLevel + 1)});
    }
    // The editor sells one level at a time.
    if (m_towerLevel == kForkLevel || !battleModeIs(BattleMode::Defence)) {
        offered.push_back({firstBranch, branchPrice(TowerLevel::FirstBranch)});
        offered.push_back({secondBranch, branchPrice(TowerLevel::SecondBranch)});
    }
    return offered;
}

void NewUpdateButton::enableAffordableUpgrades()
{
    for (const Upgrade& upgrade : upgrades()) {
        // Runs on every update while the bar is shown, so items follow the gold as it rises and
        // falls.
        upgrade.item->setEnabled(spendableGold() >= upgrade.price);
    }
}

// Opening and closing

void NewUpdateButton::setTowerInfo(int kind, int level, int siteIndex, int upgradeSeconds)
{
    m_towerKind = kind;
    m_towerLevel = level;
    m_siteIndex = siteIndex;
    // Without a tower only the selection is stored and the items stay as they were.
    if (kind == TowerType::None) {
        return;
    }
    // Clears the items of the tower chosen before, which would otherwise stay visible among the
    // new ones.
    hideButtonItem();
    if (!isBuildableKind()) {
        return;
    }
    if (battleModeIs(BattleMode::Campaign)) {
        layOutTower(m_towerKind == TowerType::Engineer ? Row{m_sellItem, m_rallyItem} : Row{m_sellItem});
    } else if (battleModeIs(BattleMode::Defence)) {
        layOutForEditor(upgradeSeconds);
    }
}

void NewUpdateButton::layOutTower(const Row& commands)
{
    Row row;
    for (const Upgrade& upgrade : upgrades()) {
        ButtonItem::showPrice(*upgrade.item, upgrade.price);
        row.push_back(upgrade.item);
    }
    row.insert(row.end(), commands.begin(), commands.end());
    layOut(row);
    // Has to follow layOut, which enables every item that it places.
    enableAffordableUpgrades();
}

// Centres the row around 0: three items stand at -100, 0 and 100, four at -150, -50, 50 and 150. A
// null item leaves its place free, and an empty row places nothing.
void NewUpdateButton::layOut(const Row& row)
{
    float x = -kSlotSpacing * static_cast<float>(row.size() - 1) / 2;
    for (MenuItem* item : row) {
        if (item) {
            item->setX(x);
            item->setVisible(true);
            item->setEnabled(true);
        }
        x += kSlotSpacing;
    }
}

void NewUpdateButton::appear(Vec2 /*sitePosition*/)
{
    m_isShown = true;
    m_background->setVisible(true);
    if (TowerType::isStatue(m_towerKind)) {
        setStatueInfo();
    } else if (m_towerKind == TowerType::Engineer) {
        // For this tower the attack field holds the rally radius. It is read for the stored kind
        // and level, so setTowerInfo has to come before appear.
        m_rallyRadius = Global::getInstance()->getTowerInfo(m_towerKind, m_towerLevel)->attack;
    }
    for (Node* item : m_menu->children()) {
        if (item->isVisible()) {
            bounce(item);
        }
    }
}

void NewUpdateButton::update(float dt)
{
    m_clickLock.update(dt);
    if (m_isShown) {
        enableAffordableUpgrades();
    }
    closeWhenUpgradeEnds();
}

// Closes the bar but keeps kind, level and site index. Commands depend on that, as several still
// use site and tower after closing.
void NewUpdateButton::disappear()
{
    setVisible(false);
    m_background->setVisible(false);
    hideButtonItem();
    m_isShown = false;
    battle().m_towerRange->disappear();
    if (Tower* selected = tower()) {
        selected->cancleChooseState();
    }
}

void NewUpdateButton::disappear_soldier()
{
    m_isPlacingRally = false;
    releaseSite();
}

// Also returns the site to idle, which disappear alone does not do.
void NewUpdateButton::releaseSite()
{
    if (Base* selected = site()) {
        selected->setButtonInfo(BaseTouchState::Idle, BaseButtonType::Tower);
    }
    disappear();
}

// Unlike hideAllItem, this also leaves the speed-up mode.
void NewUpdateButton::hideButtonItem()
{
    m_isSpeedUpMode = false;
    hideAllItem();
}

void NewUpdateButton::hideAllItem()
{
    for (Node* child : m_menu->children()) {
        child->setVisible(false);
        // The cast holds because only MenuItem objects are added to this menu.
        static_cast<MenuItem*>(child)->setEnabled(false);
    }
}

void NewUpdateButton::clearTowerInfo()
{
    m_towerKind = TowerType::Arrow;
    m_towerLevel = 1;
    m_siteIndex = 0;
}

// Commands

void NewUpdateButton::buttonCallback_upLevel_1()
{
    const int level = m_towerLevel + 1;
    // The tutorial's upgrade step has the number of the level that it buys.
    battle().hidePVETeach(level);
    const int price = levelPrice(level);
    if (isPVPUpgreadeTower(level) || price > spendableGold()) {
        return;
    }
    battle().m_towerRange->rangeChange(level);
    updateBaseData(level, 0);
    // Comes after the upgrade because it closes the bar.
    deductWood(price);
    if (battleModeIs(BattleMode::Defence) && tower()) {
        // In the editor the bar opens again on the same tower at its new level, so the next level
        // can be bought straight away.
        selectTower(m_siteIndex, m_towerKind, level, tower()->m_upgradeSeconds);
    }
}

void NewUpdateButton::buttonCallback_upLevel_3()
{
    buyBranch(TowerLevel::FirstBranch, 1);
}

void NewUpdateButton::buttonCallback_upLevel_4()
{
    buyBranch(TowerLevel::SecondBranch, 2);
}

void NewUpdateButton::buyBranch(int level, int branch)
{
    // A statue that opens the first branch opens both.
    if (isPVPUpgreadeTower(TowerLevel::FirstBranch)) {
        return;
    }
    if (battleModeIs(BattleMode::Campaign) && tutorialIsRunning()) {
        return;
    }
    const int price = branchPrice(level);
    // Too little gold closes the bar and frees the site here, while buttonCallback_upLevel_1
    // leaves it open.
    if (price > spendableGold()) {
        releaseSite();
        return;
    }
    battle().m_towerRange->rangeChange(level);
    // This closes the bar, yet updateBaseData still finds the tower, since the site index is kept.
    deductWood(price);
    updateBaseData(level, branch);
}

void NewUpdateButton::updateBaseData(int level, int branch)
{
    Tower* raised = tower();
    if (!raised) {
        return;
    }
    Base* selected = site();
    // The level is stored before setTowerInfoBar is called further down, so the info bar is set
    // with the new level in place.
    selected->m_towerLevel = level;
    raised->loadTowerData(level);
    raised->setState(TowerState::Upgrading);
    selected->setButtonInfo(BaseTouchState::Idle, BaseButtonType::Tower);
    selected->setTowerInfoBar();
    // 0 stands for a plain level and keeps the stored branch; 1 and 2 record the one that was
    // bought.
    if (branch != 0) {
        selected->m_branch = branch;
    }
}

void NewUpdateButton::deductWood(int amount)
{
    battle().m_gameUI->setCoinChange(-amount);
    if (Base* selected = site()) {
        // The site keeps count of what was spent on it; vacateSite sets that back to 0.
        selected->setTowerSpendChange(amount);
    }
    disappear();
}

void NewUpdateButton::menuCallback_sell()
{
    if (tutorialIsRunning()) {
        return;
    }
    disappear();
    GameUI& hud = *battle().m_gameUI;
    hud.infoBarMoveDown();
    if (tower()) {
        // The price must be read before vacateSite, which resets the kind and level it depends on.
        hud.setCoinChange(Global::getInstance()->getTowerInfo(m_towerKind, m_towerLevel)->sellPrice);
        vacateSite();
    }
}

// Needs a site with a tower, as neither is checked here. clearTowerInfo comes last because it
// resets the index through which site and tower are found.
void NewUpdateButton::vacateSite()
{
    tower()->setState(TowerState::Removed);
    site()->clearCreateTower();
    site()->m_spent = 0;
    clearTowerInfo();
}

void NewUpdateButton::menuCallback_location()
{
    // A tutorial that waits for another item keeps touches from the map: with the bar gone, nothing could go on.
    if (tutorialIsRunning()) {
        return;
    }
    // Only the background is hidden, not the whole bar closed: the site stays selected while the
    // rally point is being placed, and disappear_soldier ends that mode.
    m_background->setVisible(false);
    m_isPlacingRally = true;
}
