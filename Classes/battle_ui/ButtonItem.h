// Builds the three pictures of a site menu's priced item: normal, pressed and disabled.
#pragma once

#include "engine/Engine.h"

#include <string_view>

class ButtonItem : public engine::Node {
public:
    static constexpr const char* kBox = "buildbutton_box1.png";
    static constexpr float kPressedScale = 1.1f;

    /// `icon` may be empty when `base` is a picture of its own. A negative price is not shown.
    static ButtonItem* create(std::string_view icon, bool priceBox, int price, std::string_view base = kBox);
    bool init(std::string_view icon, bool priceBox, int price, std::string_view base);

    engine::Sprite* getSpriteNormal() const { return m_normal; }
    engine::Sprite* getSpriteSecected() const { return m_selected; }
    engine::Sprite* getSpriteDisable() const { return m_disabled; }

    /// A menu item made of the three pictures.
    engine::MenuItem* makeMenuItem(std::function<void()> action) const;
    /// Writes another price on all the pictures of such an item.
    static void showPrice(engine::MenuItem& item, int price);

private:
    engine::Strong<engine::Sprite> m_normal;
    engine::Strong<engine::Sprite> m_selected;
    engine::Strong<engine::Sprite> m_disabled;
};
