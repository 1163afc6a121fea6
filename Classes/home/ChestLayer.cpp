/*
 * Lays out one picture for each entry of ShopSystem's item box map, so the map has to be filled
 * before the layer is created.
 */
#include "home/ChestLayer.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

// Full rows centre on x 640. Other counts wrap after four, so index 5 lands at (580, 420).
Vec2 itemPosition(int count, int index)
{
    constexpr int kStep = 120;
    switch (count) {
    case 3: return {520 + kStep * index, 360};
    case 5: return {400 + kStep * index, 360};
    default: return {460 + kStep * (index % 4), 300 + kStep * (index / 4)};
    }
}

} // namespace

bool ChestLayer::init(int count)
{
    initLayout("UI_Shop_Gift.ExportJson");
    onTap(find("Button_confirm"), [this] { close(); });
    for (const auto& [index, box] : ShopSystem::getInstance()->m_itemBoxMap) {
        auto* item = make<ImageView>(format("item%d.png", box.itemId));
        item->setPosition(itemPosition(count, index));
        addChild(item);
    }
    return true;
}
