// The game server behind HTTP, running on threads of its own from construction until destruction. Destruction
// answers every request that has come in whole, and drops the others: a login whose password has not yet been taken up
// is answered 503, and only the password work that is under way is waited for.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace server {

/// How many password hashes or checks run at once, and how many logins may wait for one.
struct PasswordLimits {
    /// As many as half the cores, from two to six: each takes 64 MiB while the server runs, and the logins beyond
    /// wait for their turn.
    static std::size_t defaultWorkers();

    std::size_t workers = defaultWorkers();
    /// About ten seconds' worth: a login beyond them is answered 503 at once.
    std::size_t waitingPerWorker = 64;
};

class LocalServer {
public:
    static constexpr std::chrono::seconds DefaultDeadline{10};

    /// Port 0 takes a free one. A client has `deadline` to send its whole request, and the same again to take the
    /// answer; then its connection is closed. Throws std::runtime_error if the tables, the data folder or the port
    /// cannot be used.
    LocalServer(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                std::int32_t checkMultiplier, const std::string& host = "127.0.0.1", int port = 0,
                std::chrono::milliseconds deadline = DefaultDeadline, PasswordLimits passwordLimits = {});
    ~LocalServer();

    const std::string& url() const { return m_url; }

private:
    struct Running;

    std::unique_ptr<Running> m_running;
    std::string m_url;
};

} // namespace server
