/*
 * Sends a figure back and forth between m_pointA and m_pointB, which must be set before awake.
 * update either strides along the run or counts the rest at its end. After a rest, endRest picks
 * between the way back and a bout of work, whose onFinish event returns control to the run.
 */
#include "battle/props/Citizen.h"

#include "battle/props/Looks.h"
#include "battle/scene/Stride.h"
#include "engine/core/Random.h"

using namespace engine;

namespace {

constexpr float kRestSeconds = 2;
constexpr float kRunSpeed = 50;

} // namespace

Citizen* Citizen::create()
{
    return make<Citizen>();
}

bool Citizen::init()
{
    m_objectKind = SceneObjectKind::Other;
    m_farmerArmature = addArmature(*this, {"farmer", "farmerStand"});
    m_farmerArmature->setScale(m_farmerScale);
    reportEventsTo(m_farmerArmature, this);
    return true;
}

void Citizen::awake()
{
    setPosition(m_pointA);
    m_runFrom = m_pointA;
    m_runTo = m_pointB;
    m_runLength = distance(m_pointA, m_pointB);
}

void Citizen::update(float dt)
{
    if (m_citizenState == State::Running) {
        checkedMove(dt);
        return;
    }
    m_restTime += dt;
    if (m_restTime >= kRestSeconds) {
        m_restTime = 0;
        endRest();
    }
}

void Citizen::endRest()
{
    // The first rest is at the start, so he sets off without turning round.
    if (std::exchange(m_hasRun, true)) {
        // A 0 turns him back at once. A 1 makes him work, but not again until a 0 has cleared
        // m_worked, so he cannot work at two rests in a row.
        if (randomBelow(2) == 0) {
            m_worked = false;
        } else if (!m_worked) {
            m_worked = true;
            m_farmerArmature->play("farmerAttack");
            return;
        }
        changePos();
    }
    m_citizenState = State::Running;
    m_farmerArmature->play("farmerRun");
}

void Citizen::changePos()
{
    m_runsForward = !m_runsForward;
    std::swap(m_runFrom, m_runTo);
    m_farmerArmature->setScaleX(m_runsForward ? m_farmerScale : -m_farmerScale);
}

void Citizen::checkedMove(float dt)
{
    if (stride(*this, m_runFrom, m_runTo, m_runLength, kRunSpeed * dt)) {
        m_citizenState = State::Resting;
        m_farmerArmature->play("farmerStand");
    }
}

void Citizen::onFrameEvent(const std::string& event)
{
    // He stands on the end of his run already, so this run is over at once.
    if (event == "onFinish") {
        m_citizenState = State::Running;
        m_farmerArmature->play("farmerStand");
    }
}
