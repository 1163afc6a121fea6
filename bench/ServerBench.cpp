// vale-server-bench: how a real vale-server bears slow clients, login bursts, logins that are abandoned or cut short by
// a stop, and a tight address space, measured from outside over loopback. Each case starts a server of its own with an
// empty data folder. --server, given more than once, measures each build in turn and prints their figures side by side.
#include "Figures.h"
#include "HashRate.h"
#include "ServerCases.h"
#include "ServerProcess.h"

#include <sys/resource.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <utility>
#include <vector>

namespace {

/// Every connection is a file; the server, started from here, gets the same limit.
rlim_t raiseOpenFileLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur;
}

std::string besideThisProgram(const std::string& name)
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? name : (self.parent_path() / name).string();
}

} // namespace

int main(int argc, char** argv)
try {
    constexpr int SmallBurst = 256;
    constexpr int LargeBurst = 1000;
    const std::vector<std::pair<std::string, std::function<void(ServerProcess&)>>> cases{
        {"slow-clients", measureSlowClients},
        {"login-burst-256", [](ServerProcess& server) { measureLoginBurst(server, SmallBurst); }},
        {"login-burst-1000", [](ServerProcess& server) { measureLoginBurst(server, LargeBurst); }},
        {"abandoned-logins", measureAbandonedLogins},
        {"stop-during-burst", measureStopDuringBurst},
        {"tight-memory", measureTightMemory},
    };
    std::vector<std::string> names;
    names.reserve(cases.size());
    for (const auto& [name, measure] : cases) {
        names.push_back(name);
    }
    std::vector<std::string> programs{besideThisProgram("vale-server")};
    std::vector<std::string> only;

    CLI::App app("Measures how vale-server bears slow clients, login bursts, abandoned logins, stops and tight memory, "
                 "on 127.0.0.1.");
    app.add_option("--server", programs, "The server programs to measure, one after the other")->capture_default_str();
    app.add_option("--case", only, "Runs only this case; may be given more than once")->check(CLI::IsMember(names));
    CLI11_PARSE(app, argc, argv);
    const auto isChosen = [&only](const std::string& name) { return only.empty() || std::ranges::count(only, name); };

    std::cout << "open files allowed: " << raiseOpenFileLimit() << '\n';
    std::cout << "cap of each case: " << CaseCap.count() << " s\n";
    if (isChosen("login-burst-256") || isChosen("login-burst-1000")) {
        // Once for all servers, before any of them runs.
        std::cout << "libsodium's crypto_pwhash_str: " << libsodiumRate().text() << '\n';
    }
    for (std::size_t column = 0; column < programs.size(); ++column) {
        std::cout << "server " << column + 1 << ": " << programs[column] << '\n' << std::flush;
        startColumn("server " + std::to_string(column + 1));
        for (const auto& [name, measure] : cases) {
            if (!isChosen(name)) {
                continue;
            }
            ServerProcess server(programs[column]);
            measure(server);
            printFigure("server", server.stop().text());
        }
    }
    printColumns();
    return 0;
} catch (const std::exception& error) {
    // What was measured before stays worth reading.
    printColumns();
    std::cerr << "vale-server-bench: " << error.what() << '\n';
    return 1;
}
