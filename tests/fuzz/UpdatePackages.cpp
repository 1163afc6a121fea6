// Fuzzes the unpacking of a downloaded update package. Each input is the zip file, which is installed, as the
// self-update does, over a folder that already holds a file; both folders are emptied after it. A package may write
// nothing outside the two folders, and one that is refused must leave the game's folder as it was.
//
// From the project's root:
//     cmake --preset fuzz && cmake --build --preset fuzz && cd build/fuzz
//     TMPDIR=/dev/shm bin/fuzz-UpdatePackages -max_total_time=300 corpus/UpdatePackages cases/UpdatePackages
// The first folder gathers what the fuzzer learns, the second holds the kept cases. It gets much further with
// -use_value_profile=1 -dict=../../tests/fuzz/UpdatePackages.dict, which spell out the names and records of a zip file.
// A crash is written to ./crash-*; once mended, it goes into the second folder. The package is unpacked in TMPDIR,
// which is best a memory file system.
#include "FuzzEntries.h"

#include "engine/io/Files.h"
#include "engine/io/PackageArchive.h"
#include "engine/io/PackageDownloader.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

/// The files under a folder, by their names within it, with what they hold.
std::map<fs::path, std::string> filesUnder(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        files[file.lexically_relative(folder)] =
            fs::is_regular_file(file) ? engine::readFile(file.string()).value_or("") : "";
    }
    return files;
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

} // namespace

void fuzz::updatePackage(Input zip)
{
    static const TempFolder folder;
    const fs::path root = folder.path();
    const fs::path package = folder.write("package.zip", {reinterpret_cast<const char*>(zip.data()), zip.size()});
    folder.write("game/Resources/resVersion.json", "[]");
    const auto before = filesUnder(root / "game");

    const std::string refusal =
        engine::installArchive(package, root / "game", root / "scratch", engine::PackageDownloader::MaxPackageBytes);

    for (const fs::path& leftover : fs::directory_iterator(root)) {
        if (leftover != package && leftover.filename() != "game" && leftover.filename() != "scratch") {
            fail("the package wrote " + leftover.string());
        }
    }
    if (!refusal.empty() && filesUnder(root / "game") != before) {
        fail("a package that was refused (" + refusal + ") changed the game");
    }
    fs::remove_all(root / "game");
    fs::remove_all(root / "scratch");
}

#ifdef VALE_FUZZER
VALE_FUZZ_TARGET(fuzz::updatePackage)
#endif
