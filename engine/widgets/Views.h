// The widgets that scroll: touchable, clipping, anchored at their corner. Their content lies in an inner container.
#pragma once

#include "engine/scene/Glide.h"
#include "engine/scene/ScrollLayer.h"
#include "engine/widgets/Widgets.h"

namespace engine {

class ScrollArea : public Panel {
public:
    ScrollArea();

    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    /// The node that moves. Its position is 0 or below; a vertical view starts at its top, where y is lowest.
    Node* inner() const { return m_inner; }
    /// Sets the inner container's position, clamped so that the view stays covered.
    void setOffset(Vec2 offset);
    /// To the top or left, and to the bottom or right, at an even pace; 0 seconds jumps.
    void scrollToEnd(float seconds = 0);

    /// Follows a finger that came down on this view or on a widget inside it.
    virtual void drag(TouchPhase phase, const Touch& touch);

protected:
    /// At least the view's own size. What is at the top stays there.
    void resizeInner(Size size);
    void scrollTo(Vec2 offset, float seconds);
    void animate(float dt) override;
    void onResized() override;
    /// Called when the view's size or direction has changed, or an item has gone.
    virtual void arrange();

private:
    class Inner;

    Vec2 clamped(Vec2 offset) const;

    Strong<Node> m_inner;
    Glide m_glide;
    Direction m_direction = Direction::Vertical;
};

/// Content placed freely, from the inner container's bottom left corner.
class ScrollView : public ScrollArea {
public:
    void setInnerSize(Size size) { resizeInner(size); }
    /// Use this, not addChild, for what is to scroll.
    void addContent(Node* node) { inner()->addChild(node); }
};

/// Items one after another, from the top or from the left, by their unscaled sizes, and centred across the list.
class ListView : public ScrollArea {
public:
    void addItem(Widget* item);
    void insertItem(Widget* item, std::size_t index);
    /// An index past the end does nothing. An item that removes itself from its parent leaves the list too.
    void removeItem(std::size_t index);
    void removeAllItems();
    const std::vector<Strong<Widget>>& items() const { return m_items; }
    /// Null past the end.
    Widget* item(std::size_t index) const;
    std::optional<std::size_t> indexOf(const Widget* item) const;
    void setSpacing(float spacing);
    /// Places the items anew; needed only after changing the size of one that is in the list.
    void arrange() override;

private:
    std::vector<Strong<Widget>> m_items;
    float m_spacing = 0;
};

/// Pages side by side, each as large as the view; a swipe turns one.
class PageView : public ScrollArea {
public:
    PageView();

    void addPage(Widget* page);
    int pageCount() const { return static_cast<int>(inner()->children().size()); }
    /// The page that is shown, or is being turned to.
    int currentPage() const { return m_page; }
    /// A page that does not exist is ignored.
    void scrollToPage(int page);
    void jumpToPage(int page);
    /// Called when a turn, by finger or by scrollToPage(), has come to rest.
    void setTurnHandler(std::function<void()> handler) { m_onTurned = std::move(handler); }

    void drag(TouchPhase phase, const Touch& touch) override;

protected:
    void arrange() override;

private:
    Vec2 offsetOf(int page) const { return {-page * contentSize().width, 0}; }

    std::function<void()> m_onTurned;
    int m_page = 0;
};

} // namespace engine
