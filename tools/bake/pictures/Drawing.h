// What the art sources define: drawings, and the skins and fonts that are made of drawings.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace bake {

using Point = std::array<double, 2>;

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// One picture. Its coordinates are SVG's: points, y down.
struct Drawing {
    std::string name;
    std::string file;
    /// SVG elements that refer to nothing outside themselves.
    std::string markup;
    /// Measured by rendering, unless the source gives it.
    std::optional<Box> box;
    /// Where a bone holds the picture.
    Point pivot{};
    double density = 2;
    /// Empty for a loose file.
    std::string sheet;
    std::string slice;
    /// The name of its pixels in the cache, once rendered.
    std::string key;

    int pixelWidth() const;
    int pixelHeight() const;
};

struct SkinPart {
    std::string name;
    std::string parent;
    /// From the figure's feet, y up.
    Point joint{};
    std::vector<std::string> frames;
    bool hidden = false;
};

struct Skin {
    /// Back to front.
    std::vector<SkinPart> parts;
    /// The figure at rest, for previews.
    Drawing whole;
};

struct Font {
    struct Glyph {
        char code = 0;
        /// Empty for a space.
        std::string picture;
        /// The glyph between two others; less `Font::emptyLine` it measures the advance.
        Drawing line;
    };

    std::string name;
    double lineHeight = 0;
    Drawing emptyLine;
    std::vector<Glyph> glyphs;
};

} // namespace bake
