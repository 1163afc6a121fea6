// Buttons made in code from up to three nodes, and the node that groups them.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its centre, and as large as its normal look. It works in any parent, not only in a Menu.
class MenuItem : public Control {
public:
    using Callback = std::function<void(MenuItem& item)>;

    /// The looks become children, centred in the item. `pressed` and `disabled` may be null.
    /// `callback` runs when a touch that began on the item ends on it.
    bool init(Node* normal, Node* pressed, Node* disabled, Callback callback);

    bool isEnabled() const { return m_enabled; }
    /// A disabled item takes no touch and is drawn with its third look.
    void setEnabled(bool enabled);
    /// Replaces all three looks.
    void setLooks(Node* normal, Node* pressed, Node* disabled);

    bool claimsTouchAt(Vec2 point) const override;
    void onTouch(TouchPhase phase, const Touch& touch) override;

private:
    void showLook();

    Strong<Node> m_normal;
    Strong<Node> m_pressed;
    Strong<Node> m_disabled;
    Callback m_callback;
    bool m_enabled = true;
    bool m_held = false;
};

/// Its items are its children, placed from its position, which is (0, 0) at first.
class Menu : public Node {
public:
    bool isEnabled() const { return m_enabled; }
    /// The items of a disabled menu keep their looks and take no touch.
    void setEnabled(bool enabled) { m_enabled = enabled; }

private:
    bool m_enabled = true;
};

} // namespace engine
