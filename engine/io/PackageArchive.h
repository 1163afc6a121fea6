#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

/// Unpacks a zip file over a directory: all of it, or nothing.
///
/// The files are first written into `scratch`, a directory on the same file system, which the caller removes
/// afterwards. A package is refused when it holds an absolute name, a ".." step or a link, or unpacks to more than
/// `maxBytes`. Returns what went wrong, or an empty text.
std::string installArchive(const std::filesystem::path& zipFile, const std::filesystem::path& destination,
                           const std::filesystem::path& scratch, std::uint64_t maxBytes);

} // namespace engine
