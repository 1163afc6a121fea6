// Writes the metrics of the bitmap fonts, whose glyphs are ordinary pictures.
#include "bake/pictures/Pictures.h"

namespace bake {

namespace {

// Renders the measuring lines on the way, since their boxes are unknown until then. They are not
// among `bake.drawings`, so renderDrawings does not reach them.
std::string describeFont(const Bake& bake, Font& font)
{
    const auto widthOf = [&](Drawing& line) {
        renderDrawing(bake, line);
        return line.box.value().width;
    };
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("font");
    setAttribute(root, "lineHeight", font.lineHeight);
    const double emptyWidth = widthOf(font.emptyLine);
    for (Font::Glyph& glyph : font.glyphs) {
        const pugi::xml_node element = root.append_child("glyph");
        setAttribute(element, "code", glyph.code);
        // If "HH" is 40 wide and "HAH" 58, the advance of A is 18. The margins that measuring adds
        // are in both widths and cancel out.
        setAttribute(element, "advance", widthOf(glyph.line) - emptyWidth);
        if (!glyph.picture.empty()) {
            // Needs renderDrawings to have run; a glyph that was dropped there makes at() throw
            // and the font fail.
            const Box box = bake.drawings.at(glyph.picture).box.value();
            setAttribute(element, "picture", glyph.picture);
            setAttribute(element, "left", box.x);
            setAttribute(element, "top", box.y);
        }
    }
    return xmlText(document);
}

} // namespace

void writeFonts(Bake& bake, Output& output)
{
    for (Font& font : bake.fonts) {
        bake.report.attempt(font.emptyLine.file + ": " + font.name,
                            [&] { output.write(font.name, describeFont(bake, font)); });
    }
}

} // namespace bake
