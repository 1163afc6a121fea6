// Lifts an element out of the library: gathers what it refers to, applies palettes and shades the solid shapes.
#include "bake/pictures/SvgLibrary.h"

#include "bake/core/Template.h"
#include "bake/pictures/Comics.h"

#include <algorithm>
#include <array>
#include <set>

namespace bake {

namespace {

constexpr double kDefaultDepth = 3;
// Bounds the depth of copying, which grows with each child level as well as with each reference
// followed.
constexpr int kMaxNesting = 100;

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::ranges::find(words, word) != words.end();
}

bool isSolidShape(pugi::xml_node element)
{
    // The class is compared word by word, so solid-shade does not count as solid.
    return isOneOf(element.name(), {"path", "rect", "circle", "ellipse", "polygon"}) &&
           std::ranges::count(split(element.attribute("class").value()), "solid") > 0;
}

/// In plain SVG a class beats an attribute. Here the attribute wins, as whoever writes both means it to.
void favourAttributes(pugi::xml_node element)
{
    if (!element.attribute("class") && std::string_view(element.name()) != "text") {
        return;
    }
    std::string style;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (isOneOf(attribute.name(),
                    {"fill", "stroke", "stroke-width", "stroke-linecap", "opacity", "text-anchor", "font-weight"})) {
            style.append(attribute.name()).append(":").append(attribute.value()).append(";");
        }
    }
    // The element's own style goes last and so wins over its attributes: fill red with a style of
    // fill:blue gives fill:red;fill:blue, which draws blue.
    setAttribute(element, "style", style + element.attribute("style").value());
}

// Builds the markup of one element and is used for a single lift. Copies of the element go into
// m_document and whatever they refer to goes into m_definitions, under new ids. The library is
// left unchanged.
class Lifter {
public:
    explicit Lifter(const SvgLibrary& library) : m_library(library) {}

    std::string lift(const SvgFile& file, pugi::xml_node element, pugi::xml_node part)
    {
        m_part = part;
        copy(file, element, m_document, {}, 0);
        // Shared rules come first, so that a file's own rule of equal weight wins over them. The
        // styles are known only now, since copy() notes each file it passes through.
        std::string style = m_library.sharedStyle();
        for (const auto& [name, text] : m_styles) {
            style += text;
        }
        // The result is a row of top-level nodes without a root around them: the style, the
        // definitions, then the element.
        m_document.prepend_child("style").text() = style.c_str();
        return xmlText(m_document, pugi::format_raw | pugi::format_no_declaration);
    }

private:
    /// The palette overrides are handed down through references, which is what makes colour variants.
    pugi::xml_node copy(const SvgFile& file, pugi::xml_node source, pugi::xml_node parent, Palette overrides, int depth)
    {
        if (depth > kMaxNesting) {
            throw Error("refers to itself");
        }
        m_styles.emplace(file.name, file.style);
        // Overrides are a copy of the caller's, so what an element adds reaches its children and
        // references but not its siblings. An inner entry replaces an outer one of the same name.
        addOverrides(file, source.attribute("data-palette").value(), overrides);
        if (source.attribute("data-pose")) {
            return copyPosed(file, source, parent, overrides, depth);
        }

        pugi::xml_node element = parent.append_child(source.name());
        for (const pugi::xml_attribute attribute : source.attributes()) {
            const std::string_view name = attribute.name();
            // An element may be copied several times, so its id is dropped and define() gives a
            // new one where a reference needs it. The data attributes are instructions for the
            // tools, not SVG.
            if (name != "id" && !name.starts_with("data-")) {
                setAttribute(element, attribute.name(), resolve(file, name, attribute.value(), overrides, depth));
            }
        }
        std::set<std::string_view> parts;
        for (const pugi::xml_node child : source.children()) {
            if (child.type() != pugi::node_element) {
                // At the top level a requested part is picked by identity, so it is drawn even if
                // it is marked hidden or repeats a name.
                element.append_copy(child);
            } else if (depth == 0 && m_part ? child == m_part : showsAtRest(child, parts)) {
                copy(file, child, element, overrides, depth + 1);
            }
        }
        // A clipPath may not contain groups, so a shape in one stays a bare shape.
        if (isSolidShape(element) && std::string_view(parent.name()) != "clipPath") {
            return shade(element, source.attribute("data-depth").as_double(kDefaultDepth));
        }
        favourAttributes(element);
        return element;
    }

    /// Stands in for a `<use>` of a skin: a group of its parts, each turned as the pose says.
    pugi::xml_node copyPosed(const SvgFile& file, pugi::xml_node use, pugi::xml_node parent, Palette overrides,
                             int depth)
    {
        const std::string href = use.attribute("href").value();
        // Without a # in the link, find() gives npos, adding 1 wraps to 0, and the whole text is
        // taken as the id.
        const auto [skinFile, skin] = m_library.find(file, href.substr(href.find('#') + 1));
        const pugi::xml_node pose = m_library.find(file, use.attribute("data-pose").value()).second;
        // The skin element itself does not pass through copy(), only its parts do, so its
        // overrides have to be added here.
        addOverrides(*skinFile, skin.attribute("data-palette").value(), overrides);

        pugi::xml_node figure = parent.append_child("g");
        setAttribute(figure, "transform", use.attribute("transform").value());
        std::set<std::string_view> parts;
        for (const pugi::xml_node part : skin.children()) {
            const auto transform = posedTransform(skin, pose, part.attribute("data-part").value());
            if (transform && showsAtRest(part, parts)) {
                // The pose's transform sits on a group of its own, which leaves the part's own
                // transform in force inside it.
                pugi::xml_node holder = figure.append_child("g");
                setAttribute(holder, "transform", *transform);
                copy(*skinFile, part, holder, overrides, depth + 1);
            }
        }
        return figure;
    }

    // Of several children with the same data-part, the first alone can show. The name is noted
    // before data-hidden is looked at, so a hidden first child also keeps later ones of that name
    // from being drawn. The caller passes one set for all children of an element.
    static bool showsAtRest(pugi::xml_node child, std::set<std::string_view>& partsSeen)
    {
        const auto part = child.attribute("data-part");
        return !part || (partsSeen.insert(part.value()).second && !child.attribute("data-hidden"));
    }

    static std::string coloured(const SvgFile& file, std::string_view text, const Palette& overrides)
    {
        if (overrides.empty() || text.find('$') == std::string_view::npos) {
            return applyPalette(text, file.palette);
        }
        Palette palette = overrides;
        // insert() leaves existing entries alone, so an override beats the file's colour of the
        // same name.
        palette.insert(file.palette.begin(), file.palette.end());
        return applyPalette(text, palette);
    }

    static void addOverrides(const SvgFile& file, std::string_view text, Palette& overrides)
    {
        for (const std::string& entry : split(text)) {
            const auto equals = entry.find('=');
            if (equals == std::string::npos) {
                throw Error("a palette entry is written like cloth=#ff0000, not " + entry);
            }
            // The colour is worked out before it is stored, so an entry can use colours handed
            // down and those written before it in the same text.
            overrides.insert_or_assign(entry.substr(0, equals), coloured(file, entry.substr(equals + 1), overrides));
        }
    }

    std::string resolve(const SvgFile& file, std::string_view name, std::string_view value, const Palette& overrides,
                        int depth)
    {
        std::string text = coloured(file, value, overrides);
        if (name == "href" && text.starts_with('#')) {
            return "#" + define(file, text.substr(1), overrides, depth);
        }
        constexpr std::string_view kLink = "url(#";
        // One value may hold several links. After a replacement the search goes on from the new
        // id: url(#glow) becomes, say, url(#d4), and the next link is looked for after its
        // opening.
        for (auto start = text.find(kLink); start != std::string::npos; start = text.find(kLink, start)) {
            start += kLink.size();
            const auto length = text.find(')', start) - start;
            text.replace(start, length, define(file, text.substr(start, length), overrides, depth));
        }
        return text;
    }

    std::string define(const SvgFile& from, const std::string& id, const Palette& overrides, int depth)
    {
        const auto [file, source] = m_library.find(from, id);
        // The same element under the same overrides is defined once and shared, while other
        // overrides give it a second definition with other colours.
        const auto key = std::pair(source, overrides);
        if (!m_defined.contains(key)) {
            const pugi::xml_node definition = copy(*file, source, m_definitions, overrides, depth + 1);
            // Noted only when the copy is finished, so a circle of references keeps descending
            // until the nesting limit stops it. The id goes on what copy() returned, which for a
            // solid shape is the group around it.
            m_defined[key] = identify(definition);
        }
        return m_defined[key];
    }

    std::string identify(pugi::xml_node element)
    {
        // Clip paths draw on the same counter. Ids are unique within one lift, and the next lift
        // starts again at d0.
        std::string id = "d" + std::to_string(m_idCount++);
        setAttribute(element, "id", id);
        return id;
    }

    /// Replaces `shape` by a group: lit along its upper left rim, shaded along the lower right, and outlined.
    pugi::xml_node shade(pugi::xml_node shape, double depth)
    {
        pugi::xml_node group = shape.parent().insert_child_before("g", shape);
        // These must act once on the finished group. Left on the shape, they would be copied into
        // each layer, and a transform or an opacity would apply twice.
        for (const char* name : {"transform", "opacity", "clip-path", "filter", "mask"}) {
            if (const auto attribute = shape.attribute(name)) {
                group.append_copy(attribute);
                shape.remove_attribute(attribute);
            }
        }
        // Adds a coat of the shape without its outline. The tone replaces the shape's classes, and
        // its rule can then beat the copied fill attribute.
        const auto paint = [&](pugi::xml_node parent, const char* tone) {
            pugi::xml_node layer = parent.append_copy(shape);
            setAttribute(layer, "class", tone);
            setAttribute(layer, "style", "stroke:none");
        };
        // Adds a group that shows only where the shape, moved by shift both right and down, would
        // lie. A negative shift moves it up and left.
        const auto clip = [&](pugi::xml_node parent, double shift) {
            pugi::xml_node path = m_definitions.append_child("clipPath");
            pugi::xml_node outline = path.append_copy(shape);
            setAttribute(outline, "transform", "translate(" + formatNumber(shift) + " " + formatNumber(shift) + ")");
            // Clipping heeds clip-rule and not fill-rule, so the value is carried over to keep
            // holes open.
            setAttribute(outline, "clip-rule", shape.attribute("fill-rule").as_string("nonzero"));
            pugi::xml_node clipped = parent.append_child("g");
            setAttribute(clipped, "clip-path", "url(#" + identify(path) + ")");
            return clipped;
        };
        paint(group, "");
        paint(group, "solid-shine");
        // Layers go from bottom to top. At the default depth of 3 this clip moves by 2.1, leaving
        // a shining rim at the upper left. The plain coat hides the shine elsewhere, the shade
        // goes over it, and a last plain coat, clipped 3 the other way, leaves the shade at the
        // lower right.
        const pugi::xml_node unlit = clip(group, depth * 0.7);
        paint(unlit, "");
        paint(unlit, "solid-shade");
        paint(clip(unlit, -depth), "");

        // Must follow the layers, which copy the shape's fill. What remains is the outline, moved
        // to the end of the group so that it is drawn on top.
        setAttribute(shape, "fill", "none");
        favourAttributes(shape);
        group.append_move(shape);
        return group;
    }

    const SvgLibrary& m_library;
    pugi::xml_document m_document;
    // Declared after m_document, since members are initialised in this order and this one adds to
    // the document.
    pugi::xml_node m_definitions = m_document.append_child("defs");
    pugi::xml_node m_part;
    std::map<std::pair<pugi::xml_node, Palette>, std::string> m_defined;
    // Holds views into the library's files, so those must outlive the lift. Each file counts once,
    // in order of name.
    std::map<std::string_view, std::string_view> m_styles;
    int m_idCount = 0;
};

} // namespace

std::string SvgLibrary::markup(const SvgFile& file, pugi::xml_node element, pugi::xml_node part) const
{
    return Lifter(*this).lift(file, element, part);
}

} // namespace bake
