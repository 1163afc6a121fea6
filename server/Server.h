// The game server: one function from a request body to a reply body. Each request is one transaction that also stores
// its reply, so a resent request is answered again and applied once. docs/protocol.md describes the framing.
#pragma once

#include "server/Passwords.h"
#include "server/Rejection.h"
#include "server/Tables.h"
#include "server/store/Store.h"

#include <functional>
#include <memory>
#include <random>
#include <variant>

namespace server {

struct Routes;

/// Not thread-safe, but for PasswordResults::workOut.
class Server {
public:
    static constexpr std::int32_t DefaultCheckMultiplier = 48271;
    static constexpr std::size_t MaxRequestBytes = 4096;

    static Millis systemTime();

    struct Options {
        std::filesystem::path dataDir;
        std::int32_t checkMultiplier = DefaultCheckMultiplier;
        std::function<Millis()> clock = systemTime;
        /// For drops, stock and matches. Secrets always come from the system.
        std::uint32_t seed = std::random_device()();
        HashCost hashCost = HashCost::Interactive;
    };

    struct Reply {
        int status = Status::Ok;
        std::string body;
    };

    /// `tables` must outlive the server. Throws std::runtime_error if the data folder cannot be used.
    Server(const Tables& tables, Options options);
    ~Server();

    /// `address` is the URL by which the client reached this server. Never throws.
    Reply handle(std::string_view body, const std::string& address);

    /// As `handle`, but password hashes and checks come only from `passwords`. A login that needs another gives it
    /// instead of a reply and has changed nothing; it is tried again once that has been worked out, outside any lock.
    std::variant<Reply, PasswordTask> attempt(std::string_view body, const std::string& address,
                                              const PasswordResults& passwords);

    HashCost hashCost() const { return m_options.hashCost; }

private:
    Reply answer(std::string_view body, const std::string& address, const Passwords& passwords);
    std::string answerLogin(int id, std::string_view payload, const std::string& address, const Passwords& passwords);
    std::string answerLogic(int id, std::string_view body);
    std::optional<int> counterFor(std::int32_t checkValue, const Session& session) const;

    const Tables& m_tables;
    Options m_options;
    Store m_store;
    std::mt19937 m_random;
    std::unique_ptr<Routes> m_routes;
};

} // namespace server
