/*
 * Shows a price and the purchases left, both handed in through getInfocallBack(), and decides on
 * them when the player confirms. Before that call the price is 0, which confirm() treats as gold
 * being full.
 */
#include "home/CoinLayer.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "app/ConfirmId.h"
#include "app/Screen.h"

bool CoinLayer::init()
{
    initLayout("UI_Coin.ExportJson");
    bounce(find("Image_2"));
    onTap(find("Button_confirm"), [this] { confirm(); });
    onTap(find("Button_cancel"), [this] { close(); });
    return true;
}

void CoinLayer::getInfocallBack(int needDiamond, int remainCount)
{
    m_needDiamond = needDiamond;
    m_remainCount = remainCount;
    setNumber("AtlasLabel_diamond", needDiamond);
    setNumber("AtlasLabel_times", remainCount);
    for (const char* name : {"Image_diamond", "Image_times", "AtlasLabel_diamond", "AtlasLabel_times"}) {
        find(name)->setVisible(needDiamond != 0);
    }
    find("Label_full")->setVisible(needDiamond == 0);
}

void CoinLayer::confirm()
{
    constexpr int kMessageZ = 10;
    // The price is tested first: at 0 the remaining count doesn't matter. With a price of 20 and
    // none left, the player gets the other message. The popup closes in all three cases.
    if (m_needDiamond == 0) {
        showMessage(ConfirmId::GoldFull, kMessageZ);
    } else if (m_remainCount > 0) {
        ShopSystem::getInstance()->sendBuyGoldMessage();
    } else {
        showMessage(ConfirmId::NoGoldPurchasesLeft, kMessageZ);
    }
    close();
}
