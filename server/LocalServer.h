// The game server behind HTTP, running on threads of its own from construction until destruction.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace server {

class LocalServer {
public:
    /// Port 0 takes a free one. Throws std::runtime_error if the tables, the data folder or the port cannot be used.
    LocalServer(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                std::int32_t checkMultiplier, const std::string& host = "127.0.0.1", int port = 0);
    ~LocalServer();

    const std::string& url() const { return m_url; }

private:
    struct Running;

    std::unique_ptr<Running> m_running;
    std::string m_url;
};

} // namespace server
