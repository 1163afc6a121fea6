/*
 * Sells a locked tower site for battle gold. The price is read once from the current level in
 * init, and appear notes which site is meant. A click closes the popup, looks the site up and, if
 * the gold suffices, turns it into an empty site and charges the price.
 */
#include "battle_ui/ExpandButton.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Base.h"
#include "battle_ui/BattleUiHelpers.h"
#include "battle_ui/GameUI.h"

using namespace engine;

namespace {

/// Whatever the level's price is; that is compared only at the click.
constexpr int kGoldToEnable = 100;

} // namespace

ExpandButton* ExpandButton::create()
{
    return make<ExpandButton>();
}

bool ExpandButton::init()
{
    SitePopup::init();
    const Global* global = Global::getInstance();
    if (const LevelInfo* level = global->getLevelInfo(global->m_level)) {
        m_unlockPrice = level->expandPrice;
    }
    m_unlockItem = addItem("unlock", "image_333.png", m_unlockPrice, [this] { menuCallback(); });
    return true;
}

void ExpandButton::appear(int siteIndex, Vec2 position)
{
    m_baseID = siteIndex;
    enableIfAffordable();
    openAt(position);
}

void ExpandButton::update(float dt)
{
    if (m_isShown) {
        enableIfAffordable();
    }
    // Runs while the popup is closed too, so the lock can open again before the next use.
    m_clickLock.update(dt);
}

void ExpandButton::enableIfAffordable()
{
    m_unlockItem->setEnabled(DataModel::getInstance()->m_battleGold >= kGoldToEnable);
}

void ExpandButton::menuCallback()
{
    if (!m_clickLock.take()) {
        return;
    }
    disappear();
    engine::log("m_baseID = %d", m_baseID);
    Base* site = battle().siteAt(m_baseID);
    // The item lights up at 100 gold whatever the price: with 120 gold and a price of 150, the
    // click closes the popup and changes nothing.
    if (site && m_unlockPrice <= DataModel::getInstance()->m_battleGold) {
        site->setButtonInfo(BaseTouchState::Idle, BaseButtonType::Empty);
        battle().m_gameUI->setCoinChange(-m_unlockPrice);
    }
}
