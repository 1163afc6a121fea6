// The plain scroll view: a window on a larger node that a finger drags. It listens at priority 0 and does not
// swallow, so the handlers beneath see the same touch.
#pragma once

#include "engine/scene/Glide.h"
#include "engine/scene/Node.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// The part of `step` that goes in the direction.
Vec2 along(Direction direction, Vec2 step);
/// The nearest offset at which the content still covers the view.
Vec2 clampOffset(Vec2 offset, Size view, Size content);

class ScrollLayer : public Node {
public:
    bool init(Size viewSize, Size contentSize, Direction direction);

    /// The node that moves; add the content to it.
    Node* container() const { return m_container; }
    /// The container's position: 0 or below.
    Vec2 offset() const { return m_container->position(); }
    /// Clamped so that the view stays covered.
    void setOffset(Vec2 offset);
    /// Called whenever the offset is set, dragged or glides.
    void setScrollHandler(std::function<void()> handler) { m_onScroll = std::move(handler); }

protected:
    void animate(float dt) override;

private:
    void moveTo(Vec2 offset);

    Strong<Node> m_container;
    std::function<void()> m_onScroll;
    Glide m_glide;
    Direction m_direction = Direction::Horizontal;
};

} // namespace engine
