#include "battle/props/GoldPVP.h"

#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float kTouchRadius = 15;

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

void GoldPVP::hopWithin(int seconds)
{
    m_pileArmature->after(randomInt(1, seconds), [this] { playArmature(); });
}

void GoldPVP::playArmature()
{
    if (!m_pileTaken) {
        m_pileArmature->play("Animation1");
        hopWithin(5);
    }
}

bool GoldPVP::isToucheGoldPVP(Vec2 point) const
{
    const float scale = battle().mapScale();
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
