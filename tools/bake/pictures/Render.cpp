// Turns drawings into pixels, through a cache that is addressed by what is drawn.
#include "bake/core/Template.h"
#include "bake/pictures/Canvas.h"
#include "bake/pictures/Pictures.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace bake {

namespace {

/// Change it when the same markup would give other pixels.
constexpr const char* kCacheVersion = "1";
constexpr int kMaxPixels = 8192;

using Svg = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

std::string boxText(const Box& box)
{
    return formatNumber(box.x) + " " + formatNumber(box.y) + " " + formatNumber(box.width) + " " +
           formatNumber(box.height);
}

// Takes over the error, which may be null. The message is copied first because it is freed along
// with the error.
[[noreturn]] void fail(GError* error)
{
    const std::string message = error ? error->message : "cannot be drawn";
    g_clear_error(&error);
    throw Error(message);
}

// Fits `view` to the whole target. Pixel sizes are rounded up, so the proportions can differ
// slightly; without preserveAspectRatio="none" that would leave a strip at an edge.
Svg load(const std::string& markup, const Box& view)
{
    const std::string text = R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" viewBox=")" +
                             boxText(view) + "\">" + markup + "</svg>";
    GError* error = nullptr;
    Svg svg(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
            g_object_unref);
    if (!svg) {
        fail(error);
    }
    return svg;
}

// Finds the box of the ink with a margin of one point around it. The viewport is as large as the
// field, so one unit is one point, but it counts from the field's corner: ink that starts at 2038
// lies at -10, and the box starts at -11.
Box measure(const std::string& markup)
{
    constexpr Box kField{-2048, -2048, 4096, 4096};
    constexpr double kMargin = 1;
    const RsvgRectangle viewport{0, 0, kField.width, kField.height};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(load(markup, kField).get(), nullptr, &viewport, &ink, nullptr, &error)) {
        fail(error);
    }
    // Markup without ink gets a box of 2 x 2 points about the origin, which can still be painted.
    if (ink.width <= 0 || ink.height <= 0) {
        return {-kMargin, -kMargin, 2 * kMargin, 2 * kMargin};
    }
    return {kField.x + ink.x - kMargin, kField.y + ink.y - kMargin, ink.width + 2 * kMargin, ink.height + 2 * kMargin};
}

Image paint(const Drawing& drawing, const Box& box)
{
    const int width = drawing.pixelWidth();
    const int height = drawing.pixelHeight();
    // Checked before cairo is asked for a surface, so that the error gives the drawing's size.
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPixels) {
        throw Error("would be " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    }
    const Canvas canvas(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(load(drawing.markup, box).get(), canvas.context(), &viewport, &error)) {
        fail(error);
    }
    Image image = canvas.toImage();
    // Has to follow toImage(): a clear pixel can hold a colour in straight alpha, but not in
    // cairo's multiplied form.
    image.bleedColours();
    return image;
}

} // namespace

// Rounds up so that no fraction of a pixel is cut off: 10.2 points at density 2 make 21 pixels.
// Throws while the box is unset.
int Drawing::pixelWidth() const
{
    return static_cast<int>(std::ceil(box.value().width * density));
}

int Drawing::pixelHeight() const
{
    return static_cast<int>(std::ceil(box.value().height * density));
}

// Meaningful once renderDrawing has set the key.
Path cachedPicture(const Bake& bake, const Drawing& drawing)
{
    return bake.cache / (drawing.key + ".png");
}

// Uses two cache entries. The measured box depends on the markup alone, so a new density does not
// measure again; the pixels depend on markup, box and density. The name is in neither, so drawings
// that look the same share one file.
void renderDrawing(const Bake& bake, Drawing& drawing)
{
    if (!drawing.box) {
        const Path measured = bake.cache / (fingerprint(kCacheVersion + drawing.markup) + ".box");
        if (!exists(measured)) {
            writeFile(measured, boxText(measure(drawing.markup)));
        }
        // Read back even when just measured, so that the first run and later ones use the very
        // same numbers and arrive at the same key.
        const auto box = toNumbers(readFile(measured));
        drawing.box = Box{box.at(0), box.at(1), box.at(2), box.at(3)};
    }
    drawing.key =
        fingerprint(kCacheVersion + drawing.markup + boxText(*drawing.box) + " " + formatNumber(drawing.density));
    if (!exists(cachedPicture(bake, drawing))) {
        writeFile(cachedPicture(bake, drawing), paint(drawing, *drawing.box).toPng());
    }
}

void renderDrawings(Bake& bake)
{
    // The jobs need access by index. Pointers into the map hold because nothing is added or
    // removed until the jobs are done, and each job changes its own drawing.
    std::vector<Drawing*> drawings;
    for (auto& [name, drawing] : bake.drawings) {
        drawings.push_back(&drawing);
    }
    bake.report.runJobs("Drawing", drawings.size(), [&](std::size_t index) {
        Drawing& drawing = *drawings[index];
        within(drawing.file + ": " + drawing.name, [&] { renderDrawing(bake, drawing); });
    });
    // A drawing that failed has no key yet, or a key without a file, so the missing picture marks
    // it.
    std::erase_if(bake.drawings, [&](const auto& entry) { return !exists(cachedPicture(bake, entry.second)); });
}

} // namespace bake
