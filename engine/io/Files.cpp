/*
 * Resolves names against an ordered list of folders, and reads or replaces whole files. Folders
 * are kept absolute with a trailing slash, so locate() can simply join folder and name. The first
 * folder that has a regular file of that name wins, and read() returns the bytes of that one.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

std::string asFolder(const std::string& path)
{
    std::error_code ignored;
    return (std::filesystem::absolute(path, ignored) / "").string();
}

bool isFile(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A write may take only part of the bytes: if 4 of 10 go out, the loop carries on with the
        // other 6.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

Files::Files(const std::string& contentDir, const std::string& writableDir)
    : m_searchPaths{asFolder(contentDir)}, m_writablePath(asFolder(writableDir))
{
}

void Files::addSearchPath(const std::string& folder)
{
    const std::string path = asFolder(folder);
    // Adding a known folder again moves it to the front instead of listing it twice: with A, B in
    // the list, adding B gives B, A.
    std::erase(m_searchPaths, path);
    m_searchPaths.insert(m_searchPaths.begin(), path);
}

std::optional<std::string> Files::locate(std::string_view name) const
{
    for (const std::string& folder : m_searchPaths) {
        std::string path = name.starts_with('/') ? std::string(name) : folder + std::string(name);
        if (isFile(path)) {
            return path;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const
{
    const auto path = locate(name);
    return path ? readFile(*path) : std::nullopt;
}

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // Opening a directory for reading can succeed on Linux, hence the second test.
    if (!file || !isFile(path)) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool replaceFile(const std::string& path, std::string_view bytes)
{
    // Lies beside the target, so that the rename stays within one file system.
    const std::string temporary = path + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        return false;
    }
    const bool written = writeAll(descriptor, bytes);
    // Closing comes first, so the descriptor is released even after a failed write. Unless all
    // three steps succeed, the old file stays in place.
    if (::close(descriptor) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

} // namespace engine
