// Draws with SDL, stretching the design screen over the whole output, and keeps the textures.
#pragma once

#include "engine/scene/Canvas.h"

#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderer : public Renderer {
public:
    /// Takes over `renderer`.
    explicit SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(int sceneNumber) override;
    void drawQuads(const Texture* texture, std::span<const Vertex> vertices) override;
    void setClip(const std::optional<Rect>& clip) override;
    /// Shows what was drawn.
    void present();

private:
    struct Loaded {
        /// Null when the file could not be read.
        SDL_Texture* texture = nullptr;
        int lastScene = 0;
        int glyphCount = 0;
    };

    SDL_Texture* textureFor(const Texture& texture);
    SDL_Texture* load(const std::string& file);
    void freeUnusedTextures();

    SDL_Renderer* m_renderer;
    std::unordered_map<const Texture*, Loaded> m_textures;
    std::vector<int> m_indices;
    int m_sceneNumber = 0;
    int m_framesInScene = 0;
};

/// Lets `draw` paint one screen without a window, and writes it as a PNG file.
bool saveScreenshot(const std::string& path, const std::function<void(Canvas&)>& draw);

} // namespace engine
