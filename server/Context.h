// What a request's handler works with.
#pragma once

#include "server/Passwords.h"
#include "server/Tables.h"
#include "server/store/Store.h"

#include <random>

namespace server {

/// For a request that comes without a session.
struct LoginContext {
    const Tables& tables;
    Store& store;
    Millis now;
    std::string address;
    const Passwords& passwords;
};

/// For a request of a logged-in player, who is saved when the handler returns.
struct Context {
    const Tables& tables;
    Store& store;
    Millis now;
    std::mt19937& random;
    Player& player;

    const Rules& rules() const { return tables.rules; }

    /// From 0 to `bound` - 1.
    int roll(std::size_t bound) { return std::uniform_int_distribution(0, static_cast<int>(bound) - 1)(random); }

    template <class T>
    const T& pickFrom(const std::vector<T>& choices)
    {
        return choices.at(roll(choices.size()));
    }
};

} // namespace server
