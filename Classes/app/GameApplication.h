#pragma once

#include "engine/Application.h"

#include <string>

/// What the game and its server must agree on.
struct ServerSettings {
    /// The login server, which names the logic server.
    std::string address = "http://127.0.0.1:8470/";
    /// Goes into the check value of every request to the logic server.
    int checkMultiplier = 48271;
};

/// The game as its host sees it. Install a Host before the launch.
class GameApplication : public engine::Application {
public:
    explicit GameApplication(ServerSettings server = {}) : m_server(std::move(server)) {}

    void onLaunch() override;
    void onBackground() override;
    void onForeground() override;

private:
    ServerSettings m_server;
    bool m_firstForeground = true;
};
