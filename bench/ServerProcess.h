// A real vale-server, started on a free loopback port with a data folder of its own and stopped with the object: asked
// with SIGTERM, killed if it does not end in time. It also dies with this process.
#pragma once

#include "support/TempFolder.h"

#include <sys/types.h>

#include <string>

class ServerProcess {
public:
    /// Throws std::runtime_error if the program does not start or does not say where it listens.
    explicit ServerProcess(const std::string& program);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return m_port; }
    /// How it ended, once stopped: "on SIGTERM in 0.1 s", "killed after 10 s"...
    std::string stop();

private:
    TempFolder m_folder;
    pid_t m_process = -1;
    int m_port = 0;
};
