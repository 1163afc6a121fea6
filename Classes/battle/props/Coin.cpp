/*
 * Shows a picture that floats up and fades, then hands the coin's amount to the HUD and removes
 * the coin from the scene. The payment sits in the callback that ends the sequence, so nothing is
 * credited at creation.
 */
#include "battle/props/Coin.h"

#include "app/WidgetHelpers.h"
#include "battle/props/Looks.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/GameUI.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Coin* Coin::create(int kind, int amount)
{
    return make<Coin>(kind, amount);
}

bool Coin::init(int kind, int amount)
{
    m_coinKind = kind;
    m_coinAmount = amount;
    loadInterfaceSheets();
    auto* picture = make<Sprite>(kind == kBattleGold ? "icon_wood.png" : "");
    picture->setScale(0.4f);
    addChild(picture);
    picture->run(act::sequence(floatAway(0.2f), act::call([this] { disappearCallBack(); })));
    return true;
}

void Coin::disappearCallBack()
{
    // A coin of another kind leaves without paying.
    if (m_coinKind == kBattleGold) {
        battle().m_gameUI->setCoinChange(m_coinAmount);
    }
    registry().removeObjectFromScene(this);
}
