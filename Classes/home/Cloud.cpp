/*
 * Flies a cloud along a bezier arc and tilts it to its path. rebirth() sets m_moving and starts
 * the flight, update() turns the node by the step since the last frame, and the action's final
 * call clears m_moving for the next launch.
 */
#include "home/Cloud.h"

using namespace engine;

bool Cloud::init()
{
    constexpr int kPictures = 5;
    m_sprite = make<Sprite>(format("cloud_%d.png", randomBelow(kPictures)));
    addChild(m_sprite);
    setPosition({1800, 300});
    startUpdates();
    return true;
}

void Cloud::rebirth()
{
    if (m_moving) {
        return;
    }
    m_moving = true;

    // The further out a cloud starts, the faster it flies.
    const int pace = randomBelow(5);
    const Vec2 start{1500 + 50 * pace, 350 + 80 * randomBelow(3)};
    const Vec2 end{kScreenSize.width - start.x, start.y};
    const Vec2 lift{0, 350};
    // Pace 0 takes 2100 / 80 = 26.25 seconds, pace 4 only 2300 / 120, about 19.2.
    const float seconds = (start.x + 600) / static_cast<float>(80 + 10 * pace);

    setPosition(start);
    m_previous = start;
    m_sprite->setOpacity(randomInt(200, 255));
    run(act::sequence(act::bezierTo(seconds, start + lift, end + lift, end), act::call([this] { onMoveStop(); })));
}

void Cloud::update(float /*dt*/)
{
    if (!m_moving) {
        return;
    }
    const Vec2 step = position() - m_previous;
    if (step.x != 0) {
        setRotation(-toDegrees(std::atan(step.y / step.x)));
    } else {
        setRotation(step.y >= 0 ? 90.0f : 270.0f);
    }
    m_previous = position();
}
