// vale: the game in a desktop window, with its server in the same process unless another is named.
#include "app/GameApplication.h"
#include "desktop/DataFolder.h"
#include "desktop/DesktopHost.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/io/CurlHttpClient.h"
#include "engine/io/KeyringStore.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlMixer.h"
#include "engine/sdl/SdlWindow.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A frame that comes later than this is a stall, and is passed on as one ordinary frame.
constexpr Seconds kLongestFrame{0.1};

struct Options {
    std::string dataDir = DataFolder::defaultPath();
    std::string contentDir = VALE_CONTENT_DIR;
    ServerSettings server{.address = ""};
};

/// Goes on counting while the machine sleeps, as the server's time does.
std::int32_t readClock()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int32_t>(now.tv_sec * 1000 + now.tv_nsec / 1'000'000);
}

void logToFile(const std::filesystem::path& path)
{
    engine::setLogSink([file = std::make_shared<std::ofstream>(path)](std::string_view line) {
        *file << line << '\n' << std::flush;
    });
}

void runFrames(engine::SdlWindow& window, engine::Runtime& runtime, engine::Application& game)
{
    engine::Canvas canvas(window.renderer());
    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
    while (window.pollInput(game) && !engine::stage().isQuitting()) {
        const Seconds interval{engine::stage().frameInterval()};
        const Clock::time_point now = Clock::now();
        const Seconds passed = now - std::exchange(lastFrame, now);
        if (!engine::stage().isSuspended()) {
            runtime.frame(static_cast<float>((passed > kLongestFrame ? interval : passed).count()), &canvas);
            window.renderer().present();
        }
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

void play(Options options)
{
    if (!std::filesystem::exists(options.contentDir + "/pictures.xml")) {
        throw std::runtime_error("there is no baked content in " + options.contentDir + "; start the game with ./play");
    }
    const DataFolder data(options.dataDir);
    logToFile(data.path() / "log.txt");
    engine::setClockSource(readClock);
    engine::seedRandom(std::random_device()());

    std::string error;
    const auto window = engine::SdlWindow::open("Vale", error);
    if (!window) {
        throw std::runtime_error(error);
    }
    std::optional<server::LocalServer> localServer;
    if (options.server.address.empty()) {
        localServer.emplace(options.contentDir, data.path() / "server", options.server.checkMultiplier);
        options.server.address = localServer->url();
    }

    engine::CurlHttpClient http;
    engine::KeyringStore secrets(data.path());
    engine::SdlFonts fonts;
    const auto mixer = engine::openSdlMixer();
    engine::Runtime runtime({options.contentDir, data.path(), http, secrets, fonts, mixer.get()});
    secrets.load();

    DesktopHost host(data.path());
    Host::install(&host);
    GameApplication game(options.server);
    game.onLaunch();
    game.onForeground();
    runFrames(*window, runtime, game);
}

} // namespace

int main(int argc, char** argv)
try {
    Options options;
    CLI::App app("Vale, a tower-defence game. The mouse is a finger, the wheel zooms a battle, Esc goes back.");
    app.set_version_flag("--version", "Vale " VALE_VERSION);
    app.add_option("--server", options.server.address, "The URL of a server to play on, instead of the local one");
    app.add_option("--data-dir", options.dataDir, "The folder of the saved game")->capture_default_str();
    app.add_option("--content-dir", options.contentDir, "The baked content")->capture_default_str();
    app.add_option("--check-multiplier", options.server.checkMultiplier, "Must match the server's")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGPIPE, SIG_IGN);
    play(std::move(options));
    // A request or the keyring may still be busy on its thread, and is not waited for; so the libraries under it
    // must not be torn down either.
    std::quick_exit(EXIT_SUCCESS);
} catch (const DataFolder::InUse& error) {
    // Started from a desktop, the player would not see the line.
    std::cerr << "vale: " << error.what() << '\n';
    engine::SdlWindow::showMessage("Vale", error.what());
    return EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "vale: " << error.what() << '\n';
    return EXIT_FAILURE;
}
