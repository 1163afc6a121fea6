/*
 * Offers three experience potions to one hero or boss and sends the request when one is tapped.
 * setExpCount copies the item counts into m_potionCounts, and usePotion decides by that copy, so
 * setExpCount has to run again after the records change.
 */
#include "collection/ExpLayer.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/ConfirmId.h"
#include "app/ItemId.h"
#include "app/MapLookup.h"
#include "app/Screen.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"

using namespace engine;

ExpLayer* ExpLayer::create(bool isHero, int targetId)
{
    return make<ExpLayer>(isHero, targetId);
}

bool ExpLayer::init(bool isHero, int targetId)
{
    m_isHero = isHero;
    m_targetId = targetId;
    initLayout("UI_HeroUpgrade_level.ExportJson");
    bounce(find("Image_2"));
    onTap(find("Button_cancel"), [this] { close(); });
    for (int kind = 1; kind <= PotionKinds; ++kind) {
        // The layout has one set of buttons for heroes and another for bosses, so the set that
        // does not fit this unit is withdrawn.
        setOffered(potionButton(!isHero, kind), false);
        potionButton(isHero, kind)->setVisible(true);
        onTap(potionButton(isHero, kind), [this, kind] { usePotion(kind); });
    }
    setExpCount();
    return true;
}

void ExpLayer::setExpCount()
{
    const int level = m_isHero ? heroOrBlank(m_targetId).level : bossOrBlank(m_targetId).level;
    const int firstPotion = m_isHero ? ItemId::FirstHeroPotion : ItemId::FirstBossPotion;
    for (int kind = 1; kind <= PotionKinds; ++kind) {
        // The three potions of a unit type have consecutive item ids, so kind 3 is the first id
        // plus 2. A potion missing from the bag shows a count and a value of 0.
        const Item* potion = findIn(SingleSystem::getInstance()->m_itemMap, firstPotion + kind - 1);
        m_potionCounts[kind - 1] = potion ? potion->count : 0;
        // Only the top level turns a button off. With no potions left it stays live, so that a tap
        // can bring up the message in usePotion.
        setUsable(potionButton(m_isHero, kind), level != UpGradeSystem::kMaxLevel);
        setNumber(format("AtlasLabel_%d", kind), m_potionCounts[kind - 1]);
        setText(format("AtlasLabel_%d_up", kind), format(":%d", potion ? potion->value : 0));
    }
}

Widget* ExpLayer::potionButton(bool forHero, int kind) const
{
    return find(format("Button_%s_exp_%d", forHero ? "hero" : "boss", kind));
}

void ExpLayer::usePotion(int kind)
{
    if (m_potionCounts[kind - 1] > 0) {
        UpGradeSystem::getInstance()->sendUseDrugRequest(m_isHero, m_targetId, kind);
    } else {
        showMessage(ConfirmId::NoPotion, CollectionMessageZ);
    }
}
