/*
 * Opens the account form with a short scaling bounce and checks its fields, stopping at the first
 * fault.
 */
#include "app/AccountPopup.h"

#include "app/Global.h"

using namespace engine;

void AccountPopup::initForm(std::string_view layoutFile)
{
    initLayout(layoutFile);
    find("Image_1")->run(act::sequence(act::scaleTo(0.1f, 1.1f, 0.95f), act::scaleTo(0.1f, 1, 0.85f)));
}

std::optional<int> AccountPopup::refusal(const std::optional<std::string>& repetition) const
{
    if (account().empty()) {
        return ConfirmId::AccountEmpty;
    }
    if (password().empty()) {
        return ConfirmId::PasswordEmpty;
    }
    // Skipped when no repetition is passed. The password is known to be filled here, so an empty
    // repetition also lands in this branch.
    if (repetition && *repetition != password()) {
        return repetition->empty() ? ConfirmId::RepeatedPasswordEmpty : ConfirmId::PasswordsDiffer;
    }
    const bool validAccount = Global::IsValidEmail(account()) || Global::IsVaildMPhone(account());
    if (!validAccount || !Global::IsVaildPassword(password())) {
        return ConfirmId::AccountMalformed;
    }
    return std::nullopt;
}
