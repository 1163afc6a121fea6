/*
 * Drops a node in a straight line to m_moveTo, switches its armature to a second animation on
 * arrival, and leaves the scene when the armature reports "onDelete".
 */
#include "battle/roles/Skill.h"

#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/Stride.h"

using namespace engine;

namespace {

constexpr float kFallSpeed = 500;

} // namespace

Skill* Skill::create()
{
    return make<Skill>();
}

bool Skill::init()
{
    m_objectKind = SceneObjectKind::Other;
    return true;
}

void Skill::awake()
{
    m_armature = addArmature(*this, {"Boss_skill_effect_11", "Animation1"});
    reportEventsTo(m_armature, this);
    // The position and m_moveTo must be set before this runs, since the path is measured once
    // here.
    m_moveFrom = position();
    m_moveDistance = distance(m_moveFrom, m_moveTo);
}

void Skill::update(float dt)
{
    if (!m_arrived && stride(*this, m_moveFrom, m_moveTo, m_moveDistance, kFallSpeed * dt)) {
        m_arrived = true;
        m_armature->play("Animation2");
    }
}

void Skill::onFrameEvent(const std::string& event)
{
    if (event == "onDelete") {
        registry().removeObjectFromScene(this);
    }
}
