#pragma once

#include "engine/Engine.h"

/// A soldier of a TowerButton: the archer on an arrow tower, or an engineer who walks out of his tower and looks about.
class RoleButton : public engine::Node {
public:
    static constexpr int Archer = 1;
    static constexpr int Engineer = 2;

    static RoleButton* create(int type, int level);
    bool init(int type, int level);
    void update(float dt) override;

    void setFoucs(bool focused);

    /// An engineer walks here, once.
    engine::Vec2 m_target;
    engine::Strong<engine::Armature> m_armature;

private:
    enum class State { Standing, Walking, Arrived };

    void checkedMove(float dt);
    void stand();

    int m_type = Archer;
    int m_level = 1;
    State m_state = State::Standing;
    bool m_focused = true;
    float m_turnInterval = 0;
    float m_turnTimer = 0;
    engine::Color m_normalColor;
};
