/*
 * Shows the text that belongs to a message id and carries out what its buttons mean. init stores
 * the id and value, from which messageText builds the key of the localized text. A tap goes
 * through touchButton, which closes the dialog and then runs either an action common to both
 * buttons or the one in confirm or cancel.
 */
#include "app/ConfirmLayer.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/ProtocolManager.h"
#include "app/Host.h"
#include "app/UserInfo.h"
#include "battle/scene/GameMainScene.h"
#include "engine/Services.h"
#include "home/ExePerInfoLayer.h"
#include "pvp/SearchScene.h"

using engine::format;
using engine::localized;

namespace {

/// The message has a text of its own for each value from 1 to this.
int highestWordedValue(int messageId)
{
    switch (messageId) {
    case ConfirmId::WeaponNeedsHeroLevel:
    case ConfirmId::GradeNeedsBossLevel: return 10;
    case ConfirmId::ArrowStatueTooLow:
    case ConfirmId::SoldierStatueTooLow:
    case ConfirmId::ShellStatueTooLow:
    case ConfirmId::CastleTooLow:
    case ConfirmId::CastleNeedsHeroLevel:
    case ConfirmId::TowerLimit:
    case ConfirmId::HeroLimit: return 4;
    // With 0 no value selects a text, so the site index of ConfirmSellTower stays out of the text
    // key.
    default: return 0;
    }
}

void logOutAndQuit()
{
    ProtocolManager::sharedProtocolManager()->sendExitGameMessage();
    engine::stage().quit();
}

void exitGame()
{
    // UnderAttack calls logOutAndQuit directly and so skips these two steps.
    Host::current().analyticsLogout();
    UserInfo::getInstance()->onKillProcessOrExit();
    logOutAndQuit();
}

void goHome()
{
    GoldMineSystem::getInstance()->sendGoldMineData();
    if (GameMainScene* battle = GameMainScene::m_instance) {
        battle->clearData();
    }
}

void sellDefenceTower(int siteIndex)
{
    GameMainScene* battle = GameMainScene::m_instance;
    if (!battle || siteIndex < 0) {
        return;
    }
    // The delete message is given only the key, so the site index is kept in m_towerToDelete
    // before sending. An empty key sends nothing.
    if (const std::string key = battle->getTowerKey(siteIndex); !key.empty()) {
        PVPSystem::getInstance()->m_towerToDelete = siteIndex;
        PVPSystem::getInstance()->sendDeleteTowerMessage(key);
    }
}

} // namespace

bool ConfirmLayer::init(int messageId, int value)
{
    m_messageId = messageId;
    m_value = value;
    initLayout("UI_Confirm.ExportJson");
    setText("Label", messageText());
    bounce(find("Image_box"));
    onTap(find("Button_comfirm"), UiSound::Click, [this] { touchButton(true); });
    onTap(find("Button_cancel"), UiSound::Close, [this] { touchButton(false); });
    return true;
}

std::string ConfirmLayer::messageText() const
{
    // The number shown here comes from LoginSystem and stands between two halves of text; m_value
    // plays no part.
    if (m_messageId == ConfirmId::UnderAttack) {
        return format("%s%d%s", localized("confirm_67_0").c_str(), LoginSystem::getInstance()->m_attackWait,
                      localized("confirm_67_1").c_str());
    }
    // CastleTooLow with value 3 reads "confirm_46_3"; with 5 it is past the limit of 4 and falls
    // back to "confirm_46".
    if (m_value > 0 && m_value <= highestWordedValue(m_messageId)) {
        return localized(format("confirm_%d_%d", m_messageId, m_value));
    }
    return localized(format("confirm_%d", m_messageId));
}

void ConfirmLayer::touchButton(bool confirmed)
{
    if (m_messageId < 1 || m_messageId > ConfirmId::Last) {
        return;
    }
    // Closed first, and by itself rather than by tag: the action may open the next dialog, and another may lie beneath.
    close();
    switch (m_messageId) {
    // These three ids ignore which button was tapped, so they must be handled before the split
    // into confirm and cancel.
    case ConfirmId::NoEnergy: goHome(); break;
    case ConfirmId::UnderAttack: logOutAndQuit(); break;
    case ConfirmId::StoreLoginFailed: exitGame(); break;
    default: confirmed ? confirm() : cancel();
    }
}

void ConfirmLayer::confirm()
{
    switch (m_messageId) {
    case ConfirmId::ExitGame: exitGame(); break;
    case ConfirmId::RequestFailed: ProtocolManager::sharedProtocolManager()->onReSendMessage(); break;
    case ConfirmId::ConfirmSellTower: sellDefenceTower(m_value); break;
    case ConfirmId::ConfirmRename:
        // The rename popup holds the typed name, so without it there is nothing to send.
        if (auto* rename = findPopup<ExePerInfoLayer>(PopupTag::Rename)) {
            rename->sendName();
        }
        break;
    case ConfirmId::SearchEndsShield:
        if (auto* search = runningSceneAs<SearchScene>()) {
            search->onSearchButton();
        }
        break;
    default: break;
    }
}

void ConfirmLayer::cancel()
{
    // For the other ids that get here, cancelling has no effect beyond the closing already done.
    if (m_messageId == ConfirmId::RequestFailed) {
        engine::stage().quit();
    }
}
