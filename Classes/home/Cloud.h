#pragma once

#include "engine/Engine.h"

/// A cloud that waits off-screen until it is launched, and then crosses the home scene's sky in an arc.
class Cloud : public engine::Node {
public:
    static Cloud* create() { return engine::make<Cloud>(); }
    bool init();
    void update(float dt) override;

    /// Does nothing while the cloud is still in flight.
    void rebirth();

private:
    void onMoveStop() { m_moving = false; }

    engine::Strong<engine::Sprite> m_sprite;
    engine::Vec2 m_previous;
    bool m_moving = false;
};
