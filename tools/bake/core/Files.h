// Reading, writing and fingerprinting files, and the error that a faulty source raises.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work` and puts `place` in front of any error, so that nested calls spell out where the fault lies.
template <class Work>
auto within(const std::string& place, Work&& work)
{
    try {
        return work();
    } catch (const std::exception& error) {
        throw Error(place + ": " + error.what());
    }
}

std::string readFile(const Path& file);
/// Never leaves half a file, even when another bake writes the same one.
void writeFile(const Path& file, std::string_view bytes);
/// The files at any depth below `folder` whose names end in `suffix`, sorted.
std::vector<Path> listFiles(const Path& folder, std::string_view suffix);
std::string fingerprint(std::string_view bytes);
int lineAt(std::string_view text, std::size_t offset);

} // namespace bake
