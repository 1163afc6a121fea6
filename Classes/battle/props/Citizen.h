/*
 * Declares a scene object that has two states, Resting and Running, and starts out resting. Its
 * two points and the shelter point are public so that other code can place it, while the state,
 * the current run's ends and the timing stay private.
 */
#pragma once

#include "app/SceneObject.h"
#include "engine/armature/Armature.h"

/// A farmer on the defence map who runs between two points, rests and works.
class Citizen : public SceneObject {
public:
    static Citizen* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void onFrameEvent(const std::string& event);

    engine::Vec2 m_pointA;
    engine::Vec2 m_pointB;
    engine::Vec2 m_shelterPoint;

private:
    enum class State { Resting, Running };

    void endRest();
    void changePos();
    void checkedMove(float dt);

    State m_citizenState = State::Resting;
    float m_runLength = 0;
    engine::Strong<engine::Armature> m_farmerArmature;
    engine::Vec2 m_runFrom;
    engine::Vec2 m_runTo;
    bool m_runsForward = true;
    bool m_hasRun = false;
    float m_restTime = 0;
    bool m_worked = false;
    float m_farmerScale = 0.25f;
};
