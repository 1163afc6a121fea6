/*
 * Shows the price and number of extra attacks, then either sends the purchase or reports that the
 * diamonds fall short.
 */
#include "pvp/BattleTiLilayer.h"

#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"
#include "app/ConfirmId.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "pvp/SearchScene.h"

BattleTiLilayer* BattleTiLilayer::create()
{
    return engine::make<BattleTiLilayer>();
}

bool BattleTiLilayer::init()
{
    initLayout("UI_Battle_Tili.ExportJson");
    bounce(find("Image_2"));
    onTap(find("Button_confirm"), [this] { buy(); });
    onTap(find("Button_cancel"), [this] { close(); });

    const PVPHeartSystem* attacks = PVPHeartSystem::getInstance();
    // Kept from opening time, so buy() checks against the price on display.
    m_price = attacks->m_nextPrice;
    setNumber("AtlasLabel_diamond", m_price);
    setNumber("AtlasLabel_fight", attacks->m_buyCount);
    return true;
}

void BattleTiLilayer::buy()
{
    // Having exactly the price is enough. The popup closes in both cases.
    if (m_price > UserInfo::getInstance()->m_diamond) {
        showMessage(ConfirmId::NotEnoughDiamonds, SearchScene::DialogZ);
    } else {
        PVPHeartSystem::getInstance()->sendBuyPVPHeartRequest();
    }
    close();
}
