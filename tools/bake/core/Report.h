// Collects a bake's errors and warnings, and runs its jobs on all cores with the progress shown.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace bake {

class Report {
public:
    void error(const std::string& message);
    /// For a name that no source defines: the game can run without it.
    void warning(const std::string& message);

    /// Records a failure of `work` under `place` and carries on, so one bad source spoils only itself.
    void attempt(const std::string& place, const std::function<void()>& work);
    /// Calls `job` with 0 to `count` - 1 in parallel. A job that throws is recorded as an error.
    void runJobs(const std::string& title, std::size_t count, const std::function<void(std::size_t)>& job);

    const std::set<std::string>& errors() const { return m_errors; }
    const std::set<std::string>& warnings() const { return m_warnings; }

private:
    std::mutex m_mutex;
    std::set<std::string> m_errors;
    std::set<std::string> m_warnings;
};

} // namespace bake
