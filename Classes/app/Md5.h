#pragma once

#include <optional>
#include <string>

/// The MD5 of a file's bytes in 32 lower-case hexadecimal digits; nothing when the file cannot be read.
std::optional<std::string> md5(const std::string& path);
