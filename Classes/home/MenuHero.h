#pragma once

#include "app/SceneObject.h"
#include "engine/Engine.h"

/// The hero who strolls over the home island, between two end points by way of a middle one.
class MenuHero : public SceneObject {
public:
    static MenuHero* create() { return engine::make<MenuHero>(); }
    bool init();
    void update(float dt) override;

    /// He starts at `a`, and faces the player on the way to `c`.
    void setPos(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

private:
    enum class State { Standing, WalkingFront, WalkingBack, Skill };

    void enterState(State state);
    void walkTo(engine::Vec2 point, bool front);
    void leaveMiddle();
    void changePos(bool front);
    void onFrameEvent(const std::string& event);

    engine::Strong<engine::Armature> m_armature;
    State m_state = State::Standing;
    bool m_headingForEnd = false;
    engine::Vec2 m_to;
    engine::Vec2 m_a;
    engine::Vec2 m_b;
    engine::Vec2 m_c;
    float m_standTimer = 0;
};
