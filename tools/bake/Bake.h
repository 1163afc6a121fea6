// One run of the baker: where it reads and writes, and what its steps hand on to each other.
#pragma once

#include "bake/core/Output.h"
#include "bake/core/Report.h"
#include "bake/pictures/Drawing.h"
#include "bake/pictures/SvgLibrary.h"

namespace bake {

struct Bake {
    Bake(Path sourceFolder, Path cacheFolder) : source(std::move(sourceFolder)), cache(std::move(cacheFolder)) {}

    /// A source file's name as messages give it.
    std::string nameOf(const Path& file) const { return file.lexically_relative(source).string(); }

    Path source;
    Path cache;
    Report report;
    SvgLibrary art;
    std::map<std::string, Drawing> drawings;
    std::map<std::string, Skin> skins;
    std::vector<Font> fonts;
    /// The completed TMX texts, by file name.
    std::map<std::string, std::string> maps;
};

/// Runs every step and leaves its faults in the report. Returns the number of files that had to be written.
int bakeContent(Bake& bake, const Path& outputFolder);

} // namespace bake
