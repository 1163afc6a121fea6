/*
 * Runs a pile that replays its hop on a random timer, tells whether a touch hits it, and leaves
 * after its collection animation. m_pileTaken separates the two phases: onDead sets it, which ends
 * the chain of hops, and the armature's onDead event then removes the object.
 */
#include "battle/props/GoldPVP.h"

#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float kTouchRadius = 15;
/// A pile lies 0 to 9 points off its waypoint on either axis.
constexpr int kScatterSteps = 10;

} // namespace

GoldPVP* GoldPVP::create()
{
    return make<GoldPVP>();
}

bool GoldPVP::init()
{
    m_objectKind = SceneObjectKind::Other;
    m_pileArmature = addArmature(*this, {"pvp_jinbibeng", "Animation1", kAnchorCenter, {}, 5555});
    reportEventsTo(m_pileArmature, this);
    hopWithin(3);
    return true;
}

Vec2 GoldPVP::scatter()
{
    // A distance first and then a side, so that 0 comes up twice as often as any other offset.
    int dx = static_cast<int>(kScatterSteps * randomUnit());
    if (randomUnit() > 0.5f) {
        dx = -dx;
    }
    int dy = static_cast<int>(kScatterSteps * randomUnit());
    if (randomUnit() < 0.5f) {
        dy = -dy;
    }
    return {static_cast<float>(dx), static_cast<float>(dy)};
}

void GoldPVP::hopWithin(int seconds)
{
    m_pileArmature->after(randomInt(1, seconds), [this] { playArmature(); });
}

void GoldPVP::playArmature()
{
    // A timer still pending when the pile is taken ends here, so it neither cuts off Animation2
    // nor starts another.
    if (!m_pileTaken) {
        m_pileArmature->play("Animation1");
        hopWithin(5);
    }
}

bool GoldPVP::isToucheGoldPVP(Vec2 point) const
{
    const float scale = battle().mapScale();
    // The point is in scaled coordinates: at scale 2 a pile at (100, 50) is hit within 30 of (200,
    // 100).
    return distance(position() * scale, point) < kTouchRadius * scale;
}

void GoldPVP::onDead()
{
    if (!std::exchange(m_pileTaken, true)) {
        m_pileArmature->play("Animation2");
    }
}

void GoldPVP::onFrameEvent(const std::string& event)
{
    if (event == "onDead") {
        registry().removeObjectFromScene(this);
    }
}
