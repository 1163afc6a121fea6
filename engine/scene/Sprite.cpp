/*
 * Looks up pictures by name and hands them to the canvas, whole or in part, and builds a circle
 * from thin rectangles. A sprite holds only a pointer to its picture, null when there is none, and
 * its drawing code checks that pointer first.
 */
#include "engine/scene/Sprite.h"

#include "engine/Services.h"
#include "engine/scene/Canvas.h"

#include <algorithm>

namespace engine {

void loadSheet(std::string_view file)
{
    pictures().addSheet(file);
}

bool Sprite::init(std::string_view picture)
{
    setAnchor({0.5f, 0.5f});
    setPicture(picture);
    return true;
}

void Sprite::setPicture(std::string_view picture)
{
    m_picture = pictures().find(picture);
    setContentSize(m_picture ? m_picture->size : Size{});
}

std::string_view Sprite::pictureName() const
{
    return m_picture ? m_picture->name : std::string_view();
}

void Sprite::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    if (m_picture) {
        canvas.draw(*m_picture, {{}, m_picture->size}, toScreen, tint);
    }
}

void ProgressTimer::setPercent(float percent)
{
    // NaN fails the comparison and so becomes 0 as well.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressTimer::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    if (m_picture) {
        canvas.drawSliced(*m_picture, {{}, m_picture->size}, toScreen, tint, m_percent / 100);
    }
}

bool CircleOutline::init(float radius, float lineWidth)
{
    m_radius = radius;
    m_lineWidth = lineWidth;
    return true;
}

void CircleOutline::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    constexpr int kSides = 72;
    // Each side touches the circle at its middle. With radius 100 it is 2 * 100 * tan(2.5
    // degrees), about 8.73 long, and the 72 sides, each turned 5 degrees further, meet end to end
    // along the middle of the line.
    const float sideLength = 2 * m_radius * std::tan(kPi / kSides);
    const Rect side{-sideLength / 2, m_radius - m_lineWidth / 2, sideLength, m_lineWidth};
    for (int index = 0; index < kSides; ++index) {
        canvas.fill(side, toScreen * Transform::of({}, 360.0f * static_cast<float>(index) / kSides, {1, 1}), tint);
    }
}

} // namespace engine
