/*
 * Runs one soldier's figure. An archer stays on his spot and answers to focus alone, while an
 * engineer goes from Standing through Walking to Arrived in update, towards the m_target that his
 * owner sets after creation. Once there, he turns round at intervals for as long as he has the
 * focus.
 */
#include "collection/RoleButton.h"

#include "app/WidgetHelpers.h"
#include "collection/CollectionWidgets.h"

using namespace engine;

RoleButton* RoleButton::create(int type, int level)
{
    return make<RoleButton>(type, level);
}

bool RoleButton::init(int type, int level)
{
    m_type = type;
    m_level = level;
    if (type == Archer) {
        m_armature = makeArmature("ArrowRole", format("rightStand_%d", level));
        m_armature->setAnchor({0.5f, 0.5f});
    } else {
        m_armature = makeArmature("engineerRole", "engineer1Stand");
        m_armature->setAnchor({0.5f, 0});
    }
    addChild(m_armature);
    m_normalColor = m_armature->color();
    // Drawn once for each figure, so that engineers who arrive together do not turn in step.
    m_turnInterval = 2 + 3 * randomUnit();
    startUpdates();
    return true;
}

void RoleButton::update(float dt)
{
    if (m_type != Engineer) {
        return;
    }
    if (m_state == State::Standing && position() != m_target) {
        m_state = State::Walking;
        m_armature->play(format("engineer%dMove", m_level));
    } else if (m_state == State::Walking) {
        checkedMove(dt);
    } else if (m_state == State::Arrived && m_focused) {
        m_turnTimer += dt;
        if (m_turnTimer > m_turnInterval) {
            m_turnTimer = 0;
            m_armature->setScaleX(-m_armature->scaleX());
        }
    }
}

void RoleButton::checkedMove(float dt)
{
    constexpr float Speed = 50;
    const Vec2 rest = m_target - position();
    // A step that would reach or pass the target ends on it instead: with a dt of 0.02 a step is 1
    // point, so 0.8 points left finish the walk. This also keeps normalized() away from a zero
    // vector.
    if (rest.length() > Speed * dt) {
        setPosition(position() + rest.normalized() * (Speed * dt));
        return;
    }
    setPosition(m_target);
    m_state = State::Arrived;
    stand();
}

void RoleButton::setFoucs(bool focused)
{
    m_focused = focused;
    // An engineer on his way takes the colour when he arrives.
    if (m_type == Archer || m_state == State::Arrived) {
        stand();
    }
}

void RoleButton::stand()
{
    m_armature->setColor(m_focused ? m_normalColor : UnfocusedTint);
    m_armature->play(m_type == Archer ? format("rightStand_%d", m_level) : format("engineer%dStand", m_level));
}
