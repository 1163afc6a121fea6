// Points, sizes, rectangles, transforms and colours. The origin is at the bottom left and y points up.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, so that whole coordinates need no casts.
    template <class X, class Y>
    constexpr Vec2(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py))
    {
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    /// The same direction with length 1; zero stays zero.
    Vec2 normalized() const
    {
        const float size = length();
        return size > 0 ? *this / size : Vec2{};
    }
};

inline float distance(Vec2 a, Vec2 b)
{
    return (a - b).length();
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, float share)
{
    return from + (to - from) * share;
}

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees)
{
    return degrees * (kPi / 180);
}

constexpr float toDegrees(float radians)
{
    return radians * (180 / kPi);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h))
    {
    }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W w, H h)
        : x(static_cast<float>(left)), y(static_cast<float>(bottom)), width(static_cast<float>(w)),
          height(static_cast<float>(h))
    {
    }
    constexpr Rect(Vec2 corner, Size size) : x(corner.x), y(corner.y), width(size.width), height(size.height) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 corner() const { return {x, y}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// The edges belong to the rectangle.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
};

/// An affine map: a point goes to xAxis * x + yAxis * y + shift.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 shift;

    /// Scales, turns clockwise by `degrees`, then moves to `position`.
    static Transform of(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + shift; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;
    /// The point that maps to `point`; infinitely far away when a scale of 0 has flattened the map.
    Vec2 unapply(Vec2 point) const;
    /// `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.shift)};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    /// Multiplies channel by channel, as a tint does.
    constexpr Color operator*(Color other) const
    {
        const auto mix = [](int one, int two) { return static_cast<std::uint8_t>(one * two / 255); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

inline constexpr Size kScreenSize{1280, 720};
inline constexpr Vec2 kScreenCenter{640, 360};

} // namespace engine
