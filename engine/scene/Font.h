// Characters as pictures: from the host's typeface at any size, or from a baked font.
#pragma once

#include "engine/scene/Pictures.h"

#include <memory>

namespace engine {

struct Glyph {
    /// Null for a blank.
    const Picture* picture = nullptr;
    /// The picture's top left: right of the pen and down from the top of the line, in points.
    Vec2 offset;
};

class Font {
public:
    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    virtual float advance(char32_t character) = 0;
    /// White, so that it can be tinted. The outlined form is the same shape grown on all sides.
    virtual Glyph glyph(char32_t character, bool outlined) = 0;
};

class FontLibrary {
public:
    virtual ~FontLibrary() = default;

    /// The game's typeface, with a fallback for the characters that it lacks.
    virtual Font& typeface(int size) = 0;
    /// A baked font; null when its file is missing or malformed.
    Font* bitmapFont(std::string_view file);

private:
    NameMap<std::unique_ptr<Font>> m_bitmapFonts;
};

} // namespace engine
