// Pixels with straight alpha, and their PNG form.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

class Image {
public:
    /// Red, green, blue, alpha.
    using Pixel = std::array<std::uint8_t, 4>;

    Image(int width, int height);
    static Image fromPng(const std::string& bytes);
    std::string toPng() const;

    int width() const { return m_width; }
    int height() const { return m_height; }

    Pixel& at(int x, int y) { return m_pixels[index(x, y)]; }
    const Pixel& at(int x, int y) const { return m_pixels[index(x, y)]; }

    /// Gives clear pixels the colour of a visible neighbour; filtering would otherwise darken every edge.
    void bleedColours();
    /// Copies `source` in and repeats its edges one pixel outwards, so that filtering never reaches another frame.
    void paste(const Image& source, int left, int top);

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Pixel> m_pixels;
};

} // namespace bake
