// Every picture of the game by name, with its size. No pixel is decoded here: a Renderer loads a texture when it is
// first drawn.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Text.h"

#include <deque>
#include <set>

namespace engine {

/// One image, known by its address.
struct Texture {
    /// Found along the search paths. Empty for an image that is made at run time.
    std::string file;
};

/// The borders, in points, that keep their size when a picture is stretched.
struct Slices {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool any() const { return left + top + right + bottom > 0; }
};

struct Picture {
    std::string name;
    const Texture* texture = nullptr;
    /// Where in the texture, as shares of its size from its top left.
    Rect area{0, 0, 1, 1};
    /// In points.
    Size size;
    Slices slices;
};

class Pictures {
public:
    /// Reads the list of all sheets and loose pictures.
    void loadIndex(std::string_view file);
    /// Adding a sheet twice is free.
    void addSheet(std::string_view file);

    /// Null for an empty name, and for a missing picture, which is reported. The result stays valid.
    const Picture* find(std::string_view name) const;

private:
    NameMap<Picture> m_pictures;
    std::set<std::string, std::less<>> m_sheets;
    std::deque<Texture> m_textures;
};

} // namespace engine
