// A real vale-server, started on a free loopback port with a data folder of its own and stopped with the object: asked
// with SIGTERM, killed if it does not end in time. It also dies with this process.
#pragma once

#include "support/TempFolder.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

class ServerProcess {
public:
    static constexpr auto StopPatience = std::chrono::seconds(10);

    /// How the process ended.
    struct Ending {
        enum class Way { OfItself, OnStop, Killed };

        Way way = Way::OfItself;
        /// From the SIGTERM to the end, for one that was stopped or killed.
        double seconds = 0;
        /// As waitpid(2) gives it.
        int status = 0;

        /// "ended on SIGTERM in 0.10 s, exit code 0", "killed after 10 s"...
        std::string text() const;
    };

    /// Throws std::runtime_error if the program does not start or does not say where it listens.
    explicit ServerProcess(const std::string& program);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return m_port; }
    pid_t pid() const { return m_process; }
    /// Where it keeps its store; read it only once the server has ended.
    const std::string& dataFolder() const { return m_dataFolder; }

    /// False once it has ended, whether of itself or by stop().
    bool isRunning();
    /// Asks it to end with SIGTERM and waits, then kills it; once ended, says how. Safe to call again.
    const Ending& stop(std::chrono::seconds patience = StopPatience);

    /// The address space that it has mapped, from /proc; nothing once it has ended.
    std::optional<rlim_t> addressSpace() const;
    /// Sets both its soft and its hard limit on address space; false if the system refuses.
    bool limitAddressSpace(rlim_t bytes) const;

private:
    TempFolder m_folder;
    std::string m_dataFolder;
    pid_t m_process = -1;
    int m_port = 0;
    std::optional<Ending> m_ending;
};
