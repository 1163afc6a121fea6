// The log, and the report of content that is missing or malformed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Writes one line, formatted as by printf.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);

/// For the host: where log lines go. Without a sink they are dropped.
void setLogSink(std::function<void(std::string_view line)> sink);

/// Logs, once, that a piece of content is not there. Play goes on; a test fails.
void reportMissing(std::string_view kind, std::string_view name);
/// The same for a file that cannot be understood. `problem` says where and why.
void reportMalformed(std::string_view file, std::string_view problem);
/// Hands over what was reported since the last call.
std::vector<std::string> takeContentProblems();

} // namespace engine
