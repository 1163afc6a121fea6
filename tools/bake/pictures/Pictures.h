// The steps that lead from the art sources to sheets, loose pictures and fonts.
#pragma once

#include "bake/Bake.h"

namespace bake {

/// Reads art/ into the bake's library, drawings, skins and fonts.
void collectDrawings(Bake& bake);
/// The same for one file of the library.
void collectDrawingsOf(Bake& bake, const SvgFile& file);
void addDrawing(Bake& bake, Drawing drawing);

/// Brings the drawing's pixels into the cache, unless they are there, and sets its box and key.
void renderDrawing(const Bake& bake, Drawing& drawing);
/// Those that fail are reported and dropped.
void renderDrawings(Bake& bake);
/// The PNG file of a rendered drawing.
Path cachedPicture(const Bake& bake, const Drawing& drawing);

void writePictures(Bake& bake, Output& output);
void writeFonts(Bake& bake, Output& output);

} // namespace bake
