/*
 * Turns layout sources into flat widget trees written as JSON. writeLayouts reads the strings and
 * the shared styles, then gives each layout its own LayoutWriter. For each widget the writer
 * merges the styles and the widget's own keys into one map, fills the holes while writing each key
 * by its kind, and recurses into the children with the widget's variables. Merged keys point into
 * the parsed documents, so the style files and the layout must stay alive until the writing is
 * done.
 */
#include "bake/layouts/Layouts.h"

#include "bake/core/Json.h"

#include <algorithm>

namespace bake {

namespace {

constexpr std::string_view kStylesSuffix = ".styles.json";
constexpr int kMaxNesting = 40;

using Styles = std::map<std::string, const Json*>;
using Strings = std::map<std::string, std::string>;

// Decides how writeKey treats a value: Words may refer to a string by "@", Colour goes through the
// palette, and Shorthand is not written as a key but becomes child widgets.
enum class Kind { Text, Words, Picture, Colour, Number, Pair, Flag, Shorthand };

// The keys a widget may have. merge rejects names missing here unless they are structural, so
// writeKey can look up a merged key without a check.
const std::map<std::string_view, Kind> kKeys{
    {"type", Kind::Text},
    {"name", Kind::Text},
    {"align", Kind::Text},
    {"valign", Kind::Text},
    {"font", Kind::Text},
    {"direction", Kind::Text},
    {"text", Kind::Words},
    {"placeholder", Kind::Words},
    {"picture", Kind::Picture},
    {"pressed", Kind::Picture},
    {"disabled", Kind::Picture},
    {"mark", Kind::Picture},
    {"color", Kind::Colour},
    {"fill", Kind::Colour},
    {"outline", Kind::Colour},
    {"x", Kind::Number},
    {"y", Kind::Number},
    {"width", Kind::Number},
    {"height", Kind::Number},
    {"rotation", Kind::Number},
    {"z", Kind::Number},
    {"tag", Kind::Number},
    {"opacity", Kind::Number},
    {"fontSize", Kind::Number},
    {"advance", Kind::Number},
    {"percent", Kind::Number},
    {"spacing", Kind::Number},
    {"maxLength", Kind::Number},
    {"anchor", Kind::Pair},
    {"scale", Kind::Pair},
    {"cell", Kind::Pair},
    {"inner", Kind::Pair},
    {"visible", Kind::Flag},
    {"enabled", Kind::Flag},
    {"touchable", Kind::Flag},
    {"bright", Kind::Flag},
    {"clip", Kind::Flag},
    {"masked", Kind::Flag},
    {"checked", Kind::Flag},
    {"caption", Kind::Shorthand},
    {"captionSize", Kind::Shorthand},
    {"icon", Kind::Shorthand},
    {"iconScale", Kind::Shorthand},
};

/// A widget with its styles merged in and its holes still open.
struct Widget {
    std::map<std::string, const Json*> keys;
    std::vector<const Json*> children;
    Variables variables;
};

// Writes one layout and is then spent, as the buffer is not cleared. It takes the shared styles by
// value so that a layout's own can be added without reaching other files.
class LayoutWriter {
public:
    LayoutWriter(Bake& bake, std::string file, Styles styles, const Strings& strings)
        : m_bake(bake), m_file(std::move(file)), m_styles(std::move(styles)), m_strings(strings)
    {
    }

    std::string write(const Json& root)
    {
        for (const auto& [name, style] : entriesAt(root, "styles")) {
            // A layout's own style replaces a shared one of the same name.
            m_styles[name] = style;
        }
        // The root is a single widget, so only its first pass is written. If its "if" leaves no
        // pass, at throws.
        writeWidget(root, passesOf(root, {}).at(0), 0);
        return m_buffer.GetString();
    }

private:
    // Styles go in before the source's own keys, so those override them, and of two styles the
    // later wins. Children are not replaced but added up, the styles' first. For variables it is
    // the reverse: the first value set stays.
    void merge(const Json& source, Widget& widget, int depth) const
    {
        // Merging a style and writing a child both raise the depth, so this stops a style that
        // names itself as well as one whose children use it. Genuine nesting counts towards the
        // same limit.
        if (depth > kMaxNesting) {
            throw Error("a style contains itself");
        }
        for (const std::string& name : split(fillHoles(textAt(source, "style"), widget.variables))) {
            const auto style = m_styles.find(name);
            if (style == m_styles.end()) {
                throw Error("no style '" + name + "'");
            }
            // A style's variables are only defaults.
            for (const auto& [variable, value] : entriesAt(*style->second, "with")) {
                if (!widget.variables.contains(variable)) {
                    widget.variables.emplace(variable, fillHoles(textOf(*value), widget.variables));
                }
            }
            merge(*style->second, widget, depth + 1);
        }
        for (const auto& [key, value] : entriesOf(source)) {
            if (key == "at" || key == "size") {
                if (!value->IsArray() || value->Size() != 2) {
                    throw Error(key + ": two numbers are expected");
                }
                // Stored under the single keys, so a style's "at" can be overridden by a widget's
                // "x" alone.
                widget.keys[key == "at" ? "x" : "width"] = &(*value)[0];
                widget.keys[key == "at" ? "y" : "height"] = &(*value)[1];
            } else if (kKeys.contains(key)) {
                widget.keys[key] = value;
            } else if (std::ranges::count(split("children style styles file for if with"), key) == 0) {
                throw Error("unknown key '" + key + "'");
            }
        }
        std::ranges::copy(itemsAt(source, "children"), std::back_inserter(widget.children));
    }

    static std::string text(const Widget& widget, const std::string& key, const std::string& fallback = {})
    {
        const auto found = widget.keys.find(key);
        return found == widget.keys.end() ? fallback : fillHoles(textOf(*found->second), widget.variables);
    }

    void writeWidget(const Json& source, const Variables& variables, int depth)
    {
        Widget widget{.keys = {}, .children = {}, .variables = variables};
        within(textAt(source, "name", textAt(source, "style", "widget")), [&] {
            // Must come before anything is written, since the styles may supply the type, the size
            // and the children.
            merge(source, widget, depth);
            m_writer.StartObject();
            if (!widget.keys.contains("type")) {
                writeText("type", widget.keys.contains("text")      ? "label"
                                  : widget.keys.contains("picture") ? "image"
                                                                    : "panel");
            }
            // The map is sorted by name, so the order of keys in the source does not change the
            // output.
            for (const auto& entry : widget.keys) {
                within(entry.first, [&] { writeKey(widget, entry.first); });
            }
            writeChildren(widget, depth);
            m_writer.EndObject();
        });
    }

    void writeChildren(const Widget& widget, int depth)
    {
        Variables inner = widget.variables;
        // Children see the size of the nearest ancestor that has both keys: inside a widget 200
        // wide, "{w/2}" is 100. A widget lacking either one passes on the values it inherited.
        if (widget.keys.contains("width") && widget.keys.contains("height")) {
            inner["w"] = text(widget, "width");
            inner["h"] = text(widget, "height");
        }
        m_writer.Key("children");
        m_writer.StartArray();
        writeIconAndCaption(widget);
        for (const Json* child : widget.children) {
            for (const Variables& pass : passesOf(*child, inner)) {
                writeWidget(*child, pass, depth + 1);
            }
        }
        m_writer.EndArray();
    }

    void writeKey(const Widget& widget, const std::string& key)
    {
        const char* name = key.c_str();
        switch (kKeys.at(key)) {
        case Kind::Text: writeText(name, text(widget, key)); break;
        case Kind::Words: writeText(name, words(text(widget, key))); break;
        case Kind::Picture: writePicture(name, text(widget, key)); break;
        case Kind::Colour: writeText(name, applyPalette(text(widget, key), m_bake.art.sharedPalette())); break;
        case Kind::Number: writeValue(name, toNumber(text(widget, key))); break;
        // The value may be a list, which text cannot read, so its holes are filled by expandJson.
        case Kind::Pair: writePair(name, pairOf(expandJson(*widget.keys.at(key), widget.variables))); break;
        case Kind::Flag:
            m_writer.Key(name);
            m_writer.Bool(flagOf(expandJson(*widget.keys.at(key), widget.variables)));
            break;
        case Kind::Shorthand: break;
        }
    }

    // Writes the "icon" and "caption" of a widget as an image and a label, ahead of its own
    // children. They are laid out from the widget's size or, where a key is missing, from the box
    // of its picture, with 180 by 68 for a picture that is not known.
    void writeIconAndCaption(const Widget& widget)
    {
        constexpr double kSideMargin = 14;
        // A button's face lies above its lip, and so do the words on it.
        constexpr double kLift = 2;
        const std::string icon = text(widget, "icon");
        const std::string caption = text(widget, "caption");
        if (icon.empty() && caption.empty()) {
            return;
        }
        const auto picture = m_bake.drawings.find(text(widget, "picture"));
        const Box natural = picture == m_bake.drawings.end() ? Box{0, 0, 180, 68} : picture->second.box.value();
        const double width = toNumber(text(widget, "width", formatNumber(natural.width)));
        const double height = toNumber(text(widget, "height", formatNumber(natural.height)));
        const auto anchor = widget.keys.find("anchor");
        const Point held =
            anchor == widget.keys.end() ? Point{0.5, 0.5} : pairOf(expandJson(*anchor->second, widget.variables));
        // The offset from the anchor point to the middle: a 200 by 100 widget anchored at 0, 0
        // gives 100, 52, the lift included.
        const Point centre{(0.5 - held[0]) * width, (0.5 - held[1]) * height + kLift};
        // Room is set aside only when both are present. At 180 by 68 it is 40.8 wide.
        const double iconRoom = icon.empty() || caption.empty() ? 0 : height * 0.6;

        if (!icon.empty()) {
            // Beside a caption the icon shrinks with the height, 68 giving 0.756; alone it keeps
            // its natural size.
            const double scale = toNumber(text(widget, "iconScale", caption.empty() ? "1" : formatNumber(height / 90)));
            m_writer.StartObject();
            writeText("type", "image");
            writePicture("picture", icon);
            // With both present in a centred widget of 180 by 68, this is 14 + (40.8 - 180) / 2 =
            // -55.6, the middle of a room that runs from -76 to -35.2.
            writeValue("x", centre[0] + (caption.empty() ? 0 : kSideMargin + (iconRoom - width) / 2));
            writeValue("y", centre[1]);
            writePair("scale", {scale, scale});
            m_writer.EndObject();
        }
        if (!caption.empty()) {
            m_writer.StartObject();
            writeText("type", "label");
            writeText("text", words(caption));
            writeText("color", applyPalette("$cream", m_bake.art.sharedPalette()));
            writeText("outline", applyPalette("$ink", m_bake.art.sharedPalette()));
            writeText("align", "center");
            writeText("valign", "center");
            // Grows with the height up to 34, so a height of 68 gives 30.6.
            writeValue("fontSize", toNumber(text(widget, "captionSize", formatNumber(std::min(height * 0.45, 34.0)))));
            writeValue("x", centre[0] + iconRoom / 2);
            writeValue("y", centre[1]);
            // In the same example the caption is 111.2 wide around x = 20.4, from the end of the
            // icon's room at -35.2 to 76, which is 14 short of the right edge.
            writeValue("width", width - 2 * kSideMargin - iconRoom);
            writeValue("height", height * 0.75);
            m_writer.EndObject();
        }
    }

    // A text that starts with "@" names an entry of strings.xml. Holes are filled before the
    // lookup, so "@level{i}" can give each pass its own string; holes in the string found are left
    // as they are.
    std::string words(const std::string& source) const
    {
        if (!source.starts_with('@')) {
            return source;
        }
        const auto found = m_strings.find(source.substr(1));
        if (found == m_strings.end()) {
            m_bake.report.warning(m_file + ": no string '" + source.substr(1) + "'");
            return {};
        }
        return found->second;
    }

    void writeText(const char* key, const std::string& value)
    {
        m_writer.Key(key);
        m_writer.String(value.c_str());
    }

    // An empty name leaves the key out. An unknown one is reported but still written.
    void writePicture(const char* key, const std::string& picture)
    {
        if (picture.empty()) {
            return;
        }
        if (!m_bake.drawings.contains(picture)) {
            m_bake.report.warning(m_file + ": no picture '" + picture + "'");
        }
        writeText(key, picture);
    }

    void writeValue(const char* key, double value)
    {
        m_writer.Key(key);
        writeNumber(m_writer, value);
    }

    void writePair(const char* key, Point pair)
    {
        m_writer.Key(key);
        m_writer.StartArray();
        writeNumber(m_writer, pair[0]);
        writeNumber(m_writer, pair[1]);
        m_writer.EndArray();
    }

    Bake& m_bake;
    std::string m_file;
    Styles m_styles;
    const Strings& m_strings;
    // Must stay above the writer, which is initialised with it.
    rapidjson::StringBuffer m_buffer;
    JsonWriter m_writer{m_buffer};
};

// If the file cannot be read or parsed, the error is recorded and the map stays empty, so layouts
// are still written, with a warning for each "@" text.
Strings readStrings(Bake& bake)
{
    Strings strings;
    bake.report.attempt("strings.xml", [&] {
        const pugi::xml_document document = parseXml(readFile(bake.source / "strings.xml"));
        for (const pugi::xpath_node& entry : document.select_nodes("//string")) {
            strings[entry.node().attribute("key").value()] = entry.node().child_value();
        }
    });
    return strings;
}

} // namespace

void writeLayouts(Bake& bake, Output& output)
{
    const Strings strings = readStrings(bake);
    // The styles hold pointers into these documents, so they must live until the last layout is
    // written. A deque does not move its elements as it grows.
    std::deque<JsonDocument> styleFiles;
    Styles styles;
    for (const Path& file : listFiles(bake.source / "layouts", kStylesSuffix)) {
        bake.report.attempt(bake.nameOf(file), [&] {
            for (const auto& [name, style] : entriesOf(styleFiles.emplace_back(readJson(file)))) {
                // The first file to define a name keeps it; the clash is reported and the rest of
                // the file is still read.
                if (!styles.emplace(name, style).second) {
                    bake.report.error(bake.nameOf(file) + ": another file also has a style '" + name + "'");
                }
            }
        });
    }
    for (const Path& file : listFiles(bake.source / "layouts", ".json")) {
        // Style files also match ".json" but are not layouts.
        if (file.string().ends_with(kStylesSuffix)) {
            continue;
        }
        bake.report.attempt(bake.nameOf(file), [&] {
            const JsonDocument root = readJson(file);
            // Without a "file" key, main.json becomes main.ExportJson. The layout is built in full
            // before the output is called, so one that throws writes nothing.
            output.write(textAt(root, "file", file.stem().string() + ".ExportJson"),
                         LayoutWriter(bake, bake.nameOf(file), styles, strings).write(root));
        });
    }
}

} // namespace bake
