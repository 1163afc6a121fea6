/*
 * Builds a tree of widgets from a JSON layout. loadLayout() gives the root object to build(),
 * which makes a widget by its "type", applies the properties that all types share, and then does
 * the same for the children and adds them. The makers build on one another: makeImage() adds to
 * withSize(), makePanel() to makeImage() and makeScrollArea() to makePanel(), so a list
 * understands all that a panel does. Optional values get their default where they are read. A
 * layout that gives no root is replaced by an empty panel.
 */
#include "engine/widgets/Layout.h"

#include "engine/core/Text.h"
#include "engine/io/ContentFile.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Views.h"

#include <charconv>

namespace engine {
namespace {

// build() calls itself once for each level, so this bounds the stack that a layout can use. The
// root is level 0 and level 64 is still accepted.
constexpr int kDeepestNesting = 64;

Vec2 pairOf(const JsonView& json)
{
    return {json.at(0).number(), json.at(1).number()};
}

Size sizeOf(const JsonView& json)
{
    const Vec2 pair = pairOf(json);
    return {pair.x, pair.y};
}

/// "#rrggbb" or "#rrggbbaa".
Color colorOf(const JsonView& json)
{
    std::string text = json.text();
    // A colour without alpha becomes opaque.
    text += text.size() == 7 ? "ff" : "";
    std::uint32_t value = 0;
    // Taken only after the alpha is appended, because appending may move the characters.
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        json.fail("expected a colour");
    }
    // "#ff8000" has become ff8000ff by now and gives 255, 128, 0 and 255, from the highest byte
    // down.
    const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

template <class T>
T* withSize(T* widget, const JsonView& json)
{
    // One side may be given alone; the other then keeps the size that the widget already has. With
    // neither, the size is left alone.
    if (json.has("width") || json.has("height")) {
        const Size own = widget->contentSize();
        widget->setSize({json["width"].number(own.width), json["height"].number(own.height)});
    }
    return widget;
}

template <class T>
T* makeImage(const JsonView& json)
{
    return withSize(make<T>(json["picture"].text("")), json);
}

// Fill and clipping are touched only when the layout names them, so each kind of panel keeps its
// own defaults.
template <class T>
T* makePanel(const JsonView& json)
{
    T* panel = makeImage<T>(json);
    if (json.has("fill")) {
        panel->setFill(colorOf(json["fill"]));
    }
    if (json.has("clip")) {
        panel->setClipping(json["clip"].flag(false));
    }
    return panel;
}

template <class T>
T* makeScrollArea(const JsonView& json)
{
    T* area = makePanel<T>(json);
    // Only "horizontal" is compared, so an absent or unknown direction scrolls vertically.
    area->setDirection(json["direction"].text("") == "horizontal" ? Direction::Horizontal : Direction::Vertical);
    return area;
}

template <class T>
T* withText(T* label, const JsonView& json)
{
    const std::string align = json["align"].text("left");
    label->setFontSize(std::clamp(json["fontSize"].number(24), 1.0f, 200.0f));
    // For text, width and height limit the wrapping and shrinking instead of setting a size, and 0
    // means no limit. That is why the text makers do not use withSize().
    label->setArea({json["width"].number(0), json["height"].number(0)});
    label->setAlign(align == "center" ? Align::Center : align == "right" ? Align::Right : Align::Left);
    if (json.has("valign")) {
        label->setCenteredVertically(json["valign"].text() == "center");
    }
    if (json.has("outline")) {
        label->setOutline(colorOf(json["outline"]));
    }
    // The text comes last, so the setters above work on a label that is still empty and the full
    // text is laid out once, with everything in place.
    label->setText(json["text"].text(""));
    return label;
}

Widget* makeButton(const JsonView& json)
{
    return withSize(make<Button>(json["picture"].text(""), json["pressed"].text(""), json["disabled"].text("")), json);
}

Widget* makeLabel(const JsonView& json)
{
    return withText(make<Label>(), json);
}

Widget* makeBitmapLabel(const JsonView& json)
{
    return withText(make<BitmapLabel>("", json["font"].text()), json);
}

Widget* makeDigits(const JsonView& json)
{
    const Size cell = sizeOf(json["cell"]);
    auto* digits = make<DigitLabel>(json["text"].text(""), json["picture"].text(), cell);
    // Without an "advance" the digits stand edge to edge, one cell's width apart.
    digits->setAdvance(json["advance"].number(cell.width));
    return digits;
}

Widget* makeBar(const JsonView& json)
{
    auto* bar = makeImage<LoadingBar>(json);
    bar->setPercent(json["percent"].number(100));
    return bar;
}

Widget* makeList(const JsonView& json)
{
    auto* list = makeScrollArea<ListView>(json);
    list->setSpacing(json["spacing"].number(0));
    return list;
}

Widget* makeScrollView(const JsonView& json)
{
    auto* view = makeScrollArea<ScrollView>(json);
    if (json.has("inner")) {
        view->setInnerSize(sizeOf(json["inner"]));
    }
    return view;
}

Widget* makeField(const JsonView& json)
{
    auto* field = withText(make<TextField>(), json);
    field->setPlaceholder(json["placeholder"].text(""));
    field->setMaxLength(json["maxLength"].integer(0));
    field->setMasked(json["masked"].flag(false));
    return field;
}

Widget* makeCheckBox(const JsonView& json)
{
    auto* box = withSize(make<CheckBox>(json["picture"].text(""), json["mark"].text("")), json);
    box->setChecked(json["checked"].flag(false));
    return box;
}

Widget* makeOfType(const JsonView& json)
{
    // The table is built at the first call and kept. A new widget type needs an entry here, and
    // one in adopt() too if it takes its children in a way of its own.
    static const NameMap<std::function<Widget*(const JsonView&)>> kMakers{
        {"panel", makePanel<Panel>},
        {"button", makeButton},
        {"image", makeImage<ImageView>},
        {"label", makeLabel},
        {"digits", makeDigits},
        {"bitmapLabel", makeBitmapLabel},
        {"bar", makeBar},
        {"list", makeList},
        {"pages", makePanel<PageView>},
        {"scroll", makeScrollView},
        {"field", makeField},
        {"checkBox", makeCheckBox},
    };
    const auto maker = kMakers.find(json["type"].text());
    if (maker == kMakers.end()) {
        json.fail("unknown widget type");
    }
    return maker->second(json);
}

void applyCommonProperties(Widget& widget, const JsonView& json)
{
    widget.setName(json["name"].text(""));
    widget.setPosition({json["x"].number(0), json["y"].number(0)});
    // Anchor, scale and colour are set only when given, because the types differ in their
    // defaults; labels, for one, are anchored at their centre.
    if (json.has("anchor")) {
        widget.setAnchor(pairOf(json["anchor"]));
    }
    if (json.has("scale")) {
        const Vec2 scale = pairOf(json["scale"]);
        widget.setScale(scale.x, scale.y);
    }
    if (json.has("color")) {
        widget.setColor(colorOf(json["color"]));
    }
    widget.setRotation(json["rotation"].number(0));
    widget.setZOrder(json["z"].integer(0));
    widget.setTag(json["tag"].integer(kNoTag));
    widget.setOpacity(json["opacity"].integer(255));
    widget.setVisible(json["visible"].flag(true));
    widget.setEnabled(json["enabled"].flag(true));
    widget.setBright(json["bright"].flag(true));
    // Whether a widget takes touches depends on its type, so its present state is the default.
    widget.setTouchable(json["touchable"].flag(widget.isTouchable()));
}

// The parent's type decides how it takes a child: as an item, as a page, as scrolled content, or
// as a plain child. The first match wins, so a type derived from another in this chain has to be
// tested before it.
void adopt(Widget& parent, Widget* child)
{
    if (auto* list = dynamic_cast<ListView*>(&parent)) {
        list->addItem(child);
    } else if (auto* pages = dynamic_cast<PageView*>(&parent)) {
        pages->addPage(child);
    } else if (auto* view = dynamic_cast<ScrollView*>(&parent)) {
        view->addContent(child);
    } else {
        parent.addChild(child);
    }
}

Widget* build(const JsonView& json, int depth)
{
    // Checked before the widget is made, so a level that is too deep creates nothing.
    if (depth > kDeepestNesting) {
        json.fail("nested too deeply");
    }
    Widget* widget = makeOfType(json);
    // The widget has its own properties before the first child arrives.
    applyCommonProperties(*widget, json);
    const JsonView children = json["children"];
    for (std::size_t at = 0; at < children.size(); ++at) {
        // A child is complete, with all its descendants, before its parent takes it, and children
        // are added in file order.
        adopt(*widget, build(children.at(at), depth + 1));
    }
    return widget;
}

} // namespace

Widget* loadLayout(std::string_view file)
{
    Widget* root = nullptr;
    // root is assigned only after build() has returned the whole tree, so a layout that breaks off
    // midway leaves it null and the empty panel is used.
    readJson(file, [&](const JsonView& json) { root = build(json, 0); });
    return root ? root : make<Panel>();
}

} // namespace engine
