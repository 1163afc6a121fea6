/*
 * Walks a figure between three points as a small state machine. update() times the standing and
 * moves him towards m_to; on arrival changePos() picks the next goal or a pause, and enterState()
 * starts the matching animation. The skill ends by an armature event instead of a timer. setPos()
 * has to supply the points before the first walk begins.
 */
#include "home/MenuHero.h"

#include "app/WidgetHelpers.h"

using namespace engine;

namespace {

constexpr float kSpeed = 40; // points per second
constexpr float kStandSeconds = 3;

} // namespace

bool MenuHero::init()
{
    m_objectKind = SceneObjectKind::Other;
    m_armature = makeArmature("hero_1", "stand");
    m_armature->setScale(0.4f);
    m_armature->setAnchor({0.5f, 0});
    m_armature->setEventHandler([this](const std::string& event) { onFrameEvent(event); });
    addChild(m_armature);
    startUpdates();
    return true;
}

void MenuHero::setPos(Vec2 a, Vec2 b, Vec2 c)
{
    m_a = a;
    m_b = b;
    m_c = c;
    // He first stands at `a` for three seconds, then walks to the middle.
    m_to = b;
    setPosition(a);
}

void MenuHero::update(float dt)
{
    if (m_state == State::Standing) {
        m_standTimer += dt;
        if (m_standTimer >= kStandSeconds) {
            m_standTimer = 0;
            enterState(State::WalkingFront);
        }
    } else if (m_state != State::Skill) {
        const Vec2 ahead = m_to - position();
        // A remaining distance within one frame's stride snaps to the goal, so he cannot
        // overshoot.
        if (ahead.length() > kSpeed * dt) {
            setPosition(position() + ahead.normalized() * (kSpeed * dt));
        } else {
            setPosition(m_to);
            changePos(m_state == State::WalkingFront);
        }
    }
}

void MenuHero::enterState(State state)
{
    m_state = state;
    switch (state) {
    case State::Standing: m_armature->play("stand"); break;
    case State::WalkingFront: m_armature->playIfNotCurrent("zhengmianzou"); break;
    case State::WalkingBack: m_armature->playIfNotCurrent("beimianzou"); break;
    case State::Skill: m_armature->play("skill1"); break;
    }
}

void MenuHero::walkTo(Vec2 point, bool front)
{
    m_to = point;
    enterState(front ? State::WalkingFront : State::WalkingBack);
}

void MenuHero::leaveMiddle()
{
    const bool front = randomBelow(2) == 0;
    walkTo(front ? m_c : m_a, front);
}

void MenuHero::changePos(bool front)
{
    // Flips on each arrival: false now means that he has reached an end and turns back to the
    // middle.
    m_headingForEnd = !m_headingForEnd;
    if (!m_headingForEnd) {
        walkTo(m_b, !front);
    } else if (!front || randomBelow(2) == 0) {
        leaveMiddle();
    } else {
        // Only on his way to the front does he stop in the middle. After standing he is already at his goal, so he
        // arrives twice in two frames and then walks on.
        enterState(randomBelow(2) == 0 ? State::Standing : State::Skill);
    }
}

void MenuHero::onFrameEvent(const std::string& event)
{
    // Nothing else leaves the skill state.
    if (event == "onEndSkill") {
        leaveMiddle();
    }
}
