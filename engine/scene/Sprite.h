// Nodes that draw one picture or shape.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Picture;

/// Makes the pictures of a sheet ready ahead of their first use. Pictures are found by name with or without it.
void loadSheet(std::string_view file);

/// A picture, by name, whether it lies in a sheet or in a file. Anchored at its centre.
class Sprite : public Node {
public:
    /// An empty name gives a sprite without a picture. A missing picture is reported and draws nothing.
    bool init(std::string_view picture = {});
    /// Also takes the picture's size as the content size.
    void setPicture(std::string_view picture);
    /// Empty without a picture.
    std::string_view pictureName() const;

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;

    const Picture* m_picture = nullptr;
};

/// A picture that is uncovered from left to right. It starts at 0 percent.
class ProgressTimer : public Sprite {
public:
    float percent() const { return m_percent; }
    /// Clamped to 0-100.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;

private:
    float m_percent = 0;
};

/// The outline of a circle around the node's position, in the node's colour.
class CircleOutline : public Node {
public:
    bool init(float radius, float lineWidth = 2);

protected:
    void draw(Canvas& canvas, const Transform& toScreen, Color tint) override;

private:
    float m_radius = 0;
    float m_lineWidth = 0;
};

} // namespace engine
