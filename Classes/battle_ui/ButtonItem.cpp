/*
 * Draws a priced menu item as three complete pictures, because the menu item swaps one for
 * another: plain, slightly enlarged while pressed, and grey when disabled. Each is put together by
 * compose, which tags the price label so that showPrice can find it again and rewrite it in all
 * three.
 */
#include "battle_ui/ButtonItem.h"

#include "battle_ui/BattleUiHelpers.h"

using namespace engine;

namespace {

constexpr int kPriceBoxTag = 4;
constexpr int kPriceLabelTag = 5;
constexpr Vec2 kIconPosition{43, 43};
constexpr Vec2 kPricePosition{43, 0};

Sprite* compose(std::string_view base, std::string_view icon, bool priceBox, int price, Color tint)
{
    auto* picture = make<Sprite>(base);
    picture->setColor(tint);
    if (!icon.empty()) {
        addImage(picture, icon, kIconPosition)->setColor(tint);
    }
    if (priceBox) {
        ImageView* box = addImage(picture, "buildbutton_box2.png", kPricePosition, 1, 1);
        box->setTag(kPriceBoxTag);
        box->setColor(tint);
    }
    // The label is made even for a negative price and merely hidden, because showPrice expects one
    // in every picture. Its order of 2 keeps it above the price box at 1.
    DigitLabel* label = addDigits(picture, std::to_string(price), kPricePosition, 0.3f);
    label->setZOrder(2);
    label->setTag(kPriceLabelTag);
    label->setColor(tint);
    label->setVisible(price >= 0);
    return picture;
}

} // namespace

ButtonItem* ButtonItem::create(std::string_view icon, bool priceBox, int price, std::string_view base)
{
    return make<ButtonItem>(icon, priceBox, price, base);
}

bool ButtonItem::init(std::string_view icon, bool priceBox, int price, std::string_view base)
{
    m_normal = compose(base, icon, priceBox, price, kWhite);
    m_selected = compose(base, icon, priceBox, price, kWhite);
    m_selected->setScale(kPressedScale);
    m_disabled = compose(base, icon, priceBox, price, kDisabledGrey);
    return true;
}

MenuItem* ButtonItem::makeMenuItem(std::function<void()> action) const
{
    return make<MenuItem>(getSpriteNormal(), getSpriteSecected(), getSpriteDisable(),
                          [action = std::move(action)](MenuItem&) { action(); });
}

void ButtonItem::showPrice(MenuItem& item, int price)
{
    // Relies on the item having no children but pictures made by compose.
    for (const Node* picture : item.children()) {
        picture->childByTag<DigitLabel>(kPriceLabelTag)->setNumber(price);
    }
}
