// A cairo surface with its drawing context.
#pragma once

#include "bake/pictures/Image.h"

#include <cairo.h>

#include <memory>

namespace bake {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* context() const { return m_context.get(); }
    Image toImage() const;

private:
    Surface m_surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

} // namespace bake
