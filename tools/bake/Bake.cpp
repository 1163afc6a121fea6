/*
 * Runs a whole bake in two halves. The first four steps gather drawings and maps in the shared
 * Bake, check the rules and render; then a row of writers puts the results into one Output. Faults
 * go to the report that the Bake carries.
 */
#include "bake/Bake.h"

#include "bake/armatures/Armature.h"
#include "bake/layouts/Layouts.h"
#include "bake/maps/Maps.h"
#include "bake/pictures/Pictures.h"
#include "bake/rules/Rules.h"
#include "bake/sound/Sounds.h"

namespace bake {

namespace {

void copyFile(Bake& bake, Output& output, const Path& file)
{
    // Each file has its own attempt, so a fault is reported under that file's name and the next
    // files are still copied.
    bake.report.attempt(bake.nameOf(file), [&] { output.write(file.filename().string(), readFile(file)); });
}

void copyPlainFiles(Bake& bake, Output& output)
{
    for (const Path& file : listFiles(bake.source / "tables", ".json")) {
        copyFile(bake, output, file);
    }
    copyFile(bake, output, bake.source / "strings.xml");
}

} // namespace

int bakeContent(Bake& bake, const Path& outputFolder)
{
    collectDrawings(bake);
    collectMaps(bake);
    checkRules(bake);
    renderDrawings(bake);

    Output output(outputFolder);
    for (const auto step :
         {writePictures, writeFonts, writeArmatures, writeLayouts, writeSounds, writeMaps, copyPlainFiles}) {
        step(bake, output);
    }
    output.finish();
    return output.writtenCount();
}

} // namespace bake
