#include "engine/scene/Glide.h"

#include <utility>

namespace engine {
namespace {

/// The share of its speed that a glide still has after a second.
constexpr float kSpeedKept = 0.02f;
/// Points a second.
constexpr float kSlowest = 15;
constexpr float kFastest = 3000;

} // namespace

Vec2 Glide::advance(float dt)
{
    if (m_held && dt > 0) {
        // Smoothed, as a finger is not reported in every frame.
        m_velocity = lerp(m_velocity, std::exchange(m_dragged, {}) / dt, 0.4f);
        if (m_velocity.length() > kFastest) {
            m_velocity = m_velocity.normalized() * kFastest;
        }
        return {};
    }
    m_velocity = m_velocity.length() < kSlowest ? Vec2{} : m_velocity * std::pow(kSpeedKept, dt);
    return m_velocity * dt;
}

} // namespace engine
