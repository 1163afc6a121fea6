/*
 * Draws chosen pictures and animations as captioned cells on one PNG sheet. The content is
 * collected and rendered first, then each pattern adds its matching cells, arrange() gives every
 * cell its corner and writePreview() paints them. A cell holds a function that draws later and
 * refers to the Bake and the armatures, so both have to outlive the cells. Pictures come from
 * cached PNG files, which must be rendered before a cell is drawn.
 */
#include "bake/Preview.h"

#include "bake/armatures/Armature.h"
#include "bake/maps/Maps.h"
#include "bake/pictures/Canvas.h"
#include "bake/pictures/Pictures.h"

#include <fnmatch.h>

#include <algorithm>
#include <numeric>

namespace bake {

namespace {

constexpr double kSheetWidth = 1600;
constexpr double kGap = 8;
constexpr double kCaptionHeight = 14;
constexpr double kLetterWidth = 5.6;
constexpr int kMomentsPerAnimation = 6;

struct Cell {
    std::string caption;
    /// What `draw` covers, in points, y down.
    Box box;
    std::function<void(cairo_t*)> draw;
    Point corner{};
};

bool matches(const std::string& pattern, const std::string& name)
{
    // Without flags a * also matches slashes, so a pattern for a folder takes in its subfolders
    // too.
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

void drawPicture(cairo_t* context, const Bake& bake, const Drawing& drawing, double opacity)
{
    const Surface pixels(cairo_image_surface_create_from_png(cachedPicture(bake, drawing).c_str()),
                         cairo_surface_destroy);
    const Box box = drawing.box.value();
    // From here one unit becomes one pixel of the PNG: a box 50 wide drawn with 100 pixels is
    // scaled by 0.5. The context is left changed, so callers save and restore it around this.
    cairo_translate(context, box.x, box.y);
    cairo_scale(context, box.width / drawing.pixelWidth(), box.height / drawing.pixelHeight());
    cairo_set_source_surface(context, pixels.get(), 0, 0);
    cairo_paint_with_alpha(context, opacity);
}

void drawMoment(cairo_t* context, const Bake& bake, const Armature& armature, const std::vector<Pose>& poses)
{
    std::vector<int> order(poses.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int bone) { return armature.bones[bone].z; });
    for (const int bone : order) {
        // A negative frame means that the bone shows nothing. It ends up as end(), just like a
        // picture with no drawing, and both are skipped below.
        const auto found = poses[bone].frame < 0 ? bake.drawings.end()
                                                 : bake.drawings.find(armature.bones[bone].pictures[poses[bone].frame]);
        const Point origin = armature.place(poses, bone, {0, 0});
        const Point right = armature.place(poses, bone, {1, 0});
        const Point down = armature.place(poses, bone, {0, -1});
        // The columns are where one step right and one step down in the picture lead, with y
        // negated because bones count y upwards and Cairo downwards. An unturned bone at 10, 20
        // gives origin 10, 20, right 11, 20 and down 10, 19, so the matrix is 1, 0, 0, 1 with the
        // offset 10, -20.
        const cairo_matrix_t matrix{right[0] - origin[0],
                                    origin[1] - right[1],
                                    down[0] - origin[0],
                                    origin[1] - down[1],
                                    origin[0],
                                    -origin[1]};
        // Cairo refuses a matrix that cannot be inverted and then stays in an error state, so a
        // bone scaled to nothing would stop all later drawing.
        constexpr double kSmallestArea = 1e-3;
        if (found == bake.drawings.end() || std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) < kSmallestArea) {
            continue;
        }
        cairo_save(context);
        cairo_transform(context, &matrix);
        cairo_translate(context, -found->second.pivot[0], -found->second.pivot[1]);
        drawPicture(context, bake, found->second, poses[bone].opacity);
        cairo_restore(context);
    }
}

Cell pictureCell(const Bake& bake, const Drawing& drawing)
{
    return {drawing.name, drawing.box.value(), [&](cairo_t* context) { drawPicture(context, bake, drawing, 1); }};
}

Cell animationCell(const Bake& bake, const Armature& armature, const Animation& animation)
{
    std::vector<std::vector<Pose>> moments;
    moments.reserve(kMomentsPerAnimation);
    for (int step = 0; step < kMomentsPerAnimation; ++step) {
        // A loop's end is the same as its start, so it is cut into 6 steps from 0 to 5/6. Other
        // animations divide by 5, which makes the last moment 1, the final pose.
        moments.push_back(armature.poses(animation, step / (kMomentsPerAnimation - (animation.loop ? 0.0 : 1.0))));
    }
    std::string caption = armature.name + ":" + animation.name;
    for (const auto& [time, event] : animation.events) {
        caption += "  " + event + " " + formatNumber(time);
    }
    const Box extent = armature.extent(bake, moments);
    // The extent has y upwards from its bottom edge and the strip y downwards from its top: y -10
    // and height 100 become y -90, reaching down to 10.
    const Box strip{extent.x, -extent.y - extent.height, extent.width * kMomentsPerAnimation, extent.height};
    // The moments and the extent are copied into the function because the local ones are gone when
    // it runs.
    return {caption, strip, [&bake, &armature, moments, extent](cairo_t* context) {
                for (const auto& moment : moments) {
                    drawMoment(context, bake, armature, moment);
                    cairo_translate(context, extent.width, 0);
                }
            }};
}

void addCells(Bake& bake, const std::vector<Armature>& armatures, const std::string& pattern, std::vector<Cell>& cells)
{
    const auto colon = pattern.find(':');
    const std::string subject = pattern.substr(0, colon);
    const auto chosen = [&](const std::string& name, const std::string& file) {
        return matches(subject, name) || matches(subject, file) || matches(subject, (bake.source / file).string());
    };
    for (const Armature& armature : armatures) {
        for (const Animation& animation : armature.animations) {
            if (chosen(armature.name, armature.source) &&
                (colon == std::string::npos || matches(pattern.substr(colon + 1), animation.name))) {
                cells.push_back(animationCell(bake, armature, animation));
            }
        }
    }
    if (colon != std::string::npos) {
        return;
    }
    for (auto& [name, skin] : bake.skins) {
        if (chosen(name, skin.whole.file)) {
            renderDrawing(bake, skin.whole);
            cells.push_back(pictureCell(bake, skin.whole));
        }
    }
    for (const auto& [name, drawing] : bake.drawings) {
        // Parts and glyphs show only when asked for with their slash.
        if (name.find('/') == std::string::npos ? chosen(name, drawing.file)
                                                : subject.find('/') != std::string::npos && matches(subject, name)) {
            cells.push_back(pictureCell(bake, drawing));
        }
    }
}

/// Cells too wide for the sheet shrink to fit it.
double scaleOf(const Cell& cell, double zoom)
{
    // A strip 3168 wide gets at most (1600 - 16) / 3168 = 0.5. The lower bound of 1 avoids
    // dividing by zero for an empty box.
    return std::min(zoom, (kSheetWidth - 2 * kGap) / std::max(cell.box.width, 1.0));
}

/// Lays the cells out in rows and gives the sheet's size.
Point arrange(std::vector<Cell>& cells, double zoom)
{
    Point next{kGap, kGap};
    Point size{};
    for (Cell& cell : cells) {
        const double width =
            std::max(cell.box.width * scaleOf(cell, zoom), static_cast<double>(cell.caption.size()) * kLetterWidth);
        // The first check keeps a cell that is too wide even for an empty row, say because of its
        // caption, from leaving that row blank. size[1] is the lowest edge so far, so a new row
        // clears the tallest cell above it.
        if (next[0] > kGap && next[0] + width > kSheetWidth) {
            next = {kGap, size[1]};
        }
        cell.corner = next;
        next[0] += width + kGap;
        size = {std::max(size[0], next[0]),
                std::max(size[1], next[1] + kCaptionHeight + cell.box.height * scaleOf(cell, zoom) + kGap)};
    }
    return size;
}

} // namespace

void writePreview(Bake& bake, const std::vector<std::string>& patterns, double zoom, const Path& file)
{
    collectDrawings(bake);
    collectMaps(bake);
    renderDrawings(bake);
    const std::vector<Armature> armatures = readArmatures(bake);
    std::vector<Cell> cells;
    for (const std::string& pattern : patterns) {
        addCells(bake, armatures, pattern, cells);
    }
    if (cells.empty()) {
        bake.report.error("nothing to preview has such a name");
        return;
    }

    const Point size = arrange(cells, zoom);
    const Canvas canvas(static_cast<int>(size[0]), static_cast<int>(size[1]));
    cairo_t* context = canvas.context();
    cairo_set_source_rgb(context, 0.5, 0.66, 0.42);
    cairo_paint(context);
    for (const Cell& cell : cells) {
        cairo_save(context);
        cairo_translate(context, cell.corner[0], cell.corner[1] + kCaptionHeight);
        cairo_set_source_rgb(context, 0, 0, 0);
        // The caption comes before the scaling, so its letters keep their size at any zoom. The
        // shift by the box comes after it, as the box is in the cell's own points.
        cairo_move_to(context, 0, -4);
        cairo_show_text(context, cell.caption.c_str());
        cairo_scale(context, scaleOf(cell, zoom), scaleOf(cell, zoom));
        cairo_translate(context, -cell.box.x, -cell.box.y);
        cell.draw(context);
        cairo_restore(context);
    }
    writeFile(file, canvas.toImage().toPng());
}

} // namespace bake
