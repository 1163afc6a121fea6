#include "engine/scene/Menu.h"

namespace engine {

bool MenuItem::init(Node* normal, Node* pressed, Node* disabled, Callback callback)
{
    m_callback = std::move(callback);
    setAnchor({0.5f, 0.5f});
    setLooks(normal, pressed, disabled);
    return normal != nullptr;
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    showLook();
}

void MenuItem::setLooks(Node* normal, Node* pressed, Node* disabled)
{
    for (Node* look : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        removeChild(look);
    }
    m_normal = normal;
    m_pressed = pressed;
    m_disabled = disabled;
    setContentSize(normal ? normal->contentSize() : Size{});
    for (Node* look : {normal, pressed, disabled}) {
        if (look) {
            look->setAnchor({0.5f, 0.5f});
            look->setPosition(localBounds().center());
            addChild(look, -1);
        }
    }
    showLook();
}

bool MenuItem::claimsTouchAt(Vec2 point) const
{
    const auto* menu = dynamic_cast<const Menu*>(parent());
    return m_enabled && (!menu || menu->isEnabled()) && containsWorldPoint(point);
}

void MenuItem::onTouch(TouchPhase phase, const Touch& touch)
{
    const bool onItem = isShown() && claimsTouchAt(touch.position);
    m_held = onItem && (phase == TouchPhase::Began || phase == TouchPhase::Moved);
    showLook();
    if (onItem && phase == TouchPhase::Ended && m_callback) {
        m_callback(*this);
    }
}

void MenuItem::showLook()
{
    const Node* wanted = !m_enabled ? m_disabled : m_held ? m_pressed : m_normal;
    for (Node* look : {m_normal.get(), m_pressed.get(), m_disabled.get()}) {
        if (look) {
            look->setVisible(look == (wanted ? wanted : m_normal.get()));
        }
    }
}

} // namespace engine
