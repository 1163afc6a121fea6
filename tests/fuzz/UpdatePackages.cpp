// Fuzzes the unpacking of a downloaded update package. Each input is the zip file, which is installed, as the
// self-update does, over a folder that already holds a file; both folders are emptied after it.
//
// From the project's root:
//     cmake --preset fuzz && cmake --build --preset fuzz && cd build/fuzz
//     TMPDIR=/dev/shm bin/fuzz-UpdatePackages -max_total_time=300 corpus/UpdatePackages cases/UpdatePackages
// The first folder gathers what the fuzzer learns, the second holds the kept cases. A crash is written to
// ./crash-*; once mended, it goes into the second folder. The package is unpacked in TMPDIR, which is best a memory
// file system.
#include "FuzzEntries.h"

#include "engine/io/PackageArchive.h"
#include "engine/io/PackageDownloader.h"
#include "support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

void fuzz::updatePackage(Input zip)
{
    namespace fs = std::filesystem;
    static const TempFolder folder;
    const fs::path root = folder.path();
    const fs::path package = folder.write("package.zip", {reinterpret_cast<const char*>(zip.data()), zip.size()});
    folder.write("game/Resources/resVersion.json", "[]");

    engine::installArchive(package, root / "game", root / "scratch", engine::PackageDownloader::MaxPackageBytes);

    // Whatever was unpacked stays inside the two folders.
    for (const fs::path& leftover : fs::directory_iterator(root)) {
        if (leftover != package && leftover.filename() != "game" && leftover.filename() != "scratch") {
            std::fprintf(stderr, "the package wrote %s\n", leftover.c_str());
            std::abort();
        }
    }
    fs::remove_all(root / "game");
    fs::remove_all(root / "scratch");
}

#ifdef VALE_FUZZER
VALE_FUZZ_TARGET(fuzz::updatePackage)
#endif
