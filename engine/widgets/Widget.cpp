/*
 * Turns touches into widget events and shares them with the nearest touchable scroll area around
 * the widget. A touch starts as a press, and becomes a drag for good once it slips too far along
 * the area's direction; from then on the area alone gets it.
 */
#include "engine/widgets/Widget.h"

#include "engine/widgets/Views.h"

namespace engine {
namespace {

/// How far, in points, a finger on a widget in a list may slip before it drags the list.
constexpr float kDragThreshold = 12;

} // namespace

Widget::Widget()
{
    setAnchor({0.5f, 0.5f});
}

void Widget::setBright(bool bright)
{
    m_bright = bright;
    // Depends on dimsByTint(), so a subclass whose answer changes must call setBright() again.
    m_dimmed = !bright && dimsByTint();
}

Rect Widget::localBounds() const
{
    const Size size = contentSize();
    return {{-anchor().x * size.width, -anchor().y * size.height}, size};
}

bool Widget::claimsTouchAt(Vec2 point) const
{
    return m_touchable && containsWorldPoint(point);
}

void Widget::onTouch(TouchPhase phase, const Touch& touch)
{
    ScrollArea* area = enclosingScrollArea();
    if (phase == TouchPhase::Began) {
        m_dragHandedOver = false;
        m_pressed = true;
        if (area) {
            // The area hears of the touch at once, so that a finger coming down stops its glide.
            area->drag(phase, touch);
        }
        fire(TouchEvent::Began);
        return;
    }
    if (phase == TouchPhase::Moved && !m_dragHandedOver && area &&
        along(area->direction(), touch.position - touch.start).length() > kDragThreshold) {
        m_dragHandedOver = true;
        m_pressed = false;
        fire(TouchEvent::Cancelled);
    }
    if (m_dragHandedOver) {
        if (area) {
            area->drag(phase, touch);
        }
        return;
    }
    // A widget hidden during the press counts as released outside. While the finger moves, the
    // pressed look follows it off the widget and back.
    const bool onWidget = isShown() && claimsTouchAt(touch.position);
    m_pressed = phase == TouchPhase::Moved && onWidget;
    if (phase == TouchPhase::Ended && onWidget) {
        onTapped();
        fire(TouchEvent::Ended);
    } else if (phase != TouchPhase::Moved) {
        fire(TouchEvent::Cancelled);
    }
}

void Widget::fire(TouchEvent event)
{
    // A copy, since the handler may replace itself.
    if (const EventHandler handler = m_onEvent) {
        handler(*this, event);
    }
}

ScrollArea* Widget::enclosingScrollArea()
{
    // Starts at the widget itself, so a scroll area touched directly finds itself.
    for (Node* node = this; node; node = node->parent()) {
        if (auto* area = dynamic_cast<ScrollArea*>(node); area && area->isTouchable()) {
            return area;
        }
    }
    return nullptr;
}

} // namespace engine
