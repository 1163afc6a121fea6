/*
 * Bounces the word once, then only hides it; the node keeps its parent.
 */
#include "app/BuySuccess.h"

#include "app/WidgetHelpers.h"
#include "engine/scene/Sprite.h"

bool BuySuccess::init()
{
    loadInterfaceSheets();
    auto* word = engine::make<engine::Sprite>("shop_words.png");
    addChild(word);
    bounce(word);
    after(0.4f, [this] { setVisible(false); });
    return true;
}
