// vale-server: the game server on its own, for several players.
#include "server/LocalServer.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <iostream>

namespace {

/// Blocks the signals that end the program, in this thread and all later ones, so that main can wait for them.
sigset_t blockEndSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// The longest deadline that the clock can still count from now on, with room to spare.
double longestDeadline()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::duration::max()).count() / 4;
}

} // namespace

int main(int argc, char** argv)
try {
    std::string dataDir;
    std::string contentDir = VALE_CONTENT_DIR;
    std::string host = "127.0.0.1";
    int port = 8470;
    std::int32_t multiplier = server::Server::DefaultCheckMultiplier;
    double deadline = std::chrono::duration<double>(server::LocalServer::DefaultDeadline).count();

    CLI::App app("The game server of Vale.");
    app.set_version_flag("--version", VALE_VERSION);
    app.add_option("--data-dir", dataDir, "The folder that holds the accounts")->required();
    app.add_option("--port", port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--listen", host, "The address to listen on")->capture_default_str();
    app.add_option("--content-dir", contentDir, "The baked content, for its tables")->capture_default_str();
    app.add_option("--check-multiplier", multiplier, "Must match the game's")->capture_default_str();
    app.add_option("--deadline", deadline, "Seconds that a client has to send its request, and to take the answer")
        ->check(CLI::PositiveNumber & CLI::Range(0.0, longestDeadline()))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const sigset_t endSignals = blockEndSignals();
    const server::LocalServer running(
        contentDir, dataDir, multiplier, host, port,
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(deadline)));
    std::cout << "Listening on " << running.url() << '\n' << std::flush;
    int received = 0;
    sigwait(&endSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "vale-server: " << error.what() << '\n';
    return 1;
}
