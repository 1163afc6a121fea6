#include "engine/scene/Canvas.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr Rect kScreen{{}, kScreenSize};

/// One direction of a nine-sliced picture: where its three bands start and end, in points and in the picture.
struct Bands {
    std::array<float, 4> points;
    std::array<float, 4> shares;
};

Bands bandsOf(float length, float pictureLength, float first, float last)
{
    const float squeeze = first + last > length ? length / (first + last) : 1;
    return {{0, first * squeeze, length - last * squeeze, length},
            {0, first / pictureLength, 1 - last / pictureLength, 1}};
}

/// Drops what lies beyond `limit` points.
void cutOff(Bands& bands, float limit)
{
    for (std::size_t end = 3; end > 0 && bands.points[end] > limit; --end) {
        const float length = bands.points[end] - bands.points[end - 1];
        const float kept = length > 0 ? std::max(0.0f, limit - bands.points[end - 1]) / length : 0;
        bands.shares[end] = std::lerp(bands.shares[end - 1], bands.shares[end], kept);
        bands.points[end] = limit;
    }
}

} // namespace

void Canvas::begin(int sceneNumber)
{
    m_renderer.beginFrame(sceneNumber);
}

void Canvas::draw(const Picture& picture, const Rect& part, const Rect& place, const Transform& toScreen, Color tint)
{
    const Rect& whole = picture.area;
    const Rect area{whole.x + part.x * whole.width, whole.y + (1 - part.top()) * whole.height, part.width * whole.width,
                    part.height * whole.height};
    addQuad(picture.texture, area, place, toScreen, tint);
}

void Canvas::drawSliced(const Picture& picture, const Rect& place, const Transform& toScreen, Color tint,
                        float shareOfWidth)
{
    const Slices slices = Size(place.width, place.height) == picture.size ? Slices{} : picture.slices;
    Bands columns = bandsOf(place.width, picture.size.width, slices.left, slices.right);
    const Bands rows = bandsOf(place.height, picture.size.height, slices.bottom, slices.top);
    cutOff(columns, place.width * shareOfWidth);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& across, const auto& up) {
                return Rect{across[column], up[row], across[column + 1] - across[column], up[row + 1] - up[row]};
            };
            Rect target = cell(columns.points, rows.points);
            if (target.width > 0 && target.height > 0) {
                target.x += place.x;
                target.y += place.y;
                draw(picture, cell(columns.shares, rows.shares), target, toScreen, tint);
            }
        }
    }
}

void Canvas::fill(const Rect& place, const Transform& toScreen, Color color)
{
    addQuad(nullptr, {}, place, toScreen, color);
}

void Canvas::pushClip(const Rect& screenArea)
{
    flush();
    const Rect outer = m_clips.empty() ? kScreen : m_clips.back();
    const float left = std::max(outer.x, screenArea.x);
    const float bottom = std::max(outer.y, screenArea.y);
    m_clips.emplace_back(left, bottom, std::max(0.0f, std::min(outer.right(), screenArea.right()) - left),
                         std::max(0.0f, std::min(outer.top(), screenArea.top()) - bottom));
    m_renderer.setClip(m_clips.back());
}

void Canvas::popClip()
{
    flush();
    m_clips.pop_back();
    m_renderer.setClip(m_clips.empty() ? std::nullopt : std::optional(m_clips.back()));
}

void Canvas::addQuad(const Texture* texture, const Rect& area, const Rect& place, const Transform& toScreen,
                     Color color)
{
    const Rect visible = m_clips.empty() ? kScreen : m_clips.back();
    if (color.a == 0 || visible.width < 1 || visible.height < 1 || !visible.intersects(toScreen.apply(place))) {
        return;
    }
    if (texture != m_texture) {
        flush();
        m_texture = texture;
    }
    const auto corner = [&](float x, float y, float u, float v) {
        const Vec2 point = toScreen.apply(Vec2{x, y});
        m_vertices.push_back({{point.x, kScreenSize.height - point.y}, color, {u, v}});
    };
    corner(place.x, place.top(), area.x, area.y);
    corner(place.right(), place.top(), area.right(), area.y);
    corner(place.right(), place.y, area.right(), area.top());
    corner(place.x, place.y, area.x, area.top());
}

void Canvas::flush()
{
    if (!m_vertices.empty()) {
        m_renderer.drawQuads(m_texture, m_vertices);
        m_vertices.clear();
    }
}

} // namespace engine
