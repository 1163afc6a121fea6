#include "engine/scene/Node.h"

#include "engine/Services.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kDimmed{135, 135, 135};

/// Numbers insertions and requests for updates, so that both keep their order.
std::uint64_t nextTicket()
{
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Node::Node() = default;

Node::~Node()
{
    for (Node* child : m_children) {
        child->m_parent = nullptr;
    }
}

void Node::setScale(float scaleX, float scaleY)
{
    m_scale = {scaleX, scaleY};
    m_transformStale = true;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    m_transformStale = true;
}

void Node::setAnchor(Vec2 anchor)
{
    m_anchor = anchor;
    m_transformStale = true;
}

void Node::setContentSize(Size size)
{
    if (size != m_size) {
        m_size = size;
        m_transformStale = true;
        onResized();
    }
}

const Transform& Node::transform() const
{
    if (m_transformStale) {
        const Vec2 pivot = localBounds().corner() + Vec2{m_anchor.x * m_size.width, m_anchor.y * m_size.height};
        m_transform = Transform::of(m_placedByCorner ? m_position + pivot : m_position, m_rotation, m_scale);
        m_transform.shift = m_transform.apply(-pivot);
        m_transformStale = false;
    }
    return m_transform;
}

Transform Node::worldTransform() const
{
    return m_parent ? m_parent->worldTransform() * transform() : transform();
}

bool Node::isShown() const
{
    return m_visible && !m_suppressed && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity)
{
    m_color.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::addChild(Node* child)
{
    if (!child) {
        return;
    }
    child->detach();
    child->m_parent = this;
    child->m_arrival = nextTicket();
    m_children.emplace_back(child);
    m_drawOrder.push_back(child);
    m_orderStale = true;
    if (m_running) {
        child->enter();
    }
}

void Node::addChild(Node* child, int z)
{
    if (child) {
        addChild(child, z, child->m_tag);
    }
}

void Node::addChild(Node* child, int z, int tag)
{
    if (child) {
        child->m_z = z;
        child->m_tag = tag;
        addChild(child);
    }
}

void Node::removeChild(Node* child)
{
    if (child && child->m_parent == this) {
        child->removeFromParent();
    }
}

void Node::removeChildByTag(int tag)
{
    removeChild(childByTag(tag));
}

void Node::removeAllChildren()
{
    while (!m_children.empty()) {
        m_children.back()->removeFromParent();
    }
}

void Node::removeFromParent()
{
    if (m_parent) {
        detach();
        cleanUp();
    }
}

void Node::detach()
{
    leave();
    if (Node* parent = std::exchange(m_parent, nullptr)) {
        std::erase(parent->m_drawOrder, this);
        std::erase(parent->m_children, this);
        parent->onChildRemoved(*this);
    }
}

void Node::setZOrder(int z)
{
    if (z != m_z && m_parent) {
        m_parent->m_orderStale = true;
    }
    m_z = z;
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find(m_children, tag, [](const Node* child) { return child->m_tag; });
    return tag == kNoTag || found == m_children.end() ? nullptr : found->get();
}

Node* Node::findByName(std::string_view name)
{
    if (m_name == name) {
        return this;
    }
    for (Node* child : m_children) {
        if (Node* found = child->findByName(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::startUpdates()
{
    if (!wantsUpdates()) {
        m_updateTicket = nextTicket();
        if (m_running) {
            stage().listForUpdate(*this);
        }
    }
}

void Node::update(float) {}

void Node::run(Action action, int tag)
{
    m_actions.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), tag}));
    if (m_running) {
        stage().listAsBusy(*this);
    }
}

void Node::after(float seconds, std::function<void()> callback, int tag)
{
    run(act::sequence(act::delay(seconds), act::call(std::move(callback))), tag);
}

// A stopped action is only marked, since it may be the one that is running; stepActions() drops it.
void Node::stopActions(int tag)
{
    for (const auto& running : m_actions) {
        running->stopped |= running->tag == tag;
    }
}

void Node::stopAllActions()
{
    for (const auto& running : m_actions) {
        running->stopped = true;
    }
}

bool Node::hasAction(int tag) const
{
    return std::ranges::any_of(m_actions,
                               [tag](const auto& running) { return !running->stopped && running->tag == tag; });
}

bool Node::hasActions() const
{
    return std::ranges::any_of(m_actions, [](const auto& running) { return !running->stopped; });
}

void Node::setTouchHandler(TouchHandler handler)
{
    m_touchHandler = std::make_shared<const TouchHandler>(std::move(handler));
    if (m_running) {
        stage().touches().addListener(*this);
    }
}

void Node::setMultiTouchHandler(MultiTouchHandler handler)
{
    m_multiTouchHandler = std::make_shared<const MultiTouchHandler>(std::move(handler));
    if (m_running) {
        stage().touches().addListener(*this);
    }
}

void Node::removeTouchHandlers()
{
    m_touchHandler.reset();
    m_multiTouchHandler.reset();
}

void Node::draw(Canvas&, const Transform&, Color) {}

void Node::animate(float) {}

void Node::setAnimating(bool animating)
{
    m_animating = animating;
    if (animating && m_running) {
        stage().listAsBusy(*this);
    }
}

void Node::onChildRemoved(Node&) {}

void Node::enter()
{
    if (std::exchange(m_running, true)) {
        return;
    }
    if (wantsUpdates()) {
        stage().listForUpdate(*this);
    }
    if (isBusy()) {
        stage().listAsBusy(*this);
    }
    if (m_touchHandler || m_multiTouchHandler) {
        stage().touches().addListener(*this);
    }
    onEnter();
    // A copy, since a child may add or remove its siblings as it enters.
    for (Node* child : std::vector(m_drawOrder)) {
        if (m_running && child->m_parent == this) {
            child->enter();
        }
    }
}

void Node::leave()
{
    if (!std::exchange(m_running, false)) {
        return;
    }
    for (Node* child : std::vector(m_drawOrder)) {
        child->leave();
    }
    onLeave();
}

void Node::cleanUp()
{
    stopAllActions();
    if (!m_listedAsBusy) {
        m_actions.clear();
    }
    for (Node* child : m_children) {
        child->cleanUp();
    }
}

void Node::stepActions(float dt)
{
    // By index and only up to the present count: call-backs add actions, which begin in the next frame.
    for (std::size_t index = 0, count = m_actions.size(); index < count && m_running; ++index) {
        RunningAction& running = *m_actions[index];
        if (running.stopped) {
            continue;
        }
        if (!std::exchange(running.started, true)) {
            running.action->start(*this);
        }
        if (running.action->advance(*this, dt, running.stopped)) {
            running.stopped = true;
        }
    }
}

void Node::render(Canvas& canvas, const Transform& parentToScreen, Color inherited)
{
    if (!m_visible || m_suppressed || m_color.a == 0) {
        return;
    }
    const Transform toScreen = parentToScreen * transform();
    if (m_dimmed) {
        inherited = {kDimmed.r, kDimmed.g, kDimmed.b, inherited.a};
    }
    const Color tint = inherited * m_color;
    inherited.a = tint.a;

    if (m_clips) {
        canvas.pushClip(toScreen.apply(localBounds()));
    }
    const auto& order = drawOrder();
    auto child = order.begin();
    for (; child != order.end() && (*child)->m_z < 0; ++child) {
        (*child)->render(canvas, toScreen, inherited);
    }
    draw(canvas, toScreen, tint);
    for (; child != order.end(); ++child) {
        (*child)->render(canvas, toScreen, inherited);
    }
    if (m_clips) {
        canvas.popClip();
    }
}

const std::vector<Node*>& Node::drawOrder()
{
    if (std::exchange(m_orderStale, false)) {
        // Insertion sort: from one frame to the next the order hardly changes.
        const auto below = [](const Node* one, const Node* other) {
            return std::pair(one->m_z, one->m_arrival) < std::pair(other->m_z, other->m_arrival);
        };
        for (auto next = m_drawOrder.begin(); next != m_drawOrder.end(); ++next) {
            if (next != m_drawOrder.begin() && below(*next, *(next - 1))) {
                std::rotate(std::upper_bound(m_drawOrder.begin(), next, *next, below), next, next + 1);
            }
        }
    }
    return m_drawOrder;
}

} // namespace engine
