// A node of the scene graph: it has a place, owns its children, and can run actions, updates and touch handlers.
// Those three may be asked for at any time, also in init, and work only while the node is in the running scene.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Control;

inline constexpr int kNoTag = std::numeric_limits<int>::min();

class Node : public Object {
public:
    Node();
    ~Node() override;

    // Place

    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    void setPosition(Vec2 position)
    {
        m_position = position;
        m_transformStale = true;
    }
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }

    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, m_scale.y); }
    void setScaleY(float scale) { setScale(m_scale.x, scale); }

    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);

    /// The point of the node's box, from (0, 0) to (1, 1), that stands at its position and that it scales about.
    /// (0, 0) for a plain node, the centre for sprites and most widgets.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);

    /// The unscaled size of the box. Setting a sprite's does not stretch its picture.
    Size contentSize() const { return m_size; }
    void setContentSize(Size size);

    /// The box in the space of the node's children. It starts at (0, 0), but a widget's lies around its anchor.
    virtual Rect localBounds() const { return {{}, m_size}; }
    /// The box in the parent's space.
    Rect boundingBox() const { return transform().apply(localBounds()); }
    /// From the space of the node's children to the screen, and back.
    Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().unapply(world); }
    bool containsWorldPoint(Vec2 world) const { return localBounds().contains(toLocal(world)); }
    const Transform& transform() const;
    Transform worldTransform() const;

    // Looks

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all above it are visible (and, if widgets, enabled).
    bool isShown() const;
    /// From 0 to 255. It multiplies down to the children.
    int opacity() const { return m_color.a; }
    void setOpacity(int opacity);
    /// Tints the node's own picture, text or parts; not its children. The colour's alpha is not used.
    Color color() const { return {m_color.r, m_color.g, m_color.b}; }
    void setColor(Color color) { m_color = {color.r, color.g, color.b, m_color.a}; }

    // Family

    Node* parent() const { return m_parent; }
    /// In the order of insertion. Copy the list before removing children in a loop over it.
    const std::vector<Strong<Node>>& children() const { return m_children; }
    /// Without `z` or `tag` the child keeps its own. A child that has a parent leaves it first; null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    /// Removal cleans up: it stops the actions of the whole subtree. An absent child or tag does nothing.
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent();
    /// Leaves the parent without clean-up: the actions go on when the node is added again.
    void detach();

    int zOrder() const { return m_z; }
    void setZOrder(int z);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// The first direct child with the tag, or null.
    Node* childByTag(int tag) const;
    /// The same; also null when that child is no T.
    template <class T>
    T* childByTag(int tag) const
    {
        return dynamic_cast<T*>(childByTag(tag));
    }
    /// This node or its first descendant with the name, hidden ones included; or null.
    Node* findByName(std::string_view name);

    // Time

    bool isRunning() const { return m_running; }
    /// Asks for update() every frame. Nodes are updated in the order in which they asked.
    void startUpdates();
    void stopUpdates() { m_updateTicket = 0; }
    bool wantsUpdates() const { return m_updateTicket != 0; }
    virtual void update(float dt);

    /// Starts an action; the tag serves to stop it or ask for it.
    void run(Action action, int tag = kNoTag);
    /// Short for an action that waits and then calls.
    void after(float seconds, std::function<void()> callback, int tag = kNoTag);
    void stopActions(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    bool hasActions() const;

    // Touch. A node has one handler of each sort; hiding the node does not silence them.

    void setTouchHandler(TouchHandler handler);
    void setMultiTouchHandler(MultiTouchHandler handler);
    void removeTouchHandlers();

protected:
    /// The node has joined the running scene; its children follow. An override need not call its base.
    virtual void onEnter() {}
    /// The node has left the running scene, after its children.
    virtual void onLeave() {}

    /// Draws the node itself, in the space of its children.
    virtual void draw(Canvas& canvas, const Transform& toScreen, Color tint);
    /// For nodes that move by themselves: after setAnimating(true) it is called every frame, along with the actions.
    virtual void animate(float dt);
    void setAnimating(bool animating);
    virtual void onResized() {}
    virtual void onChildRemoved(Node& child);
    virtual Control* asControl() { return nullptr; }

    /// Layers stand with their corner at their position, and use the anchor only to scale and turn.
    bool m_placedByCorner = false;
    /// Children are drawn, and take touches, only inside the box.
    bool m_clips = false;
    /// A widget's own states, kept here because drawing and touch dispatch read them for every node.
    bool m_suppressed = false;
    bool m_dimmed = false;

private:
    friend class Stage;
    friend class TouchDispatcher;

    struct RunningAction {
        Action action;
        int tag;
        bool started = false;
        bool stopped = false;
    };

    void enter();
    void leave();
    void cleanUp();
    void stepActions(float dt);
    bool isBusy() const { return m_animating || !m_actions.empty(); }
    void render(Canvas& canvas, const Transform& parentToScreen, Color inherited);
    const std::vector<Node*>& drawOrder();

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_anchor;
    Size m_size;
    float m_rotation = 0;
    Color m_color;
    mutable Transform m_transform;

    Node* m_parent = nullptr;
    std::vector<Strong<Node>> m_children;
    std::vector<Node*> m_drawOrder;
    std::string m_name;
    int m_z = 0;
    int m_tag = kNoTag;
    std::uint64_t m_arrival = 0;

    std::vector<std::unique_ptr<RunningAction>> m_actions;
    std::uint64_t m_updateTicket = 0;
    std::shared_ptr<const TouchHandler> m_touchHandler;
    std::shared_ptr<const MultiTouchHandler> m_multiTouchHandler;

    mutable bool m_transformStale = true;
    bool m_orderStale = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_animating = false;
    bool m_listedForUpdate = false;
    bool m_listedAsBusy = false;
};

/// A node of the interface group: widgets, menu items and modal layers. The topmost one that claims a touch gets it
/// alone, and follows one finger at a time.
class Control : public Node {
public:
    /// Whether a touch at that screen point is this control's.
    virtual bool claimsTouchAt(Vec2 point) const = 0;
    virtual void onTouch(TouchPhase phase, const Touch& touch) = 0;

protected:
    Control* asControl() override { return this; }
};

} // namespace engine
