// The game's typeface, found through fontconfig. Measuring needs no window; glyphs are drawn into shared pages only
// when a label is first drawn.
#pragma once

#include "engine/scene/Font.h"

#include <deque>

struct SDL_Surface;

namespace engine {

/// A texture that glyphs are added to while the game runs.
struct GlyphPage : Texture {
    static constexpr int kPixels = 1024;

    GlyphPage();
    ~GlyphPage();
    GlyphPage(const GlyphPage&) = delete;
    GlyphPage& operator=(const GlyphPage&) = delete;

    SDL_Surface* surface;
    /// Rises with each glyph, so that a renderer knows when its copy is stale.
    int glyphCount = 0;
};

class SdlFonts : public FontLibrary {
public:
    SdlFonts();
    ~SdlFonts() override;

    Font& typeface(int size) override;

private:
    class SizedFont;

    /// Copies the glyph's pixels to a page.
    const Picture* addToPage(SDL_Surface& pixels);
    /// The typeface's file if it has the character, else that of a font that has it.
    const std::string& fileFor(char32_t character);

    std::map<int, std::unique_ptr<Font>> m_sizes;
    std::map<char32_t, std::string> m_files;
    std::deque<GlyphPage> m_pages;
    std::deque<Picture> m_glyphPictures;
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

} // namespace engine
