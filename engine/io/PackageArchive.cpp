/*
 * Installs a zip file in two stages, so that a bad package is found before the destination is
 * touched. extractAll() checks each entry and unpacks it below "new" in the scratch directory.
 * Then installArchive() moves the files into place one by one, with a Moves object recording each
 * rename. An error on the way is thrown as a std::runtime_error, the records are undone while the
 * stack unwinds, and the message becomes the return value.
 */
#include "engine/io/PackageArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Empty files use up nothing of the byte limit, so the number of entries has a bound of its own.
constexpr zip_int64_t MaxEntries = 50000;

// Compares whole steps of the path: "a/../b" is refused, while "a..b" passes.
bool staysInside(const fs::path& name)
{
    return !name.empty() && !name.has_root_path() &&
           std::none_of(name.begin(), name.end(), [](const fs::path& step) { return step == ".."; });
}

// The upper 16 bits of the attributes hold the Unix mode. For example, 0xA1FF0000 shifted down
// gives 0xA1FF, octal 120777, which is a link.
bool isLink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return S_ISLNK(attributes >> 16U);
}

/// Counts the bytes as they come out, since the sizes that an archive states need not be true.
void extractFile(zip_t* archive, zip_uint64_t index, const fs::path& target, std::uint64_t& bytesLeft)
{
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) {
        throw std::runtime_error(zip_strerror(archive));
    }
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    std::array<char, 1 << 16> block{};
    // A size of 0 ends the loop at the end of the entry; a negative one enters it and is thrown as
    // an error.
    while (const zip_int64_t size = zip_fread(entry.get(), block.data(), block.size())) {
        if (size < 0) {
            throw std::runtime_error(zip_file_strerror(entry.get()));
        }
        // The allowance is shared by all files of the package and tested before writing. With
        // 100000 bytes left, a full block of 65536 leaves 34464, and a second full block is
        // refused.
        if (static_cast<std::uint64_t>(size) > bytesLeft) {
            throw std::runtime_error("the package unpacks beyond the size limit");
        }
        bytesLeft -= static_cast<std::uint64_t>(size);
        out.write(block.data(), size);
    }
    // Closing flushes what is still buffered, so a full disk may show only now; the test has to
    // follow it.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + target.string());
    }
}

/// Returns the names of the files, relative to the directory.
std::vector<fs::path> extractAll(const fs::path& zipFile, const fs::path& directory, std::uint64_t maxBytes)
{
    const std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(zipFile.c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) {
        throw std::runtime_error("the package is no zip file");
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > MaxEntries) {
        throw std::runtime_error("the package holds too many files");
    }
    std::vector<fs::path> files;
    // A name that comes twice would be moved over the game twice, and the first move's copy of the old file lost.
    std::set<fs::path> seen;
    for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
        const char* text = zip_get_name(archive.get(), index, 0);
        const fs::path name = text != nullptr ? text : "";
        if (!staysInside(name) || isLink(archive.get(), index)) {
            throw std::runtime_error("the package may not hold \"" + name.string() + '"');
        }
        // A name that ends in a slash is a directory and is skipped. Directories are made only as
        // files need them, so an empty one is not installed.
        if (name.has_filename()) {
            // Normalised, so that "a/./b" counts as the same file as "a/b".
            if (!seen.insert(name.lexically_normal()).second) {
                throw std::runtime_error("the package holds \"" + name.string() + "\" twice");
            }
            extractFile(archive.get(), index, directory / name, maxBytes);
            files.push_back(name);
        }
    }
    return files;
}

/// Renames that are taken back on destruction, unless they were committed.
class Moves {
public:
    Moves() = default;
    Moves(const Moves&) = delete;
    Moves& operator=(const Moves&) = delete;

    ~Moves()
    {
        // Last first, since a later move may have gone over the place of an earlier one.
        for (auto done = m_done.rbegin(); done != m_done.rend(); ++done) {
            std::error_code ignored;
            fs::rename(done->second, done->first, ignored);
        }
    }

    void move(const fs::path& from, const fs::path& to)
    {
        fs::create_directories(to.parent_path());
        fs::rename(from, to);
        // Recorded only once the rename has succeeded, so that the destructor never takes back a
        // move that did not happen.
        m_done.emplace_back(from, to);
    }

    void commit() { m_done.clear(); }

private:
    std::vector<std::pair<fs::path, fs::path>> m_done;
};

} // namespace

std::string installArchive(const fs::path& zipFile, const fs::path& destination, const fs::path& scratch,
                           std::uint64_t maxBytes)
{
    try {
        Moves moves;
        for (const fs::path& name : extractAll(zipFile, scratch / "new", maxBytes)) {
            // For "a/b.txt", the old file goes to "old/a/b.txt" in the scratch directory before
            // the new one takes its place. Undoing in reverse first takes the new file out and
            // then brings the old one back.
            if (fs::is_regular_file(destination / name)) {
                moves.move(destination / name, scratch / "old" / name);
            }
            moves.move(scratch / "new" / name, destination / name);
        }
        moves.commit();
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

} // namespace engine
