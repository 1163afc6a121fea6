/*
 * Finds font files through fontconfig, opens them with SDL_ttf at twice the point size and packs
 * the drawn glyphs into shared pages. Each SizedFont caches its faces, advances and glyphs, while
 * file names, pages and the packing position are shared by all sizes. To draw a character, faceFor
 * picks a face, render makes the pixels and addToPage returns the Picture that stands for them.
 * Pages and pictures are kept in deques because pointers to them are given out, and a deque does
 * not move its elements when it grows at the end.
 */
#include "engine/sdl/SdlFonts.h"

#include "engine/core/Log.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constexpr const char* kTypeface = "League Spartan:bold";
// The file found for this letter counts as the main face, which faceFor tries first.
constexpr char32_t kPlainLetter = U'a';
// A font of size 20 is opened at 40, and a width of 15 pixels comes back as 7.5 points.
constexpr int kPixelsPerPoint = 2;
// Keeps neighbours on a page apart, so that filtering does not mix them.
constexpr int kGlyphGap = 2;
/// Shares of the font size. The baseline is placed so that capitals sit in the middle of the line.
constexpr float kLineHeight = 1.15f;
// At size 40 the line is 46 points high and the baseline lies 36 below its top, rounded from 36.4.
constexpr float kBaseline = 0.91f;
constexpr float kOutlineWidth = 0.09f;

using TtfFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

float toPoints(int pixels)
{
    return static_cast<float>(pixels) / kPixelsPerPoint;
}

} // namespace

GlyphPage::GlyphPage() : surface(SDL_CreateRGBSurfaceWithFormat(0, kPixels, kPixels, 32, SDL_PIXELFORMAT_ARGB8888))
{
    // Clear but white, so that filtering does not darken the edges of letters.
    SDL_FillRect(surface, nullptr, 0x00FFFFFF);
}

GlyphPage::~GlyphPage()
{
    SDL_FreeSurface(surface);
}

class SdlFonts::SizedFont : public Font {
public:
    SizedFont(SdlFonts& library, int size) : m_library(library), m_size(static_cast<float>(size)) {}

    float lineHeight() const override { return std::round(m_size * kLineHeight); }

    float advance(char32_t character) override
    {
        // The zero put in here stays when no face can be opened, so a failure is not tried again.
        const auto [entry, isNew] = m_advances.try_emplace(character, 0.0f);
        int pixels = 0;
        if (TTF_Font* face = isNew ? faceFor(character) : nullptr) {
            TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &pixels);
            entry->second = toPoints(pixels);
        }
        return entry->second;
    }

    Glyph glyph(char32_t character, bool outlined) override
    {
        const auto [entry, isNew] = m_glyphs[outlined].try_emplace(character);
        // The space and the control characters below it keep an empty Glyph and take no room on a
        // page.
        if (isNew && character > U' ') {
            entry->second = render(character, outlined);
        }
        return entry->second;
    }

private:
    TTF_Font* open(const std::string& file)
    {
        // A file that cannot be opened stays in the map as null, and is not opened again for this
        // size.
        const auto [entry, isNew] = m_faces.try_emplace(file, nullptr, TTF_CloseFont);
        if (isNew) {
            entry->second.reset(TTF_OpenFont(file.c_str(), static_cast<int>(m_size) * kPixelsPerPoint));
            if (entry->second) {
                TTF_SetFontHinting(entry->second.get(), TTF_HINTING_NONE);
            }
        }
        return entry->second.get();
    }

    TTF_Font* faceFor(char32_t character)
    {
        TTF_Font* face = open(m_library.fileFor(kPlainLetter));
        return face && TTF_GlyphIsProvided32(face, character) ? face : open(m_library.fileFor(character));
    }

    Glyph render(char32_t character, bool outlined)
    {
        TTF_Font* face = faceFor(character);
        if (!face) {
            return {};
        }
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
        // Taken as the distance from the top of the drawn surface to the baseline; the glyph's own
        // top counts when it rises above the face's ascent.
        const int ascent = std::max(TTF_FontAscent(face), top);
        // Size 20 gives 3.6, cut to 3 pixels; size 10 would give 1 and is raised to 2.
        const int outline = outlined ? std::max(2, static_cast<int>(m_size * kOutlineWidth * kPixelsPerPoint)) : 0;

        TTF_SetFontOutline(face, outline);
        const Surface pixels(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
        // The face is shared with plain glyphs and with measuring, so the outline must not stay
        // set.
        TTF_SetFontOutline(face, 0);
        if (!pixels) {
            return {};
        }
        // The offset moves the picture left by the outline and by any part of the letter left of
        // its origin: -3 pixels without an outline give -1.5 points. Vertically it puts the
        // glyph's baseline on the line's.
        return {m_library.addToPage(*pixels),
                {toPoints(std::min(left, 0) - outline), std::round(m_size * kBaseline) - toPoints(ascent + outline)}};
    }

    SdlFonts& m_library;
    float m_size;
    std::map<std::string, TtfFont> m_faces;
    std::unordered_map<char32_t, float> m_advances;
    std::unordered_map<char32_t, Glyph> m_glyphs[2];
};

SdlFonts::SdlFonts()
{
    TTF_Init();
}

SdlFonts::~SdlFonts()
{
    // The fonts own open faces, which have to be closed before TTF_Quit.
    m_sizes.clear();
    TTF_Quit();
    // An entry shows that fileFor has run, and so that fontconfig was used.
    if (!m_files.empty()) {
        FcFini();
    }
}

Font& SdlFonts::typeface(int size)
{
    auto& font = m_sizes[size];
    if (!font) {
        font = std::make_unique<SizedFont>(*this, size);
    }
    return *font;
}

const Picture* SdlFonts::addToPage(SDL_Surface& pixels)
{
    constexpr int kSide = GlyphPage::kPixels;
    // Glyphs fill shelves from left to right. At m_shelfX = 1000 a glyph 30 wide would reach 1032,
    // past 1024, so it starts a new shelf below the tallest glyph of this one.
    if (m_shelfX + pixels.w + kGlyphGap > kSide) {
        m_shelfY += std::exchange(m_shelfHeight, 0);
        m_shelfX = 0;
    }
    // Earlier pages are kept, since pictures point to them, but get no more glyphs.
    if (m_pages.empty() || m_shelfY + pixels.h + kGlyphGap > kSide) {
        m_pages.emplace_back();
        m_shelfX = m_shelfY = m_shelfHeight = 0;
    }
    GlyphPage& page = m_pages.back();
    SDL_Rect place{m_shelfX + kGlyphGap, m_shelfY + kGlyphGap, pixels.w, pixels.h};
    const auto share = [](int value) { return static_cast<float>(value) / kSide; };
    m_glyphPictures.push_back({.texture = &page,
                               .area = {share(place.x), share(place.y), share(place.w), share(place.h)},
                               .size = {toPoints(pixels.w), toPoints(pixels.h)}});
    // Copies the glyph's colour and alpha as they are instead of blending them with the page.
    SDL_SetSurfaceBlendMode(&pixels, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&pixels, nullptr, page.surface, &place);
    ++page.glyphCount;
    m_shelfX += pixels.w + kGlyphGap;
    m_shelfHeight = std::max(m_shelfHeight, pixels.h + kGlyphGap);
    return &m_glyphPictures.back();
}

const std::string& SdlFonts::fileFor(char32_t character)
{
    // An empty name is kept when nothing is found, so each character is looked up once.
    const auto [entry, isNew] = m_files.try_emplace(character);
    if (!isNew) {
        return entry->second;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kTypeface));
    FcCharSet* needed = FcCharSetCreate();
    FcCharSetAddChar(needed, character);
    // With the character in the pattern, fontconfig can choose another font where the typeface
    // lacks it.
    FcPatternAddCharSet(pattern, FC_CHARSET, needed);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        if (FcChar8* file = nullptr; FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The name belongs to the match, so it is copied before the match is destroyed.
            entry->second = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    } else {
        reportMissing("font", kTypeface);
    }
    FcCharSetDestroy(needed);
    FcPatternDestroy(pattern);
    return entry->second;
}

} // namespace engine
