#include "ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// Loading the tables takes a moment; a crowded machine may need many.
constexpr auto StartPatience = 60s;
constexpr auto PollInterval = 20ms;
/// Finer, as how long a stop takes is a figure.
constexpr auto EndPollInterval = 5ms;
constexpr int CannotRun = 127;
constexpr const char* ListeningAt = "Listening on http://127.0.0.1:";
constexpr const char* AddressSpaceField = "VmSize:";
constexpr rlim_t BytesPerKibibyte = 1024;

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

ServerProcess::ServerProcess(const std::string& program) : m_dataFolder(m_folder.path() + "/data")
{
    std::filesystem::create_directory(m_dataFolder);
    const std::string outputFile = m_folder.path() + "/output.txt";
    // Both streams go to a file, which the server can never fill as it could a pipe that nobody reads.
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    m_process = output < 0 ? -1 : fork();
    if (m_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", m_dataFolder.c_str(), nullptr);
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
        const bool hasEnded = !isRunning();
        if (hasEnded || std::chrono::steady_clock::now() > deadline) {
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

bool ServerProcess::isRunning()
{
    int status = 0;
    if (!m_ending && waitpid(m_process, &status, WNOHANG) == m_process) {
        m_ending = Ending{.way = Ending::Way::OfItself, .status = status};
    }
    return !m_ending;
}

const ServerProcess::Ending& ServerProcess::stop(std::chrono::seconds patience)
{
    if (!isRunning()) {
        return *m_ending;
    }
    const auto start = std::chrono::steady_clock::now();
    kill(m_process, SIGTERM);
    Ending ending{.way = Ending::Way::OnStop};
    while (waitpid(m_process, &ending.status, WNOHANG) != m_process) {
        if (std::chrono::steady_clock::now() - start > patience) {
            kill(m_process, SIGKILL);
            waitpid(m_process, &ending.status, 0);
            ending.way = Ending::Way::Killed;
            break;
        }
        std::this_thread::sleep_for(EndPollInterval);
    }
    ending.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    m_ending = ending;
    return *m_ending;
}

std::optional<rlim_t> ServerProcess::addressSpace() const
{
    if (m_ending) {
        return std::nullopt;
    }
    std::ifstream status("/proc/" + std::to_string(m_process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // "VmSize:	  123456 kB"
        if (line.starts_with(AddressSpaceField)) {
            return std::strtoull(line.c_str() + std::string_view(AddressSpaceField).size(), nullptr, 10) *
                   BytesPerKibibyte;
        }
    }
    return std::nullopt;
}

bool ServerProcess::limitAddressSpace(rlim_t bytes) const
{
    const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
    return !m_ending && prlimit(m_process, RLIMIT_AS, &limit, nullptr) == 0;
}

std::string ServerProcess::Ending::text() const
{
    if (way == Way::Killed) {
        return format("not ended by SIGTERM, killed after %.0f s", seconds);
    }
    std::string how = WIFEXITED(status) ? "exit code " + std::to_string(WEXITSTATUS(status))
                                        : "signal " + std::to_string(WTERMSIG(status));
    // Real-time signals have no abbreviation.
    if (const char* name = WIFSIGNALED(status) ? sigabbrev_np(WTERMSIG(status)) : nullptr) {
        how += std::string(" (SIG") + name + ")";
    }
    return way == Way::OnStop ? format("ended on SIGTERM in %.2f s", seconds) + ", " + how
                              : "had ended of itself, " + how;
}
