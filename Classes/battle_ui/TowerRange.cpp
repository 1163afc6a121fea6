/*
 * Keeps two ring pictures, one for attack range and one for the rally area, and shows the one that
 * fits the selected kind. setTowerInfo must come first, because rangeChange and circle rely on the
 * kind it stores. Sizes are set by scaling a picture from its base radius.
 */
#include "battle_ui/TowerRange.h"

#include "app/Global.h"

using namespace engine;

namespace {

/// The ring's radius, as a share of its picture's width.
constexpr float kRingShare = 0.45f;

} // namespace

TowerRange* TowerRange::create()
{
    return make<TowerRange>();
}

bool TowerRange::init()
{
    m_objectKind = SceneObjectKind::Other;
    m_attackCircle = make<Sprite>("range_1.png");
    m_rallyCircle = make<Sprite>("range_2.png");
    // A picture 200 wide, for example, gives a base radius of 90.
    m_attackBaseRadius = kRingShare * m_attackCircle->contentSize().width;
    m_rallyBaseRadius = kRingShare * m_rallyCircle->contentSize().width;
    addChild(m_attackCircle);
    addChild(m_rallyCircle);
    disappear();
    return true;
}

Sprite* TowerRange::circle() const
{
    return m_towerKind == TowerType::Engineer ? m_rallyCircle : m_attackCircle;
}

// For the Engineer kind the radius is kept in the attack field, not in range. With a base radius
// of 90, a radius of 180 gives scale 2.
float TowerRange::scaleFor(int level) const
{
    const TowerInfo* tower = Global::getInstance()->getTowerInfo(m_towerKind, level);
    return m_towerKind == TowerType::Engineer ? static_cast<float>(tower->attack) / m_rallyBaseRadius
                                              : static_cast<float>(tower->range) / m_attackBaseRadius;
}

void TowerRange::setTowerInfo(int kind, int level, int siteIndex, Vec2 position)
{
    m_towerKind = kind;
    m_towerLevel = level;
    m_siteIndex = siteIndex;
    // The selection is stored even for these kinds, but no ring is shown or changed.
    if (kind == TowerType::None || TowerType::isStatue(kind)) {
        return;
    }
    // For other kinds m_rallyRadius keeps its former value.
    if (kind == TowerType::Engineer) {
        m_rallyRadius = Global::getInstance()->getTowerInfo(kind, level)->attack;
    }
    m_isShown = true;
    setVisible(true);
    m_circleScale = scaleFor(level);
    for (Sprite* ring : {m_attackCircle, m_rallyCircle}) {
        ring->setVisible(ring == circle());
    }
    circle()->setPosition(position);
    circle()->setScale(m_circleScale);
}

void TowerRange::rangeChange(int level)
{
    m_circleScale = scaleFor(level);
    // The ring closes only when the scaling has finished, so that the new size can be seen.
    circle()->run(act::sequence(act::scaleTo(0.3f, m_circleScale), act::call([this] { rangeChangeCallBack(); })));
}

void TowerRange::rangeChangeCallBack()
{
    disappear();
}

void TowerRange::disappear()
{
    setVisible(false);
    m_attackCircle->setVisible(false);
    m_rallyCircle->setVisible(false);
    m_isShown = false;
}

void TowerRange::disappear_soldier()
{
    disappear();
}
