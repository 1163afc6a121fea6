/*
 * Shows the price of a refill and the purchases left, and on confirming closes the dialog and
 * sends either the purchase request or a message that says why not. The price is read once in
 * init, so the figure shown is the one that buy compares with the diamonds.
 */
#include "campaign/TiLilayer.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "app/ConfirmId.h"
#include "app/Screen.h"
#include "app/UserInfo.h"

TiLilayer* TiLilayer::create()
{
    return engine::make<TiLilayer>();
}

bool TiLilayer::init()
{
    initLayout("UI_Tlili.ExportJson");
    bounce(find("Image_2"));
    m_price = HeartSystem::getInstance()->refillPrice();
    setNumber("AtlasLabel_diamond", m_price);
    setNumber("AtlasLabel_times", HeartSystem::getInstance()->m_remainBuyTime);
    onTap(find("Button_cancel"), [this] { close(); });
    onTap(find("Button_confirm"), [this] {
        close();
        buy();
    });
    return true;
}

void TiLilayer::buy() const
{
    // Diamonds equal to the price are enough. A player short of both diamonds and purchases is
    // told of the diamonds.
    if (UserInfo::getInstance()->m_diamond < m_price) {
        showMessage(ConfirmId::NotEnoughDiamonds);
    } else if (HeartSystem::getInstance()->m_remainBuyTime < 1) {
        showMessage(ConfirmId::NoPurchasesLeft);
    } else {
        HeartSystem::getInstance()->sendBuyHeartRequest();
    }
}
