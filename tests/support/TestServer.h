// The real server without HTTP, on a clock that the test owns, and a way into its saved players.
#pragma once

#include "server/Server.h"
#include "support/Account.h"

class TestServer {
public:
    /// 01:00 UTC, early in an arena season, so that hours can pass before a day or a season ends.
    static constexpr server::Millis StartTime = 1'800'489'600'000 + 3'600'000;
    static constexpr const char* Address = "http://server.test/";
    /// The app store session of every test player.
    static constexpr const char* Password = "store-session";

    TestServer(std::filesystem::path dataDir, std::function<server::Millis()> clock);

    /// Between these two the database is closed. Only what is on disk, and the tables, outlast them.
    void stop();
    void start();

    server::Server::Reply handle(std::string_view body) { return m_server->handle(body, Address); }
    /// As the HTTP layer asks, with the password work done so far.
    std::variant<server::Server::Reply, server::PasswordTask> attempt(std::string_view body,
                                                                      const server::PasswordResults& passwords)
    {
        return m_server->attempt(body, Address, passwords);
    }

    /// Makes the player of an app store identity and gives its id.
    int createPlayer(const std::string& identity, const Account& account,
                     server::HashCost passwordCost = server::HashCost::Minimal);
    std::optional<int> findPlayer(const std::string& identity);
    /// As the next request would find the player, with the stamina and gold that time has brought.
    server::Player player(int id);
    void editPlayer(int id, const std::function<void(server::Player&)>& edit);

    /// A test may change rows at any time.
    server::Tables tables;

private:
    std::filesystem::path m_dataDir;
    std::function<server::Millis()> m_clock;
    std::unique_ptr<server::Server> m_server;
    std::unique_ptr<server::Store> m_store;
};
