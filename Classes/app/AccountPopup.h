#pragma once

#include "app/Popup.h"

#include <optional>
#include <string>

/// What the login and the registration popup share: the window with its account and password fields.
class AccountPopup : public Popup {
protected:
    void initForm(std::string_view layoutFile);

    std::string account() const { return fieldText("TextField_username"); }
    std::string password() const { return fieldText("TextField_password"); }
    std::string fieldText(std::string_view name) const { return find<engine::TextWidget>(name)->text(); }

    /// The ConfirmId of what is wrong with the form, or nothing. `repetition` is that of a new password.
    std::optional<int> refusal(const std::optional<std::string>& repetition = {}) const;
};
