/*
 * Checks the registration form, sends the new account to the login server, copies it into the
 * login popup if that is open, and closes.
 */
#include "app/RegisterLayer.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "app/LoginLayer.h"

bool RegisterLayer::init()
{
    initForm("UI_LoginNew.ExportJson");
    onTap(find("Button_confirm"), [this] { registerAccount(); });
    onTap(find("Button_cancel"), [this] { close(); });
    return true;
}

void RegisterLayer::registerAccount()
{
    // The repeated password goes into the check; a refusal keeps the popup open and sends nothing.
    if (const auto message = refusal(fieldText("TextField_password1"))) {
        showMessage(*message, 5);
        return;
    }
    LoginSystem::getInstance()->sendRegisterRequest(account(), password());
    if (auto* login = findPopup<LoginLayer>(PopupTag::Login)) {
        // The login form is filled at once, without waiting for the server's reply.
        login->setLoginInfo(account(), password());
    }
    close();
}
