// Takes the host's fingers to the handlers and controls of the running scene.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Stage;

/// A finger as the host reports it, in screen points.
struct Finger {
    int id = 0;
    Vec2 position;
};

class TouchDispatcher {
public:
    explicit TouchDispatcher(Stage& stage) : m_stage(stage) {}

    /// Fingers that change together are passed together. One that is not down can only begin.
    void dispatch(TouchPhase phase, std::span<const Finger> fingers);
    void dispatch(TouchPhase phase, Finger finger) { dispatch(phase, {&finger, 1}); }
    void cancelAll();
    /// A whole two-finger pinch about `center`, for a host that has only a wheel. It goes to the multi-touch handlers
    /// alone, so that it never presses anything, and to nobody when a control lies at the centre.
    void pinch(Vec2 center, float fromSpan, float toSpan);

    /// The control that a touch at the point would reach, or null.
    Control* controlAt(Vec2 point) const;

    void addListener(Node& node);
    void removeAllHandlers();

private:
    /// One that is asked for a touch. It has a handler of one sort, or none if it stands for the interface group.
    struct Receiver {
        Weak<Node> node;
        std::shared_ptr<const TouchHandler> single;
        std::shared_ptr<const MultiTouchHandler> multi;

        bool isListening() const;
    };

    struct ActiveTouch {
        Touch touch;
        std::vector<Receiver> receivers;
    };

    bool acceptsNewTouches() const;
    void begin(std::span<const Finger> fingers, bool multiTouchOnly);
    void follow(TouchPhase phase, std::span<const Finger> fingers);
    /// Asks a receiver for a new touch; returns whether it swallows it.
    bool offer(Receiver receiver, ActiveTouch& active);
    std::vector<Receiver> receiversInOrder();
    bool isFollowingAFinger(const Control& control) const;
    static void notifyMultiTouch(TouchPhase phase, const std::vector<ActiveTouch>& touches);
    static Control* topmostControl(Node& node, Vec2 point);

    Stage& m_stage;
    std::vector<Weak<Node>> m_listeners;
    std::vector<ActiveTouch> m_active;
};

} // namespace engine
