// Another program, run by a test. It is killed with the object, and with the test's process.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ChildProgram {
public:
    /// Changes to the test's own environment; an empty value removes the variable.
    using Environment = std::map<std::string, std::string>;

    /// Both of the program's output streams go to `outputFile`.
    ChildProgram(std::vector<std::string> command, std::string outputFile, const Environment& environment = {});
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    bool isRunning();
    void signal(int number);
    /// Waits for the end and gives the exit code as a shell does, 128 + n for signal n; -1 if it does not end.
    int exitCode();
    std::string output() const;

private:
    std::string m_outputFile;
    pid_t m_process = 0;
    std::optional<int> m_exitCode;
};

/// Asks `done` again and again in real time. False if it stays false for longer than even a crowded machine needs.
bool eventually(const std::function<bool()>& done);
