/*
 * Looks up each login's identity in the store under the data folder, so that entry i answers for
 * login i; a std::runtime_error discards the partial result.
 */
#include "StoredAccounts.h"

#include "server/store/Store.h"

#include <stdexcept>

std::optional<std::vector<bool>> storedAccounts(const std::string& dataFolder, const LoginCrowd& logins)
try {
    server::Store store(dataFolder);
    std::vector<bool> stored;
    stored.reserve(static_cast<std::size_t>(logins.size()));
    for (int i = 0; i < logins.size(); ++i) {
        stored.push_back(store.findAccount(server::AccountKind::AppStore, logins.identity(i)).has_value());
    }
    return stored;
} catch (const std::runtime_error&) {
    return std::nullopt;
}
