#pragma once

#include "app/AccountPopup.h"

/// Creates a new account. It opens above the login popup.
class RegisterLayer : public AccountPopup {
public:
    static RegisterLayer* create() { return engine::make<RegisterLayer>(); }
    bool init();

private:
    void registerAccount();
};
