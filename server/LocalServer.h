// The game server behind HTTP, running on threads of its own from construction until destruction. Destruction
// finishes the requests that have come in whole and drops the others.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace server {

class LocalServer {
public:
    static constexpr std::chrono::seconds DefaultDeadline{10};

    /// Port 0 takes a free one. A client has `deadline` to send its whole request, and the same again to take the
    /// answer; then its connection is closed. Throws std::runtime_error if the tables, the data folder or the port
    /// cannot be used.
    LocalServer(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                std::int32_t checkMultiplier, const std::string& host = "127.0.0.1", int port = 0,
                std::chrono::milliseconds deadline = DefaultDeadline);
    ~LocalServer();

    const std::string& url() const { return m_url; }

private:
    struct Running;

    std::unique_ptr<Running> m_running;
    std::string m_url;
};

} // namespace server
