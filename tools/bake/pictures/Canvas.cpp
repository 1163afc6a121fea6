/*
 * Gives cairo a bitmap in memory to draw on and turns the finished drawing into an Image. Callers
 * draw through the context, then ask for the copy. Cairo multiplies colours by their alpha while
 * Image keeps them straight, so the copy undoes that multiplication.
 */
#include "bake/pictures/Canvas.h"

#include "bake/core/Files.h"

#include <cstring>

namespace bake {

Canvas::Canvas(int width, int height)
    : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
      m_context(cairo_create(m_surface.get()), cairo_destroy)
{
    // A context made on a failed surface carries the surface's error, so this one check covers
    // both members.
    if (cairo_status(context()) != CAIRO_STATUS_SUCCESS) {
        throw Error("cannot make a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    }
}

Image Canvas::toImage() const
{
    cairo_surface_t* surface = m_surface.get();
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    Image image(width, height);
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows advance by the stride, which cairo may make longer than the visible pixels.
    for (int y = 0; y < height; ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + sizeof argb * static_cast<std::size_t>(x), sizeof argb);
            // Clear pixels stay at the image's initial zeros, which also keeps the division below
            // from dividing by zero.
            if (const std::uint32_t alpha = argb >> 24; alpha != 0) {
                const auto straight = [&](int shift) {
                    // Half of alpha is added to round to nearest: a stored 64 under alpha 128
                    // gives (16320 + 64) / 128 = 128.
                    return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * 255 + alpha / 2) / alpha);
                };
                image.at(x, y) = {straight(16), straight(8), straight(0), static_cast<std::uint8_t>(alpha)};
            }
        }
    }
    return image;
}

} // namespace bake
