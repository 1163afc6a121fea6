/*
 * Offers at most one purchase for the site it was opened on, chosen by the kind passed to appear.
 * While the popup is open, update keeps the item enabled only as long as the gold suffices and the
 * site is below its unit cap. A tap ends in menuCallback, which closes the popup, looks up the
 * site again, charges the price and, for a working tower, adds a unit.
 */
#include "battle_ui/NeutralButton.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "app/TowerType.h"
#include "battle/scene/BattleAccess.h"
#include "battle/towers/Base.h"
#include "battle/towers/InterceptTower.h"
#include "battle_ui/BattleUiHelpers.h"
#include "battle_ui/GameUI.h"

using namespace engine;

NeutralButton* NeutralButton::create()
{
    return make<NeutralButton>();
}

bool NeutralButton::init()
{
    SitePopup::init();
    const TowerInfo* intercept = Global::getInstance()->getTowerInfo(TowerType::Intercept, 1);
    // Both values must be read before the items are made, because addItem receives the price. For
    // this tower the attack field serves as the unit cap.
    m_kind5Price = intercept->price;
    m_kind5Cap = intercept->attack;

    const auto buy = [this] { menuCallback(); };
    m_repairItem = addItem("repair", "buildbutton_fix.png", m_repairPrice, buy);
    m_kind4Item = addItem("deceleration_unit", "buildbutton_tower3.png", m_kind4Price, buy);
    m_kind5Item = addItem("intercept_unit", "buildbutton_tower4.png", m_kind5Price, buy);
    return true;
}

MenuItem* NeutralButton::offeredItem() const
{
    switch (m_neutralKind) {
    case kRuined: return m_repairItem;
    case TowerType::Deceleration: return m_kind4Item;
    case TowerType::Intercept: return m_kind5Item;
    default: return nullptr;
    }
}

bool NeutralButton::isAffordable() const
{
    return DataModel::getInstance()->m_battleGold >= price();
}

// Kinds that offer nothing also get the m_kind4Price here, so offeredItem must be checked before
// charging.
int NeutralButton::price() const
{
    return m_neutralKind == kRuined                ? m_repairPrice
           : m_neutralKind == TowerType::Intercept ? m_kind5Price
                                                   : m_kind4Price;
}

// A missing site or a ruin has no cap. With a cap of 1, a tower that has one unit is already full.
bool NeutralButton::isAtUnitCap() const
{
    const Base* site = battle().siteAt(m_siteIndex);
    if (!site || m_neutralKind == kRuined) {
        return false;
    }
    // The intercept tower's units die, and may then be bought again.
    const auto* intercept = dynamic_cast<const InterceptTower*>(site->m_tower.get());
    const auto units = intercept ? std::ssize(intercept->m_units) : site->m_unitCount;
    return units >= (m_neutralKind == TowerType::Intercept ? m_kind5Cap : m_kind4Cap);
}

void NeutralButton::appear(int siteIndex, int kind, Vec2 position)
{
    m_siteIndex = siteIndex;
    m_neutralKind = kind;
    for (MenuItem* item : {m_repairItem, m_kind4Item, m_kind5Item}) {
        item->setVisible(item == offeredItem());
    }
    enableIfAvailable();
    openAt(position);
}

void NeutralButton::update(float dt)
{
    if (m_isShown) {
        enableIfAvailable();
    }
    m_clickLock.update(dt);
}

void NeutralButton::enableIfAvailable()
{
    if (MenuItem* item = offeredItem()) {
        item->setEnabled(isAffordable() && !isAtUnitCap());
    }
}

void NeutralButton::menuCallback()
{
    if (!m_clickLock.take()) {
        return;
    }
    disappear();
    Base* site = battle().siteAt(m_siteIndex);
    // The site is looked up and the gold compared again, as either may have changed since the item
    // was last enabled.
    if (!site || !site->m_tower || !offeredItem() || !isAffordable()) {
        return;
    }
    battle().m_gameUI->setCoinChange(-price());
    site->setButtonInfo(BaseTouchState::Idle, BaseButtonType::Neutral);
    if (m_neutralKind != kRuined) {
        site->m_tower->setState(m_neutralKind == TowerType::Intercept ? TowerState::Attacking : TowerState::Created);
        site->addMaxUnit();
    }
}
