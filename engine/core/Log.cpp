/*
 * Sends log lines to the host's sink and reports each content problem once, told apart by its full
 * text. A new problem is logged and also queued for takeContentProblems. Taking the queue does not
 * clear the set of known texts, so a problem that was handed over does not come back.
 */
#include "engine/core/Log.h"

#include "engine/core/Text.h"

#include <mutex>
#include <set>
#include <utility>

namespace engine {
namespace {

std::mutex sinkMutex;
std::function<void(std::string_view)> logSink;
std::set<std::string> everReported;
std::vector<std::string> newProblems;

void reportOnce(std::string problem)
{
    if (everReported.insert(problem).second) {
        log("%s", problem.c_str());
        newProblems.push_back(std::move(problem));
    }
}

} // namespace

void log(const char* pattern, ...)
{
    // Held while the sink runs, so a sink must not call log() or setLogSink() itself.
    const std::lock_guard lock(sinkMutex);
    if (!logSink) {
        return;
    }
    std::va_list values;
    va_start(values, pattern);
    logSink(formatList(pattern, values));
    va_end(values);
}

void setLogSink(std::function<void(std::string_view)> sink)
{
    const std::lock_guard lock(sinkMutex);
    logSink = std::move(sink);
}

void reportMissing(std::string_view kind, std::string_view name)
{
    reportOnce("missing " + std::string(kind) + " \"" + std::string(name) + "\"");
}

void reportMalformed(std::string_view file, std::string_view problem)
{
    reportOnce("malformed file \"" + std::string(file) + "\": " + std::string(problem));
}

std::vector<std::string> takeContentProblems()
{
    return std::exchange(newProblems, {});
}

} // namespace engine
