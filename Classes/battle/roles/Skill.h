#pragma once

#include "app/SceneObject.h"
#include "engine/armature/Armature.h"

/// A meteor of the last boss's storm. It falls from its position to m_moveTo and bursts; it hurts nobody.
class Skill : public SceneObject {
public:
    static Skill* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    virtual void onDamage(int /*damage*/) {}
    virtual void onFrameEvent(const std::string& event);

    engine::Vec2 m_moveTo;

private:
    bool m_arrived = false;
    engine::Strong<engine::Armature> m_armature;
    float m_moveDistance = 0;
    engine::Vec2 m_moveFrom;
};
