#pragma once

#include "app/SceneObjectKind.h"
#include "engine/Engine.h"

/// The base of everything that the battle registry drives. The registry calls update() itself, once per frame, so a
/// registered object does not ask the engine for updates.
class SceneObject : public engine::Node {
public:
    /// Called once, when the registry accepts the object.
    virtual void awake() {}
    virtual void render(float /*dt*/) {}
    virtual void endStop() {}

    int m_objectKind = SceneObjectKind::Unfiled;
    /// True from the moment the registry accepts the object until it is removed.
    bool m_isActive = false;
};
