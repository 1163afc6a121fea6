#include "engine/io/PackageArchive.h"

#include "engine/io/Files.h"
#include "support/TempFolder.h"
#include "support/ZipFile.h"

#include <gmock/gmock.h>

namespace {

TEST(PackageArchive, OneBadEntryLeavesTheOldFiles)
{
    const TempFolder outside;
    const std::vector<ZipEntry> badEntries{
        {"../escaped", "x"},
        {"tables/../../escaped", "x"},
        {outside.path() + "/escaped", "x"},
        {"link", "/etc", true},
        {"huge", std::string(2000, 'x')},
        // Unpacks well, and fails only when it is moved over the folder of that name.
        {"folder", "x"},
        // Another name for a file that the package already holds.
        {"./kept", "x"},
    };
    for (const ZipEntry& bad : badEntries) {
        SCOPED_TRACE(bad.name);
        const TempFolder folder;
        const std::string kept = folder.write("game/kept", "old");
        folder.write("game/folder/file", "old");
        const std::string zip = writeZip(folder.path() + "/package.zip", {{"kept", "new"}, {"added", "new"}, bad});

        EXPECT_NE(engine::installArchive(zip, folder.path() + "/game", folder.path() + "/scratch", 1000), "");
        EXPECT_EQ(engine::readFile(kept), "old");
        for (const char* name : {"/game/added", "/escaped", "/scratch/escaped"}) {
            EXPECT_FALSE(std::filesystem::exists(folder.path() + name)) << name;
        }
        EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
    }
}

} // namespace
