/*
 * Shows a popup to which the caller adds reward rows one at a time. addListViewItem builds a box,
 * draws on it by reward type and inserts it at the given index. Experience gets a composed
 * picture, while the types known to iconOf get one icon with the count over its lower part.
 */
#include "home/AwardLayer.h"

#include "app/RewardType.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

ImageView* addImage(Widget* row, std::string_view picture, float scale = 1, Vec2 position = {})
{
    auto* image = make<ImageView>(picture);
    image->setScale(scale);
    image->setPosition(position);
    row->addChild(image);
    return image;
}

DigitLabel* addCount(Widget* row, int count, Vec2 position)
{
    DigitLabel* label = makeDigitLabel(format(":%d", count), 0.4f);
    label->setPosition(position);
    row->addChild(label);
    return label;
}

const char* iconOf(int type)
{
    switch (type) {
    case RewardType::Gold: return "icon_coin.png";
    case RewardType::Honour: return "icon_honor.png";
    case RewardType::Diamonds: return "icon_diamond.png";
    case RewardType::Stamina: return "icon_tili.png";
    // Null tells addListViewItem to leave the box bare for a type that has no icon.
    default: return nullptr;
    }
}

} // namespace

bool AwardLayer::init()
{
    initLayout("UI_ExchangeAward.ExportJson");
    bounce(find("Image_box"));
    onTap(find("Button_comfirm"), [this] { close(); });
    return true;
}

void AwardLayer::addListViewItem(int type, int count, int index)
{
    auto* row = make<ImageView>("game_box_100.png");
    if (type == RewardType::Experience) {
        // The picture's right edge and the count's left edge meet here, so the pair stays joined
        // however long the number is.
        const Vec2 between{-5, -30};
        addImage(row, "atlas_box4.png", 0.9f);
        addImage(row, "hero_head_1.png", 0.7f, {0, 5});
        addImage(row, "atlas_exp.png", 0.5f, between)->setAnchor({1, 0.5f});
        addCount(row, count, between)->setAnchor({0, 0.5f});
    } else if (const char* icon = iconOf(type)) {
        addImage(row, icon);
        addCount(row, count, {0, -30});
    }
    find<ListView>("ListView")->insertItem(row, static_cast<std::size_t>(index));
}
