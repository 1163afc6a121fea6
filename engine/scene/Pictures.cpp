/*
 * Fills the table of pictures from XML and answers lookups by name. The index names sheets and
 * loose images, and both routes go through pictureOf() and end as entries that point into the list
 * of textures. That list is a deque because adding at its end leaves the addresses of earlier
 * textures intact. A sheet that does not load adds nothing and does not hold up the next one.
 */
#include "engine/scene/Pictures.h"

#include "engine/core/Log.h"
#include "engine/io/ContentFile.h"

#include <sstream>

namespace engine {
namespace {

Size sizeOf(pugi::xml_node node)
{
    return {node.attribute("width").as_float(), node.attribute("height").as_float()};
}

Picture pictureOf(pugi::xml_node node, const Texture& texture)
{
    Picture picture{.name = node.attribute("name").value(), .texture = &texture, .size = sizeOf(node)};
    if (const pugi::xml_attribute slice = node.attribute("slice")) {
        Slices& slices = picture.slices;
        // When the text runs out, the remaining borders keep their 0: "8 4" sets left to 8 and top
        // to 4 alone.
        std::istringstream(slice.value()) >> slices.left >> slices.top >> slices.right >> slices.bottom;
    }
    return picture;
}

} // namespace

void Pictures::loadIndex(std::string_view file)
{
    pugi::xml_document document;
    if (!loadXml(file, document)) {
        return;
    }
    for (const pugi::xml_node sheet : document.document_element().children("sheet")) {
        addSheet(sheet.attribute("file").value());
    }
    for (const pugi::xml_node loose : document.document_element().children("picture")) {
        const Picture picture = pictureOf(loose, m_textures.emplace_back(Texture{loose.attribute("file").value()}));
        m_pictures.emplace(picture.name, picture);
    }
}

void Pictures::addSheet(std::string_view file)
{
    pugi::xml_document document;
    // The name is entered before the file is read, so a sheet that failed to load is not tried
    // again.
    if (!m_sheets.emplace(file).second || !loadXml(file, document)) {
        return;
    }
    if (const std::string_view root = document.document_element().name(); root != "sheet") {
        reportMalformed(file, "the root is <" + std::string(root) + ">, not <sheet>");
        return;
    }
    for (const pugi::xml_node page : document.document_element().children("page")) {
        const Texture& texture = m_textures.emplace_back(Texture{page.attribute("file").value()});
        const Size pixels = sizeOf(page);
        // Written as a negation so that NaN is refused along with 0, since both sides are divisors
        // below.
        if (!(pixels.width > 0 && pixels.height > 0)) {
            reportMalformed(file, "the page \"" + texture.file + "\" has no size");
            continue;
        }
        for (const pugi::xml_node frame : page.children("frame")) {
            // A frame at x 256 on a page 1024 wide starts at 0.25.
            const auto share = [frame](const char* name, float whole) {
                return frame.attribute(name).as_float() / whole;
            };
            Picture picture = pictureOf(frame, texture);
            picture.area = {share("x", pixels.width), share("y", pixels.height), share("w", pixels.width),
                            share("h", pixels.height)};
            m_pictures.emplace(picture.name, picture);
        }
    }
}

const Picture* Pictures::find(std::string_view name) const
{
    if (const auto found = m_pictures.find(name); found != m_pictures.end()) {
        return &found->second;
    }
    if (!name.empty()) {
        reportMissing("picture", name);
    }
    return nullptr;
}

} // namespace engine
