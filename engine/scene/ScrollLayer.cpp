/*
 * Turns finger drags into movements of a container node inside a clipped view. Drags move the
 * container and also feed m_glide, which animate() asks for further steps. Every new offset goes
 * through moveTo(), so clamping and the scroll handler apply to all of them. init() has to come
 * first, since it makes the container.
 */
#include "engine/scene/ScrollLayer.h"

#include <algorithm>

namespace engine {

bool ScrollLayer::init(Size viewSize, Size contentSize, Direction direction)
{
    m_clips = true;
    m_direction = direction;
    setContentSize(viewSize);
    m_container = make<Node>();
    m_container->setContentSize(contentSize);
    addChild(m_container);
    setAnimating(true);

    const auto release = [this](const Touch&) { m_glide.release(); };
    setTouchHandler({
        .began =
            [this](const Touch& touch) {
                // Comes before the hit test, so a touch outside the view stops the glide too.
                m_glide.stop();
                return isShown() && containsWorldPoint(touch.position);
            },
        .moved =
            [this](const Touch& touch) {
                // Both points are converted before subtracting, so the step fits a scaled or
                // turned layer.
                const Vec2 step = along(m_direction, toLocal(touch.position) - toLocal(touch.previous));
                m_glide.drag(step);
                moveTo(offset() + step);
            },
        .ended = release,
        .cancelled = release,
    });
    return true;
}

void ScrollLayer::setOffset(Vec2 offset)
{
    m_glide.stop();
    moveTo(offset);
}

void ScrollLayer::animate(float dt)
{
    if (const Vec2 step = m_glide.advance(dt); step != Vec2{}) {
        moveTo(offset() + step);
    }
}

void ScrollLayer::moveTo(Vec2 offset)
{
    m_container->setPosition(clampOffset(offset, contentSize(), m_container->contentSize()));
    if (m_onScroll) {
        m_onScroll();
    }
}

Vec2 along(Direction direction, Vec2 step)
{
    return direction == Direction::Horizontal ? Vec2{step.x, 0} : Vec2{0, step.y};
}

Vec2 clampOffset(Vec2 offset, Size view, Size content)
{
    const auto clamp = [](float value, float lowest) {
        // With a view of 100 and content of 300 the lowest offset is -200, so -250 becomes -200.
        // Content of 80 gives 20, which the inner min turns into 0, so small content stays put.
        return value < 0 ? std::max(value, std::min(lowest, 0.0f)) : 0;
    };
    return {clamp(offset.x, view.width - content.width), clamp(offset.y, view.height - content.height)};
}

} // namespace engine
