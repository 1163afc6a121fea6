/*
 * Runs the login popup, where one button logs in as a guest, one opens the registration popup and
 * one logs in with the typed account. Both logins end in sendLogin, which adds the channel id from
 * UserInfo. The text fields hold the account and password; setLoginInfo fills them from the stored
 * values when the popup opens, and RegisterLayer calls it after a registration.
 */
#include "app/LoginLayer.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "app/RegisterLayer.h"
#include "app/SettingsKey.h"
#include "app/UserInfo.h"
#include "engine/Services.h"

namespace {

constexpr int PopupZ = 4;

void sendLogin(const std::string& account, const std::string& password, int kind)
{
    LoginSystem::getInstance()->onSendLoginClientRequest(UserInfo::getInstance()->m_channelId, account, password, kind);
}

} // namespace

bool LoginLayer::init()
{
    initForm("UI_Login.ExportJson");
    // A guest login sends both strings empty, so only the kind marks it as one.
    onTap(find("Button_login1"), UiSound::Click, [] { sendLogin("", "", LoginKind::Guest); });
    onTap(find("Button_zhuce"), UiSound::Click, [] { openPopup(RegisterLayer::create(), PopupTag::Register, PopupZ); });
    onTap(find("Button_login"), UiSound::Click, [this] { logIn(); });

    if (const std::string remembered = engine::settings().getString(SettingsKey::Account); !remembered.empty()) {
        setLoginInfo(remembered, engine::secrets().get(SettingsKey::Password));
        setOffered(find("Button_login1"), false);
        find("Button_zhuce")->setPosition({-174, -150});
    }
    playSound(UiSound::LoginPopup);
    return true;
}

void LoginLayer::setLoginInfo(const std::string& account, const std::string& password)
{
    setText("TextField_username", account);
    setText("TextField_password", password);
}

void LoginLayer::logIn()
{
    // A refusal is the id of a message: it is shown and no request is sent.
    if (const auto message = refusal()) {
        showMessage(*message, PopupZ);
        return;
    }
    sendLogin(account(), password(), LoginKind::Account);
}
