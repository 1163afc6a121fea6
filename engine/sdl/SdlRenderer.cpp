/*
 * Draws batches of quads through an SDL renderer, loading a texture when it is first drawn and
 * dropping those that the current scene turns out not to use. A frame starts with beginFrame,
 * which sets the scale and clears, goes on with drawQuads and setClip, and ends with present. The
 * texture table is keyed by the address of the Texture and holds pictures from files as well as
 * copies of glyph pages, which are uploaded again when their glyph count has changed. A screenshot
 * takes the same path, but over a software renderer that paints into a surface.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlFonts.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace engine {
namespace {

/// By then a fade has ended and a new scene has drawn what it mostly shows; the rest is loaded again if need be.
constexpr int kFramesUntilSweep = 180;

// This checks the size alone. The order of position, colour and texture point must match
// SDL_Vertex too, because drawQuads casts the pointer.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "vertices are handed to SDL as they are");

/// SDL's software renderer overflows, and reads outside the texture, on triangles with much longer sides.
constexpr float kLongestSoftwareSide = 160;

bool drawsInSoftware(SDL_Renderer* renderer)
{
    // If SDL cannot describe the renderer, the answer is false and quads go uncut.
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The same picture with every large turned or mirrored quad cut into a grid of small ones.
std::vector<Vertex> cutSmall(std::span<const Vertex> vertices)
{
    std::vector<Vertex> pieces;
    for (std::size_t first = 0; first + 4 <= vertices.size(); first += 4) {
        // A quad's corners run origin, right, opposite, below. The pieces are worked out from
        // three of them and take the origin's colour, so a cut quad has to be a parallelogram of
        // one colour.
        const Vertex& origin = vertices[first];
        const Vertex& right = vertices[first + 1];
        const Vertex& below = vertices[first + 3];
        // An upright one is copied as a rectangle, and cutting it would only leave seams.
        if (right.position.x > origin.position.x && below.position.y > origin.position.y &&
            right.position.y == origin.position.y) {
            pieces.insert(pieces.end(), &origin, &origin + 4);
            continue;
        }
        // A mirrored quad of 400 by 100 gives 400 / 160 = 2.5, so three columns, and one row. A
        // side of length zero gives no pieces, and the quad disappears.
        const float columns = std::ceil(distance(origin.position, right.position) / kLongestSoftwareSide);
        const float rows = std::ceil(distance(origin.position, below.position) / kLongestSoftwareSide);
        const auto corner = [&](int column, int row) {
            const auto between = [&](Vec2 Vertex::*part) {
                // Serves positions and texture points alike, so each piece shows its own part of
                // the picture: column 1 of 3 lies a third of the way from origin to right.
                return origin.*part + (right.*part - origin.*part) * static_cast<float>(column) / columns +
                       (below.*part - origin.*part) * static_cast<float>(row) / rows;
            };
            return Vertex{between(&Vertex::position), origin.color, between(&Vertex::texturePoint)};
        };
        for (int row = 0; row < static_cast<int>(rows); ++row) {
            for (int column = 0; column < static_cast<int>(columns); ++column) {
                // The same corner order as in the quads that came in, as the index pattern in
                // drawQuads expects.
                pieces.insert(pieces.end(), {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                             corner(column, row + 1)});
            }
        }
    }
    return pieces;
}

} // namespace

SdlRenderer::~SdlRenderer()
{
    // SDL frees a renderer's textures along with it, so the table needs no clearing of its own.
    SDL_DestroyRenderer(m_renderer);
}

void SdlRenderer::beginFrame(int sceneNumber)
{
    if (std::exchange(m_sceneNumber, sceneNumber) != sceneNumber) {
        m_framesInScene = 0;
    }
    // The count stops one past the limit, so the sweep runs once per scene. It happens before the
    // frame has drawn anything, when no texture is in use.
    if (m_framesInScene <= kFramesUntilSweep && ++m_framesInScene == kFramesUntilSweep) {
        freeUnusedTextures();
    }
    int width = 0;
    int height = 0;
    // Asked in each frame, so a change of the output's size takes effect with the next one.
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    SDL_RenderSetScale(m_renderer, static_cast<float>(width) / kScreenSize.width,
                       static_cast<float>(height) / kScreenSize.height);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::drawQuads(const Texture* texture, std::span<const Vertex> vertices)
{
    SDL_Texture* loaded = texture ? textureFor(*texture) : nullptr;
    // A null `texture` means plain coloured quads. One that failed to load must not reach SDL as
    // null, or its quads would appear as solid blocks.
    if (texture && !loaded) {
        return;
    }
    std::vector<Vertex> pieces;
    if (loaded && drawsInSoftware(m_renderer)) {
        pieces = cutSmall(vertices);
        // From here `vertices` looks into `pieces`, which therefore has to live until SDL has been
        // called.
        vertices = pieces;
    }
    // Four vertices make two triangles, so 2 quads need 12 indices.
    const std::size_t indexCount = vertices.size() / 4 * 6;
    // The pattern is the same for every batch, so the list only grows and smaller batches use its
    // beginning. The second quad starts at vertex 6 / 6 * 4 = 4.
    while (m_indices.size() < indexCount) {
        const int first = static_cast<int>(m_indices.size() / 6 * 4);
        m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometry(m_renderer, loaded, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), m_indices.data(), static_cast<int>(indexCount));
}

void SdlRenderer::setClip(const std::optional<Rect>& clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    // The clip's y runs upwards and SDL's downwards: on a screen 320 high, a clip whose top is at
    // 150 starts at 170.
    const SDL_Rect area{whole(clip->x), whole(kScreenSize.height - clip->top()), whole(clip->width),
                        whole(clip->height)};
    SDL_RenderSetClipRect(m_renderer, &area);
}

void SdlRenderer::present()
{
    SDL_RenderPresent(m_renderer);
}

SDL_Texture* SdlRenderer::textureFor(const Texture& texture)
{
    // A file that fails to load keeps its null entry, so it is not read and reported again in
    // every frame.
    const auto [entry, isNew] = m_textures.try_emplace(&texture);
    // In scene 5, a texture drawn up to frame 90 is marked 4 and a later one 5. The sweep at frame
    // 180 thus keeps what was drawn after frame 90.
    Loaded& loaded = entry->second;
    // What is drawn early in a scene may belong to the one that is fading out.
    loaded.lastScene = m_framesInScene > kFramesUntilSweep / 2 ? m_sceneNumber : m_sceneNumber - 1;
    if (!texture.file.empty()) {
        if (isNew) {
            loaded.texture = load(texture.file);
        }
        return loaded.texture;
    }
    // A texture without a file name must be a GlyphPage, for the cast does not check it.
    const auto& page = static_cast<const GlyphPage&>(texture);
    if (isNew) {
        loaded.texture = SDL_CreateTexture(m_renderer, page.surface->format->format, SDL_TEXTUREACCESS_STATIC,
                                           page.surface->w, page.surface->h);
        SDL_SetTextureBlendMode(loaded.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(loaded.texture, SDL_ScaleModeLinear);
    }
    // A new entry counts 0 glyphs and a page that pictures point to has at least one, so its first
    // use uploads the pixels.
    if (std::exchange(loaded.glyphCount, page.glyphCount) != page.glyphCount) {
        SDL_UpdateTexture(loaded.texture, nullptr, page.surface->pixels, page.surface->pitch);
    }
    return loaded.texture;
}

SDL_Texture* SdlRenderer::load(const std::string& file)
{
    // A file that is not found and one that cannot be decoded are reported differently; both give
    // null.
    const auto path = files().locate(file);
    SDL_Texture* texture = path ? IMG_LoadTexture(m_renderer, path->c_str()) : nullptr;
    if (texture) {
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // A picture without alpha is loaded unblended, and could then not be faded.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else if (path) {
        reportMalformed(file, IMG_GetError());
    } else {
        reportMissing("file", file);
    }
    return texture;
}

void SdlRenderer::freeUnusedTextures()
{
    std::erase_if(m_textures, [this](const auto& entry) {
        const Loaded& loaded = entry.second;
        // Entries whose file failed go as well, so a later scene tries the file again.
        const bool unused = loaded.lastScene != m_sceneNumber;
        if (unused && loaded.texture) {
            SDL_DestroyTexture(loaded.texture);
        }
        return unused;
    });
}

bool saveScreenshot(const std::string& path, const std::function<void(Canvas&)>& draw)
{
    // SDL's software renderer does not filter, so the screen is drawn at the sheets' own density and then halved.
    const auto surfaceOf = [](int pixelsPerPoint) {
        return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
            SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kScreenSize.width) * pixelsPerPoint,
                                           static_cast<int>(kScreenSize.height) * pixelsPerPoint, 32,
                                           SDL_PIXELFORMAT_RGB888),
            SDL_FreeSurface);
    };
    const auto large = surfaceOf(2);
    const auto small = surfaceOf(1);
    // The renderer paints into `large`, which is declared earlier and so outlives it.
    SdlRenderer renderer(SDL_CreateSoftwareRenderer(large.get()));
    Canvas canvas(renderer);
    draw(canvas);
    // SDL may hold drawing commands back; presenting carries them out before the surface is read.
    renderer.present();
    // When the scaling fails, no file is written.
    return SDL_SoftStretchLinear(large.get(), nullptr, small.get(), nullptr) == 0 &&
           IMG_SavePNG(small.get(), path.c_str()) == 0;
}

} // namespace engine
