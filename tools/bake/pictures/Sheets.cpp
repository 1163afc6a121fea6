// Packs the rendered drawings into sheets and writes the index of all pictures.
#include "bake/pictures/Image.h"
#include "bake/pictures/Pictures.h"

#include <algorithm>

namespace bake {

namespace {

// In pixels. A page that its frames do not fill is cut to the width and height they take.
constexpr int kPageSize = 2048;
// The longest side a packed drawing may have. It must stay at or below kPageSize less two borders,
// here 2046, since pack() puts a frame on a fresh page without testing that it fits.
constexpr int kLargestFrame = 1024;
/// Around each frame, for its repeated edge.
constexpr int kBorder = 1;

// x and y point at the drawing's own corner, inside the border. The drawing itself stays in
// bake.drawings, which has to outlive the frame.
struct Frame {
    const Drawing* drawing;
    int x;
    int y;
};

struct Page {
    std::string file;
    int width = 0;
    int height = 0;
    std::vector<Frame> frames;
};

/// In shelves, tallest first.
std::vector<Page> pack(const std::string& sheet, std::vector<const Drawing*> drawings)
{
    // The first frame of a shelf thus sets its height, and none after it sticks out below. The
    // stable sort keeps drawings of equal height in the order given, so the layout is repeatable.
    std::ranges::stable_sort(drawings, std::greater(), &Drawing::pixelHeight);
    std::vector<Page> pages;
    int left = 0;
    int top = 0;
    for (const Drawing* drawing : drawings) {
        const int width = drawing->pixelWidth() + 2 * kBorder;
        const int height = drawing->pixelHeight() + 2 * kBorder;
        if (left + width > kPageSize && !pages.empty()) {
            left = 0;
            // The page's height so far is the bottom of the full shelf, so the next one starts
            // there: after a first shelf of drawings 100 high, top moves from 0 to 102.
            top = pages.back().height;
        }
        // Pages are numbered from 0 within their sheet: UI0_0.png, then UI0_1.png. Without
        // drawings there is no page at all.
        if (top + height > kPageSize || pages.empty()) {
            pages.push_back({sheet + "_" + std::to_string(pages.size()) + ".png", 0, 0, {}});
            left = top = 0;
        }
        Page& page = pages.back();
        page.frames.push_back({drawing, left + kBorder, top + kBorder});
        left += width;
        page.width = std::max(page.width, left);
        page.height = std::max(page.height, top + height);
    }
    return pages;
}

void describePicture(pugi::xml_node element, const Drawing& drawing)
{
    setAttribute(element, "name", drawing.name);
    setAttribute(element, "width", drawing.box.value().width);
    setAttribute(element, "height", drawing.box.value().height);
    if (!drawing.slice.empty()) {
        setAttribute(element, "slice", drawing.slice);
    }
}

std::string describeSheet(const std::vector<Page>& pages)
{
    pugi::xml_document document;
    pugi::xml_node sheet = document.append_child("sheet");
    for (const Page& page : pages) {
        pugi::xml_node pageElement = sheet.append_child("page");
        setAttribute(pageElement, "file", page.file);
        setAttribute(pageElement, "width", page.width);
        setAttribute(pageElement, "height", page.height);
        for (const Frame& frame : page.frames) {
            const pugi::xml_node element = pageElement.append_child("frame");
            // This gives the size of the drawing's box, while w and h below count the pixels taken
            // on the page, without the border.
            describePicture(element, *frame.drawing);
            setAttribute(element, "x", frame.x);
            setAttribute(element, "y", frame.y);
            setAttribute(element, "w", frame.drawing->pixelWidth());
            setAttribute(element, "h", frame.drawing->pixelHeight());
        }
    }
    return xmlText(document);
}

void writePage(const Bake& bake, Output& output, const Page& page)
{
    // The frames' order and sizes settle their places.
    std::string recipe;
    for (const Frame& frame : page.frames) {
        recipe += frame.drawing->key;
    }
    output.make(page.file, recipe, [&] {
        Image image(page.width, page.height);
        for (const Frame& frame : page.frames) {
            const Path file = cachedPicture(bake, *frame.drawing);
            image.paste(within(file.string(), [&] { return Image::fromPng(readFile(file)); }), frame.x, frame.y);
        }
        return image.toPng();
    });
}

void writeLoose(const Bake& bake, Output& output, const Drawing& drawing, pugi::xml_node entry)
{
    std::string file = drawing.name.ends_with(".png") ? drawing.name : drawing.name + ".png";
    // Slashes would ask for folders, so icons/sword ends up as icons_sword.png.
    std::ranges::replace(file, '/', '_');
    describePicture(entry, drawing);
    setAttribute(entry, "file", file);
    output.make(file, drawing.key, [&] { return readFile(cachedPicture(bake, drawing)); });
}

} // namespace

void writePictures(Bake& bake, Output& output)
{
    pugi::xml_document document;
    pugi::xml_node index = document.append_child("pictures");

    // The screens load these three by name.
    std::map<std::string, std::vector<const Drawing*>> sheets{{"UI0", {}}, {"UI1", {}}, {"UI2", {}}};
    for (const auto& entry : bake.drawings) {
        const Drawing& drawing = entry.second;
        if (drawing.sheet.empty() || std::max(drawing.pixelWidth(), drawing.pixelHeight()) > kLargestFrame) {
            bake.report.attempt(drawing.file,
                                [&] { writeLoose(bake, output, drawing, index.append_child("picture")); });
        } else {
            sheets[drawing.sheet].push_back(&drawing);
        }
    }

    std::vector<Page> allPages;
    // A sheet without drawings still gets its plist, with no page in it, so the three names
    // entered above can be loaded even when nothing is drawn for them.
    for (const auto& [name, drawings] : sheets) {
        const auto pages = pack(name, drawings);
        output.write(name + ".plist", describeSheet(pages));
        setAttribute(index.append_child("sheet"), "file", name + ".plist");
        allPages.insert(allPages.end(), pages.begin(), pages.end());
    }
    // The jobs refer to allPages by index, so the list has to be complete before they start.
    bake.report.runJobs("Packing", allPages.size(), [&](std::size_t page) { writePage(bake, output, allPages[page]); });
    output.write("pictures.xml", xmlText(document));
}

} // namespace bake
