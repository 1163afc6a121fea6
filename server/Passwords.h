// Password hashes and checks for the login requests, which may be worked out before the request is handled. Each takes
// tens of milliseconds and 64 MiB, so the HTTP layer does them outside the store's lock and hands the results in.
#pragma once

#include "server/Secrets.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// One hash or check that a login needs.
struct PasswordTask {
    std::string password;
    /// The stored hash to check the password against; none to hash the password for a new account.
    std::optional<std::string> storedHash;
};

/// What has been worked out for one request.
struct PasswordResults {
    std::optional<std::string> newHash;
    /// By stored hash: whether the password matched it.
    std::map<std::string, bool, std::less<>> checks;

    /// Thread-safe: uses nothing but its arguments. Throws NoHashMemory, and then has found out nothing.
    void workOut(const PasswordTask& task, HashCost cost, HashMemory& memory);
};

/// Thrown by a handler that needs a result it was not given. The request changes nothing.
struct PasswordsNeeded {
    PasswordTask task;
};

/// What a login handler asks. Without results it works everything out on the spot; with them it gives only those and
/// throws PasswordsNeeded for anything else.
class Passwords {
public:
    explicit Passwords(HashCost cost) : m_cost(cost) {}
    Passwords(HashCost cost, const PasswordResults& results) : m_cost(cost), m_results(&results) {}

    std::string hash(std::string_view password) const;
    bool matches(std::string_view password, const std::string& storedHash) const;

private:
    HashCost m_cost;
    const PasswordResults* m_results = nullptr;
};

} // namespace server
