// Screen-sized nodes. They stand with their corner at their position and scale about their centre.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
};

/// The root of what is on screen; see Stage::showScene.
class Scene : public Layer {};

/// A layer filled with a colour, whose alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    bool init(Color fill, Size size = kScreenSize);

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;
};

/// While it is shown, swallows every touch that no widget or menu item drawn above it takes.
class ModalLayer : public Control {
public:
    ModalLayer();
    bool claimsTouchAt(Vec2) const override { return true; }
    void onTouch(TouchPhase, const Touch&) override {}
};

} // namespace engine
