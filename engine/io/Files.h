// Finds and reads files along the search paths, and knows the one folder that the game may write to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    Files(const std::string& contentDir, const std::string& writableDir);

    /// Absolute, and ends with '/'.
    const std::string& writablePath() const { return m_writablePath; }
    /// Puts a folder ahead of those searched so far.
    void addSearchPath(const std::string& folder);

    /// The path of the first file of that name along the search paths. An absolute name is only tested.
    std::optional<std::string> locate(std::string_view name) const;
    /// The bytes of the file that locate() finds.
    std::optional<std::string> read(std::string_view name) const;

private:
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

std::optional<std::string> readFile(const std::string& path);
/// Writes an owner-only file through a temporary one and a rename, so that it is never seen half written.
bool replaceFile(const std::string& path, std::string_view bytes);

} // namespace engine
