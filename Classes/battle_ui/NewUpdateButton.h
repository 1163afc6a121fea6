// The command bar of the selected tower or statue, at the bottom of the screen: upgrades, sale and rally point, and in
// the defence editor removal and speed-up.
#pragma once

#include "app/SceneObject.h"
#include "app/TowerType.h"
#include "battle_ui/ClickLock.h"
#include "engine/Engine.h"

#include <array>
#include <vector>

class Base;
class Tower;

class NewUpdateButton : public SceneObject {
public:
    static NewUpdateButton* create();
    bool init();
    void update(float dt) override;

    /// Lays the bar out for a tower. While towers wait in the editor's list, it lifts this one too and closes instead.
    void setTowerInfo(int kind, int level, int siteIndex, int upgradeSeconds);
    /// Shows the items as laid out. The caller shows the node itself, before setTowerInfo.
    void appear(engine::Vec2 sitePosition);
    void disappear();
    /// Ends the placing of a rally point, and closes.
    void disappear_soldier();
    void hideButtonItem();
    void hideAllItem();
    void clearTowerInfo();

    void updateBaseData(int level, int branch);
    void deductWood(int amount);
    /// Whether the defence editor refuses to raise the tower to that level; if so, it has said why.
    bool isPVPUpgreadeTower(int targetLevel);
    void removeTower();
    void setStatueInfo();

    void buttonCallback_upLevel_1();
    void buttonCallback_upLevel_3();
    void buttonCallback_upLevel_4();
    void menuCallback_sell();
    void menuCallback_location();
    void menuCallback_remove();
    void menuCallback_defance_sell();
    void menuCallback_speed();
    void menuCallback_statue();
    void menuCallback_statue_info();
    void menuCallback_statue_speed();

    int m_siteIndex = 0;
    /// The next touch on the map places the soldiers' rally point, within m_rallyRadius of the site.
    bool m_isPlacingRally = false;
    int m_rallyRadius = 0;
    bool m_isShown = false;

private:
    using Row = std::vector<engine::MenuItem*>;
    using Command = void (NewUpdateButton::*)();

    /// Level 3 is the last before the fork; levels 4 and 5 are its two alternatives.
    static constexpr int kForkLevel = 3;

    /// An item that raises the selected tower.
    struct Upgrade {
        engine::MenuItem* item;
        int price;
    };

    void initPrice();
    void initButtonItem(int kind);
    /// An empty `icon` puts the price on `base` itself.
    engine::MenuItem* addPricedItem(std::string name, std::string_view base, std::string_view icon, Command command);
    engine::MenuItem* addPlainItem(std::string name, std::string_view picture, Command command);
    /// Runs an item's command, unless the last click was too recent.
    void click(Command command);

    Base* site() const;
    Tower* tower() const;
    bool isBuildableKind() const;
    int levelPrice(int level) const;
    /// The price of a branch level and of every level on the way to the fork.
    int branchPrice(int branchLevel) const;
    /// What the selected tower can be raised by, left to right.
    std::vector<Upgrade> upgrades() const;
    void enableAffordableUpgrades();
    /// Shows the items side by side, centred; a null leaves its slot empty.
    static void layOut(const Row& row);
    /// The tower's upgrades, then `commands`.
    void layOutTower(const Row& commands);
    void layOutForEditor(int upgradeSeconds);

    void buyBranch(int level, int branch);
    /// Closes, and lets the next tap on the site open the bar again.
    void releaseSite();
    void vacateSite();
    void requestSpeedUp();
    void closeWhenUpgradeEnds();

    engine::Strong<engine::Sprite> m_background;
    engine::Strong<engine::Menu> m_menu;
    /// The three towers, then their statues; the prices of reaching levels 2 to 5.
    std::array<std::array<int, 4>, 6> m_priceTable{};
    /// By tower kind: level up, first branch, second branch.
    std::array<std::array<engine::Strong<engine::MenuItem>, 3>, 3> m_towerItems;
    engine::Strong<engine::MenuItem> m_sellItem;
    engine::Strong<engine::MenuItem> m_rallyItem;
    engine::Strong<engine::MenuItem> m_removeItem;
    engine::Strong<engine::MenuItem> m_speedUpItem;
    engine::Strong<engine::MenuItem> m_defenceSellItem;
    engine::Strong<engine::MenuItem> m_statueUpgradeItem;
    engine::Strong<engine::MenuItem> m_statueInfoItem;
    engine::Strong<engine::MenuItem> m_statueSpeedUpItem;
    int m_towerKind = TowerType::None;
    int m_towerLevel = 1;
    bool m_isSpeedUpMode = false;
    ClickLock m_clickLock{0.1f};
};
