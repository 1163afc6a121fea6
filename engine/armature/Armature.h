// A skeletal figure with named animations and frame events. Its children are placed from the figure's origin.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct AnimationData;
struct ArmatureData;

/// Makes the armatures of a file known by their names. Registering a file twice is free.
void registerArmatures(std::string_view file);

class Armature : public Node {
public:
    using EventHandler = std::function<void(const std::string& event)>;

    /// An armature that no registered file holds is reported, and this one stays empty.
    /// The anchor starts at the figure's origin, and the content size is that of its bounds.
    bool init(std::string_view armatureName);
    std::string_view armatureName() const;

    /// Starts the animation from its beginning and drops the events that the last one had left. An unknown name is
    /// reported and changes nothing.
    void play(std::string_view animation);
    /// The same by position in the file.
    /// Plays it unless it is the current one.
    void playIfNotCurrent(std::string_view animation);
    bool hasAnimation(std::string_view animation) const;
    /// Empty before the first play(). A one-shot that has ended is still the current one.
    std::string_view currentAnimation() const;
    /// Holds the pose and fires no events until it is resumed or play() is called.
    void setPaused(bool paused);

    /// Events fire while the frame advances, never from inside play().
    void setEventHandler(EventHandler handler);

    Rect localBounds() const override;

protected:
    void animate(float dt) override;
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;

private:
    void start(const AnimationData& animation);
    /// Returns false when a handler has replaced the animation or removed the node.
    bool fireEventsUpTo(float time);

    const ArmatureData* m_data = nullptr;
    const AnimationData* m_animation = nullptr;
    std::shared_ptr<const EventHandler> m_onEvent;
    float m_time = 0;
    std::size_t m_nextEvent = 0;
    unsigned m_playCount = 0;
};

} // namespace engine
