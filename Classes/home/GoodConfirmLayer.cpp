/*
 * Shows a price and sends the purchase once it is confirmed. isCoin picks the icon and the request
 * alike, so it has to agree with the kind of id passed in.
 */
#include "home/GoodConfirmLayer.h"

#include "ProtocolSystem/ShopSystem/ShopSystem.h"

bool GoodConfirmLayer::init(bool isCoin, int id, int price)
{
    initLayout("UI_Shop_2.ExportJson");
    bounce(find("Image_box"));
    setNumber("AtlasLabel_15", price);
    find("Image_coin")->setVisible(isCoin);
    find("Image_diamond")->setVisible(!isCoin);

    onTap(find("Button_close"), [this] { close(); });
    onTap(find("Button_comfirm"), [this, isCoin, id] {
        if (isCoin) {
            ShopSystem::getInstance()->sendBuyItemMessage(id);
        } else {
            ShopSystem::getInstance()->sendDiamondStoreBuyRequest(id);
        }
        close();
    });
    return true;
}
