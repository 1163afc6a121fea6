/*
 * Runs a command in a forked child with its output in a file, and lets a test poll, signal and
 * await it. The constructor forks, and the child turns into the command inside `become`. The
 * child's status is collected in isRunning alone; signal and exitCode go through it, and
 * m_exitCode keeps the result for later calls.
 */
#include "support/ChildProgram.h"

#include "engine/Engine.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto kPatience = 5min;
constexpr auto kPollInterval = 20ms;
constexpr int kCannotRun = 127;
constexpr int kFirstSignalCode = 128;

[[noreturn]] void become(std::vector<std::string>& command, int output, const ChildProgram::Environment& environment)
{
    // This setting survives the exec, so the kernel kills the program even if the test dies
    // without running a destructor.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A test that was started in the background inherits an ignored Ctrl-C, and would pass that on.
    std::signal(SIGINT, SIG_DFL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    for (const auto& [name, value] : environment) {
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    execvp(arguments.front(), arguments.data());
    std::perror(arguments.front());
    // Not exit, which would run the exit handlers and flush the buffers copied from the test's
    // process.
    _exit(kCannotRun);
}

} // namespace

ChildProgram::ChildProgram(std::vector<std::string> command, std::string outputFile, const Environment& environment)
    : m_outputFile(std::move(outputFile))
{
    const int output = open(m_outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    m_process = output < 0 ? -1 : fork();
    if (m_process == 0) {
        become(command, output, environment);
    }
    close(output);
    if (m_process < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
}

ChildProgram::~ChildProgram()
{
    signal(SIGKILL);
    exitCode();
}

bool ChildProgram::isRunning()
{
    // waitpid gives 0 while the child runs. Its status can be collected once, so a stored code
    // stops further calls. A child ended by SIGKILL, signal 9, gives 128 + 9 = 137.
    if (int status = 0; !m_exitCode && waitpid(m_process, &status, WNOHANG) == m_process) {
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : kFirstSignalCode + WTERMSIG(status);
    }
    return !m_exitCode;
}

void ChildProgram::signal(int number)
{
    // The number of a process already collected may belong to another one by now.
    if (isRunning()) {
        kill(m_process, number);
    }
}

int ChildProgram::exitCode()
{
    eventually([this] { return !isRunning(); });
    return m_exitCode.value_or(-1);
}

std::string ChildProgram::output() const
{
    return engine::readFile(m_outputFile).value_or("");
}

bool eventually(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}
