/*
 * Turns batches of fingers into calls on touch handlers and controls. A new finger is offered down
 * a list of receivers sorted by priority, and those that take it are stored with it in m_active,
 * so its later phases go straight to them. Single-touch handlers and controls are called finger by
 * finger; after that, a multi-touch handler gets its touches of the batch in one call. Call-backs
 * may change nodes, handlers or the touches themselves, so the code walks copies and tests
 * isListening before it calls a handler.
 */
#include "engine/scene/TouchDispatcher.h"

#include "engine/scene/Stage.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

template <class Handler>
const auto& laterCallback(const Handler& handler, TouchPhase phase)
{
    return phase == TouchPhase::Moved ? handler.moved : phase == TouchPhase::Ended ? handler.ended : handler.cancelled;
}

} // namespace

bool TouchDispatcher::Receiver::isListening() const
{
    // The handlers are compared with what the node holds now, so one that was replaced or removed
    // after taking a touch hears no more of it. A control's receiver has neither handler, and then
    // it is enough that the node still exists and runs.
    return node && node->isRunning() && (!single || node->m_touchHandler == single) &&
           (!multi || node->m_multiTouchHandler == multi);
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Finger> fingers)
{
    // Moves and ends go through even while new touches are refused, so a finger that went down
    // before a fade still gets its end.
    if (phase != TouchPhase::Began) {
        follow(phase, fingers);
    } else if (acceptsNewTouches()) {
        begin(fingers, false);
    }
}

void TouchDispatcher::cancelAll()
{
    // The fingers are gathered first because follow erases from m_active.
    std::vector<Finger> fingers;
    for (const ActiveTouch& active : m_active) {
        fingers.push_back({active.touch.id, active.touch.position});
    }
    follow(TouchPhase::Cancelled, fingers);
}

void TouchDispatcher::pinch(Vec2 center, float fromSpan, float toSpan)
{
    // The made-up fingers have ids 0 and 1, and begin cancels active touches with the same ids, so
    // a pinch must not start while a touch is down.
    if (!acceptsNewTouches() || !m_active.empty() || controlAt(center)) {
        return;
    }
    const auto fingers = [center](float span) {
        // A span of 100 about x = 300 puts the fingers at 250 and 350.
        return std::array{Finger{0, center - Vec2{span / 2, 0}}, Finger{1, center + Vec2{span / 2, 0}}};
    };
    begin(fingers(fromSpan), true);
    follow(TouchPhase::Moved, fingers(toSpan));
    // This takes both fingers out of m_active; left there, they would block the next pinch.
    follow(TouchPhase::Cancelled, fingers(toSpan));
}

Control* TouchDispatcher::controlAt(Vec2 point) const
{
    Scene* scene = m_stage.runningScene();
    return scene ? topmostControl(*scene, point) : nullptr;
}

void TouchDispatcher::addListener(Node& node)
{
    // A node that is listed already loses its old place and goes to the end, behind others with
    // the same priority and sort of handler. Nodes that are gone or no longer run are dropped on
    // the way.
    std::erase_if(m_listeners,
                  [&](Node* listener) { return !listener || listener == &node || !listener->isRunning(); });
    m_listeners.emplace_back(&node);
}

void TouchDispatcher::removeAllHandlers()
{
    // The list is taken out first, so the loop does not walk a vector that the calls could change.
    for (Node* listener : std::exchange(m_listeners, {})) {
        if (listener && listener->isRunning()) {
            listener->removeTouchHandlers();
        }
    }
}

bool TouchDispatcher::acceptsNewTouches() const
{
    return m_stage.runningScene() && !m_stage.isFading() && !m_stage.isSuspended();
}

void TouchDispatcher::begin(std::span<const Finger> fingers, bool multiTouchOnly)
{
    follow(TouchPhase::Cancelled, fingers); // in case the host lost the end of a finger with the same id
    std::vector<ActiveTouch> begun;
    for (const Finger& finger : fingers) {
        ActiveTouch active{{finger.id, finger.position, finger.position, finger.position}, {}};
        // The order is worked out again for each finger, so handlers that the last finger's
        // call-backs added or removed are already counted.
        for (const Receiver& receiver : receiversInOrder()) {
            if ((receiver.multi || !multiTouchOnly) && offer(receiver, active)) {
                break;
            }
        }
        begun.push_back(active);
        // Kept even if nobody claimed it. From here on isFollowingAFinger sees this finger, so a
        // second one on the same control in the same batch is not given to the control.
        m_active.push_back(std::move(active));
    }
    notifyMultiTouch(TouchPhase::Began, begun);
}

bool TouchDispatcher::offer(Receiver receiver, ActiveTouch& active)
{
    if (!receiver.single && !receiver.multi) {
        Control* control = controlAt(active.touch.position);
        // A control that already has a finger ignores the new one, but the touch is swallowed all
        // the same and does not fall through to later handlers.
        if (control && !isFollowingAFinger(*control)) {
            active.receivers.push_back({control, {}, {}});
            control->onTouch(TouchPhase::Began, active.touch);
        }
        return control != nullptr;
    }
    const auto& single = receiver.single;
    // A single-touch handler without began claims the touch; a multi-touch handler is not asked,
    // and joins whenever it listens. The receiver is a copy, so its handler stays alive during
    // began even if that call replaces it.
    if (!receiver.isListening() || (single && single->began && !single->began(active.touch))) {
        return false;
    }
    active.receivers.push_back(receiver);
    return single && single->swallows;
}

void TouchDispatcher::follow(TouchPhase phase, std::span<const Finger> fingers)
{
    // The whole batch is brought up to date before anyone is called, and finished touches have
    // left m_active by then. A call-back can thus begin or cancel touches without upsetting the
    // loops.
    std::vector<ActiveTouch> changed;
    for (const Finger& finger : fingers) {
        const auto active = std::ranges::find(m_active, finger.id, [](const auto& one) { return one.touch.id; });
        // Such a finger was refused when it went down, or its touch is already over.
        if (active == m_active.end()) {
            continue;
        }
        active->touch.previous = std::exchange(active->touch.position, finger.position);
        changed.push_back(*active);
        if (phase != TouchPhase::Moved) {
            m_active.erase(active);
        }
    }
    for (const auto& [touch, receivers] : changed) {
        for (const Receiver& receiver : receivers) {
            if (receiver.multi || !receiver.isListening()) {
                continue;
            }
            if (!receiver.single) {
                receiver.node->asControl()->onTouch(phase, touch);
            } else if (const auto& callback = laterCallback(*receiver.single, phase)) {
                callback(touch);
            }
        }
    }
    notifyMultiTouch(phase, changed);
}

void TouchDispatcher::notifyMultiTouch(TouchPhase phase, const std::vector<ActiveTouch>& touches)
{
    // Grouped by handler: one that follows two fingers of the batch gets a single span of two
    // touches. The receiver pointers lead into `touches`, which must stay unchanged until the
    // calls are done.
    std::vector<std::pair<const Receiver*, std::vector<Touch>>> calls;
    for (const auto& [touch, receivers] : touches) {
        for (const Receiver& receiver : receivers) {
            if (!receiver.multi) {
                continue;
            }
            const auto call =
                std::ranges::find(calls, receiver.multi, [](const auto& one) { return one.first->multi; });
            if (call == calls.end()) {
                calls.push_back({&receiver, {touch}});
            } else {
                call->second.push_back(touch);
            }
        }
    }
    for (const auto& [receiver, itsTouches] : calls) {
        const MultiTouchHandler& handler = *receiver->multi;
        const auto& callback = phase == TouchPhase::Began ? handler.began : laterCallback(handler, phase);
        if (callback && receiver->isListening()) {
            callback(itsTouches);
        }
    }
}

std::vector<TouchDispatcher::Receiver> TouchDispatcher::receiversInOrder()
{
    // The one empty receiver made here is what offer takes for the controls.
    std::vector<Receiver> receivers(1);
    for (Node* listener : m_listeners) {
        if (listener && listener->m_touchHandler) {
            receivers.push_back({listener, listener->m_touchHandler, {}});
        }
        if (listener && listener->m_multiTouchHandler) {
            receivers.push_back({listener, {}, listener->m_multiTouchHandler});
        }
    }
    // The interface group counts as priority 0, and comes first there because it was listed first.
    std::ranges::stable_sort(receivers, {}, [](const Receiver& one) {
        // A multi-touch handler of priority -1 has the key (-1, true) and comes before the
        // interface group's (0, false); one of priority 0 has (0, true) and comes after the
        // single-touch handlers of 0.
        return std::pair(one.single ? one.single->priority : one.multi ? one.multi->priority : 0, one.multi != nullptr);
    });
    return receivers;
}

bool TouchDispatcher::isFollowingAFinger(const Control& control) const
{
    return std::ranges::any_of(m_active, [&](const ActiveTouch& active) {
        return std::ranges::any_of(active.receivers, [&](const Receiver& one) { return one.node == &control; });
    });
}

Control* TouchDispatcher::topmostControl(Node& node, Vec2 point)
{
    if (!node.m_visible || node.m_suppressed || (node.m_clips && !node.containsWorldPoint(point))) {
        return nullptr;
    }
    const auto& order = node.drawOrder();
    // Backwards through the draw order, so what is drawn last is found first. Children go before
    // their parent, so a control inside another one wins.
    for (auto child = order.rbegin(); child != order.rend(); ++child) {
        if (Control* control = topmostControl(**child, point)) {
            return control;
        }
    }
    Control* control = node.asControl();
    return control && control->claimsTouchAt(point) ? control : nullptr;
}

} // namespace engine
