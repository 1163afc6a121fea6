// Builds zip files for the tests of the self-update.
#pragma once

#include <string>
#include <vector>

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool isLink = false;
};

/// Writes the file and returns its path.
std::string writeZip(const std::string& path, const std::vector<ZipEntry>& entries);
