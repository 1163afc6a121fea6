/*
 * Shows what ending the current search countdown costs, and sends the request on confirmation.
 */
#include "pvp/BuySearchTimeLayer.h"

#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/UserInfo.h"

BuySearchTimeLayer* BuySearchTimeLayer::create()
{
    return engine::make<BuySearchTimeLayer>();
}

bool BuySearchTimeLayer::init()
{
    initLayout("UI_BuySearchTime.ExportJson");
    bounce(find("Image_box"));
    // Worked out once from the countdown at opening; the figure does not fall while the popup
    // stays open.
    setNumber("AtlasLabel_num", UpGradeSystem::speedUpPrice(UserInfo::getInstance()->m_pvpCountdown));
    onTap(find("Button_comfirm"), [this] {
        UpGradeSystem::getInstance()->sendUpgradeBuyDiamondRequest(SpeedUpType::SearchWait, "");
        close();
    });
    onTap(find("Button_cancel"), [this] { close(); });
    return true;
}
