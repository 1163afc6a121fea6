/*
 * Holds the small helpers that the battle menus and popups lean on: checks that can refuse an
 * action, the choice of purse, the selection of a tower and short builders for widgets. A refusing
 * check returns true after it has shown its message, so the caller only has to stop. They keep no
 * state of their own and read the battle, the account and the game mode afresh at every call.
 */
#include "battle_ui/BattleUiHelpers.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "app/ConfirmId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Base.h"
#include "battle/towers/Tower.h"
#include "battle_ui/NewUpdateButton.h"
#include "battle_ui/TowerRange.h"

#include <algorithm>

using namespace engine;

void clearBattle()
{
    // The battle is touched only if its scene exists, so this may be called without one.
    if (GameMainScene::m_instance) {
        battle().clearData();
    }
}

bool tutorialIsRunning()
{
    switch (battle().m_mode) {
    case BattleMode::Campaign: return !battle().m_teachPveDone;
    case BattleMode::Defence: return !battle().m_teachPvpDone;
    default: return !battle().m_teachPvpAttackDone;
    }
}

int spendableGold()
{
    // The purse follows Global's game mode rather than the battle's m_mode.
    return Global::getInstance()->m_gameMode == GameMode::Defence ? UserInfo::getInstance()->m_gold
                                                                  : DataModel::getInstance()->m_battleGold;
}

bool refuseForBusyBuilders()
{
    // A tower or statue with seconds left occupies one builder. With two builders, one running
    // upgrade gives 1 < 2 and passes; a second gives 2 and the next request is refused.
    const auto busy =
        std::ranges::count_if(registry().m_towers, [](const Tower* tower) { return tower->m_upgradeSeconds > 0; });
    if (busy < UserInfo::getInstance()->m_farmerCastle) {
        return false;
    }
    showMessage(ConfirmId::NoFreeBuilder, 5);
    return true;
}

bool refuseReplayForStamina()
{
    const Global* global = Global::getInstance();
    const LevelInfo* level = global->getLevelInfo(global->m_level);
    // A level without an entry costs nothing. Stamina equal to the cost is enough.
    if (UserInfo::getInstance()->m_stamina >= (level ? level->stamina : 0)) {
        return false;
    }
    HeartSystem::showStaminaShortage();
    return true;
}

void selectTower(int siteIndex, int kind, int level, int upgradeSeconds)
{
    const Base* site = battle().siteAt(siteIndex);
    // A request sent after a long idle time starts a new login, which has cleared the battle already.
    if (!site) {
        return;
    }
    // The bar and the circle are filled only while hidden. One that is already on screen keeps the
    // tower it was opened for, so it has to be closed before another is selected.
    if (!battle().m_updateButton->isVisible()) {
        battle().m_updateButton->setVisible(true);
        battle().m_updateButton->setTowerInfo(kind, level, siteIndex, upgradeSeconds);
        battle().m_updateButton->appear(site->position());
    }
    if (!battle().m_towerRange->isVisible()) {
        battle().m_towerRange->setTowerInfo(kind, level, siteIndex, site->position());
    }
    if (Tower* tower = site->m_tower) {
        tower->setChooseState();
    }
}

void setPresent(Widget* widget, bool present)
{
    widget->setVisible(present);
    widget->setEnabled(present);
}

Menu* addCenteredMenu(Node* container)
{
    auto* menu = make<Menu>();
    // The centre is taken in the container's own coordinates, so an item at x = 0 stands in its
    // middle.
    menu->setPosition(container->localBounds().center());
    container->addChild(menu);
    return menu;
}

ImageView* addImage(Node* parent, std::string_view picture, Vec2 position, float scale, int z)
{
    auto* image = make<ImageView>(picture);
    image->setPosition(position);
    image->setScale(scale);
    parent->addChild(image, z);
    return image;
}

DigitLabel* addDigits(Node* parent, std::string_view text, Vec2 position, float scale)
{
    DigitLabel* label = makeDigitLabel(text, scale);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

std::string heroPortrait(int heroId)
{
    return format("hero_head_%d.png", heroId);
}

std::string monsterPortrait(int monsterId)
{
    return format("monster_%d.png", monsterId);
}
