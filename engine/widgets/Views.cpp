/*
 * Scrolls content by moving one inner node beneath a clipping view. Touches reach drag() from
 * Widget::onTouch(), a glide carries the motion on after release, and the positions set here pass
 * through clamped(). Lists and pages override arrange() to place their content, and both go
 * through resizeInner(), which keeps the inner node at least as large as the view.
 */
#include "engine/widgets/Views.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kPageTurnSeconds = 0.25f;
/// The share of the view's width that a swipe must cover to turn a page.
constexpr float kSwipeShare = 0.15f;

} // namespace

/// Tells its view when content removes itself.
class ScrollArea::Inner : public Node {
protected:
    void onChildRemoved(Node&) override
    {
        // The parent is null while the inner node is not attached to its view.
        if (auto* area = static_cast<ScrollArea*>(parent())) {
            area->arrange();
        }
    }
};

ScrollArea::ScrollArea() : m_inner(make<Inner>())
{
    setTouchable(true);
    setClipping(true);
    addChild(m_inner);
    setAnimating(true);
}

void ScrollArea::setDirection(Direction direction)
{
    m_direction = direction;
    arrange();
}

void ScrollArea::setOffset(Vec2 offset)
{
    scrollTo(offset, 0);
}

void ScrollArea::scrollToEnd(float seconds)
{
    // Deliberately too far left, for clamped() to stop at the right edge: content 1000 wide in a
    // view of 300 ends at -700. A y of 0 shows the bottom.
    scrollTo({-m_inner->contentSize().width, 0}, seconds);
}

void ScrollArea::drag(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began) {
        m_glide.stop();
    } else if (phase == TouchPhase::Moved) {
        // Both points are converted before subtracting, so the step is in the view's own units
        // even if the view is scaled.
        const Vec2 step = along(m_direction, toLocal(touch.position) - toLocal(touch.previous));
        m_inner->stopAllActions();
        m_inner->setPosition(clamped(m_inner->position() + step));
        m_glide.drag(step);
    } else {
        m_glide.release();
    }
}

void ScrollArea::resizeInner(Size size)
{
    const Size view = contentSize();
    // Measured before the resize, since y points up and growth would otherwise push the top out of
    // sight. With a view of 100, content of 300 and y at -150, 50 is hidden above; growing to 400
    // gives y = 100 + 50 - 400 = -250, and 50 is still hidden. Content shorter than the view gives
    // a negative amount, which counts as 0.
    const float hiddenAbove = m_inner->y() + m_inner->contentSize().height - view.height;
    m_inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    m_inner->setPosition(
        clamped({m_inner->x(), view.height + std::max(hiddenAbove, 0.0f) - m_inner->contentSize().height}));
}

void ScrollArea::scrollTo(Vec2 offset, float seconds)
{
    m_glide.stop();
    m_inner->stopAllActions();
    if (seconds > 0) {
        m_inner->run(act::moveTo(seconds, clamped(offset)));
    } else {
        m_inner->setPosition(clamped(offset));
    }
}

void ScrollArea::animate(float dt)
{
    if (const Vec2 step = m_glide.advance(dt); step != Vec2{}) {
        m_inner->setPosition(clamped(m_inner->position() + step));
    }
}

void ScrollArea::onResized()
{
    arrange();
}

void ScrollArea::arrange()
{
    resizeInner(m_inner->contentSize());
}

Vec2 ScrollArea::clamped(Vec2 offset) const
{
    return clampOffset(offset, contentSize(), m_inner->contentSize());
}

void ListView::addItem(Widget* item)
{
    insertItem(item, m_items.size());
}

void ListView::insertItem(Widget* item, std::size_t index)
{
    // The item must be a child before arrange() runs, which drops items whose parent is not the
    // inner node.
    inner()->addChild(item);
    m_items.emplace(m_items.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_items.size())), item);
    arrange();
}

void ListView::removeItem(std::size_t index)
{
    // The entry in m_items goes by way of Inner::onChildRemoved(), which calls arrange().
    inner()->removeChild(item(index));
}

void ListView::removeAllItems()
{
    // Emptied first, so that an arrange() set off by a removal has nothing left to place.
    m_items.clear();
    inner()->removeAllChildren();
}

Widget* ListView::item(std::size_t index) const
{
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

std::optional<std::size_t> ListView::indexOf(const Widget* item) const
{
    const auto found = std::ranges::find(m_items, item, &Strong<Widget>::get);
    return found == m_items.end() ? std::nullopt : std::optional<std::size_t>(found - m_items.begin());
}

void ListView::setSpacing(float spacing)
{
    m_spacing = spacing;
    arrange();
}

void ListView::arrange()
{
    std::erase_if(m_items, [this](const Widget* item) { return item->parent() != inner(); });
    const bool vertical = direction() == Direction::Vertical;
    const auto lengthOf = [vertical](const Widget* item) {
        return vertical ? item->contentSize().height : item->contentSize().width;
    };
    // Cancels the spacing after the last item: three items of 50 with spacing 10 give -10 + 3 * 60
    // = 170. An empty list gives a negative length, which resizeInner() raises to the view's.
    float length = -m_spacing;
    for (const Widget* item : m_items) {
        length += lengthOf(item) + m_spacing;
    }
    resizeInner(vertical ? Size{0, length} : Size{length, 0});

    // Read after the resize, because the room can exceed the items' length and vertical items hang
    // from its top. In a room 300 high, a first item of 50 has its centre at y = 275.
    const Size room = inner()->contentSize();
    float used = 0;
    for (Widget* item : m_items) {
        const float middle = used + lengthOf(item) / 2;
        const Vec2 center = vertical ? Vec2{room.width / 2, room.height - middle} : Vec2{middle, room.height / 2};
        // Subtracting the centre of the bounds makes the placement independent of the item's
        // anchor.
        item->setPosition(center - item->localBounds().center());
        used += lengthOf(item) + m_spacing;
    }
}

PageView::PageView()
{
    setDirection(Direction::Horizontal);
}

void PageView::addPage(Widget* page)
{
    inner()->addChild(page);
    arrange();
}

void PageView::scrollToPage(int page)
{
    if (page < 0 || page >= pageCount()) {
        return;
    }
    m_page = page;
    scrollTo(offsetOf(page), kPageTurnSeconds);
    // Timed to match the scroll. The handler is looked up when the time is up, so one set during
    // the turn is the one called.
    inner()->after(kPageTurnSeconds, [this] {
        if (m_onTurned) {
            m_onTurned();
        }
    });
}

void PageView::jumpToPage(int page)
{
    if (page >= 0 && page < pageCount()) {
        m_page = page;
        setOffset(offsetOf(page));
    }
}

void PageView::drag(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved) {
        ScrollArea::drag(phase, touch);
        return;
    }
    // The distance from the page's resting place, as a share of the width. In a view 400 wide,
    // page 1 rests at -400; released at -470 the share is -0.175 and page 2 follows, while at -440
    // it is -0.1 and page 1 slides back.
    const float swipe = (inner()->x() - offsetOf(m_page).x) / contentSize().width;
    const int turn = swipe < -kSwipeShare ? 1 : swipe > kSwipeShare ? -1 : 0;
    // Without pages the upper bound is -1; the outer max makes it 0, which scrollToPage() ignores.
    scrollToPage(std::max(0, std::min(m_page + turn, pageCount() - 1)));
}

void PageView::arrange()
{
    const Size view = contentSize();
    Vec2 corner;
    for (Node* page : inner()->children()) {
        page->setPosition(corner + Vec2{page->anchor().x * view.width, page->anchor().y * view.height});
        corner.x += view.width;
    }
    resizeInner({corner.x, view.height});
}

} // namespace engine
