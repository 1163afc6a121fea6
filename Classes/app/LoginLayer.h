#pragma once

#include "app/AccountPopup.h"

/// The guest and account login of the channels that do not sign in through the app store.
class LoginLayer : public AccountPopup {
public:
    static LoginLayer* create() { return engine::make<LoginLayer>(); }
    bool init();

    void setLoginInfo(const std::string& account, const std::string& password);

private:
    void logIn();
};
