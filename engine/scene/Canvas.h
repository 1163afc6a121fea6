// What nodes draw on: it gathers quads, and hands each run that shares a texture to the Renderer in one call.
#pragma once

#include "engine/scene/Pictures.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Vertex {
    /// In points from the top left of the screen.
    Vec2 position;
    Color color;
    Vec2 texturePoint;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Clears the screen. `sceneNumber` lets the renderer free the textures that earlier scenes left.
    virtual void beginFrame(int sceneNumber) = 0;
    /// Four vertices a quad, going round. Without a texture the quads are plain colour.
    virtual void drawQuads(const Texture* texture, std::span<const Vertex> vertices) = 0;
    /// In screen points, y up; none for the whole screen.
    virtual void setClip(const std::optional<Rect>& clip) = 0;
};

class Canvas {
public:
    explicit Canvas(Renderer& renderer) : m_renderer(renderer) {}

    void begin(int sceneNumber);
    void end() { flush(); }

    /// `part` of the picture, as shares of its size from its bottom left, onto `place`.
    void draw(const Picture& picture, const Rect& part, const Rect& place, const Transform& toScreen, Color tint);
    void draw(const Picture& picture, const Rect& place, const Transform& toScreen, Color tint)
    {
        draw(picture, {0, 0, 1, 1}, place, toScreen, tint);
    }
    /// As draw(), but the picture's borders keep their size. Only the left `shareOfWidth` of it is drawn.
    void drawSliced(const Picture& picture, const Rect& place, const Transform& toScreen, Color tint,
                    float shareOfWidth = 1);
    void fill(const Rect& place, const Transform& toScreen, Color color);

    /// Narrows the area that is drawn to, until the matching popClip().
    void pushClip(const Rect& screenArea);
    void popClip();

private:
    void addQuad(const Texture* texture, const Rect& area, const Rect& place, const Transform& toScreen, Color color);
    void flush();

    Renderer& m_renderer;
    const Texture* m_texture = nullptr;
    std::vector<Vertex> m_vertices;
    std::vector<Rect> m_clips;
};

} // namespace engine
