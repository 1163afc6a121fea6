/*
 * Reads, writes, lists and hashes files for the bake, and turns offsets into line numbers. Failed
 * opens and writes raise Error with the path.
 */
#include "bake/core/Files.h"

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {

std::string readFile(const Path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw Error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes)
{
    // The absolute path gives a bare file name a parent folder too.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const Path draft = file.string() + ".draft" + std::to_string(g_random_int());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes, so a late write failure shows in the check below. The rename happens after
    // that, within one folder, so readers see the old file or the new one.
    stream.close();
    if (!stream) {
        std::filesystem::remove(draft);
        throw Error("cannot write " + file.string());
    }
    std::filesystem::rename(draft, file);
}

std::vector<Path> listFiles(const Path& folder, std::string_view suffix)
{
    std::vector<Path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().string().ends_with(suffix)) {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no set order.
    std::ranges::sort(files);
    return files;
}

std::string fingerprint(std::string_view bytes)
{
    gchar* digits =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string result = digits;
    g_free(digits);
    return result;
}

int lineAt(std::string_view text, std::size_t offset)
{
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace bake
