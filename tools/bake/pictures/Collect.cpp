// Finds the drawings, skins and fonts in the art sources.
#include "bake/core/Template.h"
#include "bake/pictures/Pictures.h"

#include <algorithm>

namespace bake {

namespace {

// Throws unless the attribute holds exactly `count` numbers, so callers index the result without
// checking its size.
std::vector<double> numbersIn(pugi::xml_node element, const char* attribute, std::size_t count)
{
    auto numbers = toNumbers(element.attribute(attribute).value());
    if (numbers.size() != count) {
        throw Error(std::string(attribute) + " needs " + std::to_string(count) + " numbers");
    }
    return numbers;
}

/// The attribute of the element or of the nearest one around it that has it.
std::string inherited(pugi::xml_node element, const char* attribute, const std::string& fallback)
{
    for (; element; element = element.parent()) {
        if (const auto found = element.attribute(attribute)) {
            return found.value();
        }
    }
    return fallback;
}

// With a `part`, size, box, slice and the inherited settings are read from the part, while the
// name still comes from the whole element. Density and sheet may also come from any element
// further out, so a part follows its skin unless it says otherwise.
Drawing describe(const Bake& bake, const SvgFile& file, pugi::xml_node element, pugi::xml_node part = {})
{
    const pugi::xml_node own = part ? part : element;
    Drawing drawing;
    drawing.name = element.attribute("id").value();
    drawing.file = file.name;
    drawing.markup = bake.art.markup(file, element, part);
    drawing.density = toNumber(inherited(own, "data-density", "2"));
    // The default sheet is the folder of the file: art/kit/look.svg goes to "kit". The word "none"
    // stops the inheritance and makes a loose file.
    drawing.sheet = inherited(own, "data-sheet", Path(file.name).parent_path().filename().string());
    if (drawing.sheet == "none") {
        drawing.sheet.clear();
    }
    // A size puts the origin in the corner and the pivot in the middle; a box leaves the pivot at
    // the origin. With neither, the box stays unset and renderDrawing measures it.
    if (own.attribute("data-size")) {
        const auto size = numbersIn(own, "data-size", 2);
        drawing.box = Box{0, 0, size[0], size[1]};
        drawing.pivot = {size[0] / 2, size[1] / 2};
    } else if (own.attribute("data-box")) {
        const auto box = numbersIn(own, "data-box", 4);
        drawing.box = Box{box[0], box[1], box[2], box[3]};
    }
    // A single number stands for all four borders, so "12" becomes "12 12 12 12".
    if (const auto slice = own.attribute("data-slice")) {
        const auto borders =
            asNumber(slice.value()) ? std::vector(4, slice.as_double()) : numbersIn(own, "data-slice", 4);
        for (const double border : borders) {
            drawing.slice += (drawing.slice.empty() ? "" : " ") + formatNumber(border);
        }
    }
    return drawing;
}

// Children that share a data-part name become the frames of one part, in document order. Parts
// keep the order in which their names first appear.
void collectSkin(Bake& bake, const SvgFile& file, pugi::xml_node element)
{
    Skin skin{.parts = {}, .whole = describe(bake, file, element)};
    for (const pugi::xml_node child : element.children()) {
        const std::string name = child.attribute("data-part").value();
        if (name.empty()) {
            throw Error(std::string("a skin's <") + child.name() + "> lacks data-part");
        }
        // A linear search keeps that order, which a map would lose. The insertion happens at the
        // end, and its result replaces `part` because growing the vector invalidates the old
        // iterator.
        auto part = std::ranges::find(skin.parts, name, &SkinPart::name);
        if (part == skin.parts.end()) {
            const auto joint =
                child.attribute("data-joint") ? numbersIn(child, "data-joint", 2) : std::vector{0.0, 0.0};
            // The first frame settles parent, joint and hidden; the same attributes on later
            // frames are not read. The joint's y changes sign because SVG counts downwards and
            // SkinPart upwards.
            part = skin.parts.insert(part, {name,
                                            child.attribute("data-parent").value(),
                                            {joint[0], -joint[1]},
                                            {},
                                            child.attribute("data-hidden").as_bool()});
        }
        Drawing drawing = describe(bake, file, element, child);
        // The first frame has the plain name and later ones a number from 1: hero/arm, then
        // hero/arm.1.
        drawing.name += "/" + name + (part->frames.empty() ? "" : "." + std::to_string(part->frames.size()));
        // Turns the joint back to SVG's y, and replaces any pivot that describe() took from
        // data-size.
        drawing.pivot = {part->joint[0], -part->joint[1]};
        part->frames.push_back(drawing.name);
        addDrawing(bake, std::move(drawing));
    }
    // Copied first, since the skin is moved away in the same call that needs its name.
    const std::string name = skin.whole.name;
    if (const auto [other, added] = bake.skins.emplace(name, std::move(skin)); !added) {
        throw Error("is also a skin in " + other->second.whole.file);
    }
}

// Makes the font's pictures by writing one text after another into the element's own `<text>`
// child. This changes the library's document, so describe() has to take the markup before the next
// text goes in.
void collectFont(Bake& bake, const SvgFile& file, pugi::xml_node element)
{
    const auto lettered = [&](const std::string& text) {
        element.child("text").text() = text.c_str();
        return describe(bake, file, element);
    };
    // "HH" is the reference that describeFont subtracts from "HxH". The letters at both sides give
    // even a space a measurable width.
    Font font{element.attribute("id").value(), numbersIn(element, "data-font", 1)[0], lettered("HH"), {}};
    // Runs over printable ASCII. The last increment reaches 127, which still fits a signed char.
    for (char code = ' '; code <= '~'; ++code) {
        Font::Glyph& glyph = font.glyphs.emplace_back(Font::Glyph{code, {}, lettered({'H', code, 'H'})});
        if (code != ' ') {
            Drawing drawing = lettered({code});
            // The code is written as a number, so the picture of 'A' ends in /65.
            drawing.name += "/" + std::to_string(code);
            glyph.picture = drawing.name;
            addDrawing(bake, std::move(drawing));
        }
    }
    bake.fonts.push_back(std::move(font));
}

// A data-font attribute wins over data-part children. One direct child with data-part makes the
// element a skin, and collectSkin then demands the attribute of every child.
void collect(Bake& bake, const SvgFile& file, pugi::xml_node element)
{
    if (element.attribute("data-font")) {
        collectFont(bake, file, element);
    } else if (element.find_child([](pugi::xml_node child) { return !child.attribute("data-part").empty(); })) {
        collectSkin(bake, file, element);
    } else {
        addDrawing(bake, describe(bake, file, element));
    }
}

} // namespace

// Names are shared by all files, so a second drawing of the same name is an error that tells where
// the first one is.
void addDrawing(Bake& bake, Drawing drawing)
{
    const std::string name = drawing.name;
    if (const auto [other, added] = bake.drawings.emplace(name, std::move(drawing)); !added) {
        throw Error("is also drawn in " + other->second.file);
    }
}

void collectDrawings(Bake& bake)
{
    auto paths = listFiles(bake.source / "art", ".svg");
    // Moves this one file to the front and keeps the order of the others, so that it enters the
    // library first.
    std::stable_partition(paths.begin(), paths.end(),
                          [&](const Path& path) { return bake.nameOf(path) == "art/kit/look.svg"; });
    for (const Path& path : paths) {
        bake.report.attempt(bake.nameOf(path), [&] { bake.art.add(bake.nameOf(path), readFile(path)); });
    }
    // A second pass, because describe() asks the library for markup and should find the other
    // files there already.
    for (const SvgFile& file : bake.art.files()) {
        collectDrawingsOf(bake, file);
    }
}

void collectDrawingsOf(Bake& bake, const SvgFile& file)
{
    // Looks at the root's direct children; those without an id are passed over.
    for (const pugi::xml_node element : file.document.document_element().children()) {
        if (const auto id = element.attribute("id")) {
            bake.report.attempt(file.name + ": " + id.value(), [&] { collect(bake, file, element); });
        }
    }
}

} // namespace bake
