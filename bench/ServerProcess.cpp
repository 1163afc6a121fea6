#include "ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// Loading the tables takes a moment; a crowded machine may need many.
constexpr auto StartPatience = 60s;
constexpr auto StopPatience = 10s;
constexpr auto PollInterval = 20ms;
constexpr int CannotRun = 127;
constexpr const char* ListeningAt = "Listening on http://127.0.0.1:";

std::string readWhole(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string format(const char* pattern, double value)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), pattern, value);
    return text.data();
}

} // namespace

ServerProcess::ServerProcess(const std::string& program)
{
    const std::string dataDir = m_folder.path() + "/data";
    std::filesystem::create_directory(dataDir);
    const std::string outputFile = m_folder.path() + "/output.txt";
    // Both streams go to a file, which the server can never fill as it could a pipe that nobody reads.
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    m_process = output < 0 ? -1 : fork();
    if (m_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", dataDir.c_str(), nullptr);
        std::perror(program.c_str());
        _exit(CannotRun);
    }
    if (output >= 0) {
        close(output);
    }
    if (m_process < 0) {
        throw std::runtime_error("cannot start " + program);
    }

    const auto deadline = std::chrono::steady_clock::now() + StartPatience;
    for (;;) {
        const std::string said = readWhole(outputFile);
        if (const std::size_t at = said.find(ListeningAt);
            at != std::string::npos && said.find('\n', at) != said.npos) {
            m_port = std::atoi(said.c_str() + at + std::string_view(ListeningAt).size());
            break;
        }
        int status = 0;
        const bool hasEnded = waitpid(m_process, &status, WNOHANG) == m_process;
        if (hasEnded || std::chrono::steady_clock::now() > deadline) {
            if (hasEnded) {
                m_process = -1;
            }
            stop();
            std::string failure = program + (hasEnded ? " ended" : " did not say where it listens");
            failure += " on start, saying: ";
            failure += said;
            throw std::runtime_error(failure);
        }
        std::this_thread::sleep_for(PollInterval);
    }
    if (m_port <= 0) {
        stop();
        throw std::runtime_error(program + " named no port");
    }
}

ServerProcess::~ServerProcess()
{
    stop();
}

std::string ServerProcess::stop()
{
    if (m_process < 0) {
        return "already stopped";
    }
    const auto start = std::chrono::steady_clock::now();
    kill(m_process, SIGTERM);
    int status = 0;
    while (waitpid(m_process, &status, WNOHANG) != m_process) {
        if (std::chrono::steady_clock::now() - start > StopPatience) {
            kill(m_process, SIGKILL);
            waitpid(m_process, &status, 0);
            m_process = -1;
            return format("killed after %.0f s, as it had not ended on SIGTERM",
                          static_cast<double>(StopPatience.count()));
        }
        std::this_thread::sleep_for(PollInterval);
    }
    m_process = -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string how = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                              : "signal " + std::to_string(WTERMSIG(status));
    return format("ended on SIGTERM in %.1f s", seconds) + ", " + how;
}
