/*
 * Builds the pause menu from its layout and connects three buttons. Resume removes the layer and
 * lifts the pause, replay requests the use of a heart before clearing the battle, and menu clears
 * the battle and then asks for the gold mine data.
 */
#include "battle_ui/OptionLayer.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "app/SoundId.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "battle_ui/BattleUiHelpers.h"

using namespace engine;

namespace {

void restart()
{
    if (refuseReplayForStamina()) {
        return;
    }
    HeartSystem::getInstance()->sendUseHeartRequest(false);
    // Stamina is read again after the request; at zero, nothing here clears the battle or closes
    // the menu.
    if (UserInfo::getInstance()->m_stamina > 0) {
        clearBattle();
    }
}

void goHome()
{
    // Clearing the battle also lifts the pause.
    clearBattle();
    GoldMineSystem::getInstance()->sendGoldMineData();
}

} // namespace

OptionLayer* OptionLayer::create()
{
    return make<OptionLayer>();
}

bool OptionLayer::init()
{
    m_uiLayer = addLayout(this, "UI_Pause.ExportJson");
    m_uiLayer->find("Image_option")->run(act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.1f, 1.1f)));
    onTap(m_uiLayer->find("Button_resume"), UiSound::Click, [this] {
        removeFromParent();
        battle().setPaused(false);
    });
    onTap(m_uiLayer->find("Button_replay"), UiSound::Click, restart);
    onTap(m_uiLayer->find("Button_menu"), UiSound::Click, goHome);
    return true;
}
