/*
 * Holds RGBA pixels, converts them from and to PNG through libpng's simplified interface, and
 * prepares their edges for filtering. Pixels lie row after row without gaps, eight bits to a
 * channel, which is the layout that libpng is asked for, so the vector is handed over whole.
 */
#include "bake/pictures/Image.h"

#include "bake/core/Files.h"

#include <png.h>

#include <algorithm>

namespace bake {

namespace {
constexpr std::size_t kAlpha = 3;
}

// index(0, height) is width times height. It reads m_width, which therefore has to be declared
// before m_pixels. New pixels are all zero, that is clear.
Image::Image(int width, int height) : m_width(width), m_height(height), m_pixels(index(0, height)) {}

Image Image::fromPng(const std::string& bytes)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        throw Error(png.message);
    }
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.m_pixels.data(), 0, nullptr)) {
        throw Error(png.message);
    }
    return image;
}

std::string Image::toPng() const
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(m_width);
    png.height = static_cast<png_uint_32>(m_height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the PNG; the write replaces it by the true length, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, m_pixels.data(), 0, nullptr)) {
        throw Error(png.message);
    }
    bytes.resize(size);
    return bytes;
}

// Works in place: filled pixels keep alpha 0 and so never serve as a source themselves. Colour
// spreads one pixel far, whatever the scanning order.
void Image::bleedColours()
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y)[kAlpha] != 0) {
                continue;
            }
            Pixel strongest{};
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, m_height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, m_width - 1); ++column) {
                    if (at(column, row)[kAlpha] > strongest[kAlpha]) {
                        strongest = at(column, row);
                    }
                }
            }
            strongest[kAlpha] = 0;
            at(x, y) = strongest;
        }
    }
}

// Writes one pixel beyond the source on every side, and at() checks no bounds, so the caller must
// leave that room. A 3 x 2 source at (1, 1) covers columns 0 to 4 and rows 0 to 3. The source must
// not be empty.
void Image::paste(const Image& source, int left, int top)
{
    for (int y = -1; y <= source.m_height; ++y) {
        for (int x = -1; x <= source.m_width; ++x) {
            at(left + x, top + y) =
                source.at(std::clamp(x, 0, source.m_width - 1), std::clamp(y, 0, source.m_height - 1));
        }
    }
}

} // namespace bake
