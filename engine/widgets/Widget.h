// The base of everything that a layout holds. A widget is a node and can be a child of any node, but its own
// children are placed from its anchor point: an image's centre, a panel's corner.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollArea;

enum class TouchEvent {
    Began,
    /// Released on the widget.
    Ended,
    /// Released outside, or the drag went to a list around the widget.
    Cancelled
};

class Widget : public Control {
public:
    using EventHandler = std::function<void(Widget& widget, TouchEvent event)>;

    Widget();

    /// Off: neither drawn nor touched, with its whole subtree; a flag apart from `visible`.
    bool isEnabled() const { return !m_suppressed; }
    void setEnabled(bool enabled) { m_suppressed = !enabled; }
    /// Off: drawn, but touches pass through. On: it swallows them, even without a handler.
    bool isTouchable() const { return m_touchable; }
    void setTouchable(bool touchable) { m_touchable = touchable; }
    /// Off: dimmed, and nothing more.
    bool isBright() const { return m_bright; }
    void setBright(bool bright);

    /// Replaces the earlier handler, and leaves the touchability as it is.
    void setEventHandler(EventHandler handler) { m_onEvent = std::move(handler); }

    /// This widget or its first descendant with the name. One that is absent or no T is reported as missing content,
    /// and a loose stand-in is returned, so the result is never null. Keep it in a Strong link.
    template <class T = Widget>
    T* find(std::string_view name)
    {
        if (T* found = findOptional<T>(name)) {
            return found;
        }
        reportMissing("widget", name);
        return make<T>();
    }
    /// The same for a widget that a layout may lack: null then.
    template <class T = Widget>
    T* findOptional(std::string_view name)
    {
        return dynamic_cast<T*>(findByName(name));
    }

    /// A number for the game's own use.
    int userValue() const { return m_userValue; }
    void setUserValue(int value) { m_userValue = value; }

    Rect localBounds() const override;
    bool claimsTouchAt(Vec2 point) const override;
    void onTouch(TouchPhase phase, const Touch& touch) override;

protected:
    /// Whether a finger is down on it.
    bool isPressed() const { return m_pressed; }
    /// The widget's own reaction to a tap, before the handler hears of it.
    virtual void onTapped() {}
    /// Whether `bright` off is shown by darkening the subtree, for want of a picture for it.
    virtual bool dimsByTint() const { return true; }

private:
    void fire(TouchEvent event);
    ScrollArea* enclosingScrollArea();

    EventHandler m_onEvent;
    int m_userValue = 0;
    bool m_touchable = false;
    bool m_bright = true;
    bool m_pressed = false;
    bool m_dragHandedOver = false;
};

} // namespace engine
