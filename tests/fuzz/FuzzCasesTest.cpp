// Replays the kept inputs of each fuzz target through its entry: the seeds, and every input that once found a fault.
// Each case must simply pass through; the sanitizers of ./check --sanitize judge the rest.
#include "FuzzEntries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using Entry = void (*)(fuzz::Input);

void replayCases(const std::string& target, Entry entry)
{
    const std::filesystem::path folder = std::filesystem::path(VALE_SOURCE_DIR) / "tests/fuzz/cases" / target;
    std::vector<std::filesystem::path> cases(std::filesystem::directory_iterator(folder), {});
    std::ranges::sort(cases);
    ASSERT_FALSE(cases.empty()) << folder;
    for (const auto& file : cases) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        entry(bytes);
    }
}

TEST(FuzzCases, ServerReplies)
{
    replayCases("ServerReplies", fuzz::serverReply);
}

TEST(FuzzCases, ServerRequests)
{
    replayCases("ServerRequests", fuzz::serverRequest);
}

TEST(FuzzCases, DownloadedTables)
{
    replayCases("DownloadedTables", fuzz::downloadedTable);
}

TEST(FuzzCases, UpdatePackages)
{
    replayCases("UpdatePackages", fuzz::updatePackage);
}

} // namespace
