/*
 * Plays keyframed animations on a tree of bones and draws the bones' pictures. Playing an
 * animation resets the clock and the index of the next event; animate then moves the clock, fires
 * the events it has passed, and loops or stops. No pose is stored: draw derives it from the clock
 * each time. An event handler may start another animation, which the play count reveals to the
 * code that called it.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureData.h"
#include "engine/core/Log.h"
#include "engine/scene/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

/// Frame times that should add up to an event's time fall short of it by a rounding error.
constexpr float kTimeTolerance = 1e-4f;

struct PlacedBone {
    Transform toScreen;
    float opacity;
    int picture;
};

// Needs at least one key, sorted by time. Outside the keys the nearest end's pose holds; between
// two, all but the picture is interpolated, and the picture stays the earlier key's. With keys at
// 0 and 2 s, time 0.5 gives a share of 0.25. The next key is strictly later than the time, so the
// division is never by zero.
Pose poseAt(const std::vector<AnimationData::Key>& keys, float time)
{
    const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationData::Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.end() ? keys.back().pose : next->pose;
    }
    const auto& [start, from] = *(next - 1);
    const Pose& to = next->pose;
    const float share = (time - start) / (next->time - start);
    return {lerp(from.position, to.position, share), from.rotation + (to.rotation - from.rotation) * share,
            lerp(from.scale, to.scale, share), from.opacity + (to.opacity - from.opacity) * share, from.picture};
}

} // namespace

bool Armature::init(std::string_view armatureName)
{
    m_data = findArmatureData(armatureName);
    if (!m_data) {
        reportMissing("armature", armatureName);
        // The node still counts as initialised; with no data, play and draw return early.
        return true;
    }
    const Rect& bounds = m_data->bounds;
    setContentSize({bounds.width, bounds.height});
    if (bounds.width > 0 && bounds.height > 0) {
        // Puts the anchor on the armature's origin: an x of -20 with a width of 80 gives 0.25.
        setAnchor({-bounds.x / bounds.width, -bounds.y / bounds.height});
    }
    return true;
}

std::string_view Armature::armatureName() const
{
    return m_data ? m_data->name : std::string_view();
}

void Armature::play(std::string_view animation)
{
    if (!m_data) {
        return;
    }
    if (const AnimationData* found = m_data->findAnimation(animation)) {
        start(*found);
    } else {
        reportMissing("animation", m_data->name + "/" + std::string(animation));
    }
}

void Armature::playIfNotCurrent(std::string_view animation)
{
    if (currentAnimation() != animation) {
        play(animation);
    }
}

bool Armature::hasAnimation(std::string_view animation) const
{
    return m_data && m_data->findAnimation(animation);
}

std::string_view Armature::currentAnimation() const
{
    return m_animation ? m_animation->name : std::string_view();
}

void Armature::setPaused(bool paused)
{
    // With no animation there is nothing to resume, and animate would follow a null pointer.
    setAnimating(!paused && m_animation);
}

void Armature::setEventHandler(EventHandler handler)
{
    m_onEvent = handler ? std::make_shared<const EventHandler>(std::move(handler)) : nullptr;
}

Rect Armature::localBounds() const
{
    return {m_data ? m_data->bounds.corner() : Vec2{}, contentSize()};
}

void Armature::start(const AnimationData& animation)
{
    m_animation = &animation;
    m_time = 0;
    m_nextEvent = 0;
    // Also counts a restart of the same animation, which comparing pointers would miss.
    ++m_playCount;
    setAnimating(true);
}

void Armature::animate(float dt)
{
    m_time += dt;
    // Each full pass fires its events, even within one long frame: at 0.9 s of a 1 s loop, a dt of
    // 1.3 gives 2.2, wraps twice and leaves 0.2.
    while (fireEventsUpTo(m_time + kTimeTolerance) && m_time + kTimeTolerance >= m_animation->duration) {
        if (!m_animation->loops) {
            m_time = m_animation->duration;
            setAnimating(false);
            return;
        }
        m_time -= m_animation->duration;
        m_nextEvent = 0;
    }
}

bool Armature::fireEventsUpTo(float time)
{
    const auto& events = m_animation->events;
    const unsigned playCount = m_playCount;
    while (m_nextEvent < events.size() && events[m_nextEvent].time <= time) {
        // The index moves on before the handler runs: if the handler plays an animation, the index
        // is reset to 0, and a later increment would skip that animation's first event.
        const std::string& event = events[m_nextEvent++].name;
        // The copy keeps a handler alive that replaces itself.
        if (const auto handler = m_onEvent) {
            (*handler)(event);
        }
        // False tells animate to leave the clock alone, as it may now belong to another animation.
        if (playCount != m_playCount || !isRunning()) {
            return false;
        }
    }
    return true;
}

void Armature::draw(Canvas& canvas, const Transform& toScreen, Color tint)
{
    if (!m_data) {
        return;
    }
    static std::vector<PlacedBone> placed; // shared scratch space, so that drawing allocates nothing
    placed.clear();
    for (const BoneData& bone : m_data->bones) {
        const auto* keys = m_animation ? &m_animation->tracks[placed.size()] : nullptr;
        const Pose pose = keys && !keys->empty() ? poseAt(*keys, m_time) : bone.rest;
        // Reads the parent's finished entry, so the data must list parents before their children.
        const PlacedBone parent =
            bone.parent < 0 ? PlacedBone{toScreen, 1, -1} : placed[static_cast<std::size_t>(bone.parent)];
        placed.push_back({parent.toScreen * Transform::of(pose.position, pose.rotation, pose.scale),
                          parent.opacity * std::clamp(pose.opacity, 0.0f, 1.0f), pose.picture});
    }
    // A second pass, because the drawing order may differ from the parent-first order of placing.
    for (const std::size_t index : m_data->drawOrder) {
        const PlacedBone& bone = placed[index];
        if (bone.picture < 0) {
            continue;
        }
        const BoneData::Part& part = m_data->bones[index].parts[static_cast<std::size_t>(bone.picture)];
        if (part.picture) {
            const auto alpha = static_cast<std::uint8_t>(static_cast<float>(tint.a) * bone.opacity);
            canvas.draw(*part.picture, part.place, bone.toScreen, {tint.r, tint.g, tint.b, alpha});
        }
    }
}

} // namespace engine
