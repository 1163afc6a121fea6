/*
 * Rewrites the shorthand elements of comics as plain SVG, in place in the pugixml tree. A
 * recursive walk hands panels, balloons and captions to their expanders, which turn the element
 * itself into a group and fill it with shapes and text. Boxes are sized by measuring the words
 * with cairo, so the words have to be read before an element's children are removed. Poses are
 * separate from this: they are worked out as a transform for one part of a skin, without changing
 * the tree.
 */
#include "bake/pictures/Comics.h"

#include "bake/core/Template.h"
#include "bake/pictures/Canvas.h"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr double kFontSize = 25;
constexpr double kLineHeight = 27;
/// From the top of a line to its baseline.
constexpr double kAscent = 20;
constexpr double kTailHalfWidth = 13;

// The error names the element, so the expanders read their numbers before makeGroupAt renames it
// to "g".
std::vector<double> numbers(pugi::xml_node element, const char* attribute, std::size_t count)
{
    auto values = toNumbers(element.attribute(attribute).value());
    if (values.size() != count) {
        throw Error(std::string("<") + element.name() + "> needs " + std::to_string(count) + " numbers in " +
                    attribute);
    }
    return values;
}

std::string joined(std::initializer_list<double> values)
{
    std::string text;
    for (const double value : values) {
        text += (text.empty() ? "" : " ") + formatNumber(value);
    }
    return text;
}

pugi::xml_node addRect(pugi::xml_node parent, const char* style, double width, double height)
{
    pugi::xml_node rect = parent.append_child("rect");
    setAttribute(rect, "class", style);
    setAttribute(rect, "width", width);
    setAttribute(rect, "height", height);
    return rect;
}

/// The words of a balloon or caption with the size of the box that holds them.
struct Lettering {
    // Splits the words at "|" into lines; the widest one sets the width. Two lines with a top
    // margin of 12 make a height of 2 * 27 + 24 = 78.
    Lettering(pugi::xml_node element, double sideMargin, double topMargin)
        : lines(split(element.child_value(), "|")), top(topMargin)
    {
        // Nothing is drawn here; cairo merely needs a context to measure text.
        const Canvas canvas(1, 1);
        cairo_select_font_face(canvas.context(), "League Spartan", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        // Measured large, so that hinting does not round every letter's width.
        constexpr double kEnlargement = 10;
        cairo_set_font_size(canvas.context(), kFontSize * kEnlargement);
        for (const std::string& line : lines) {
            cairo_text_extents_t extents{};
            cairo_text_extents(canvas.context(), line.c_str(), &extents);
            width = std::max(width, std::ceil(extents.x_advance / kEnlargement) + 2 * sideMargin);
        }
        height = kLineHeight * static_cast<double>(lines.size()) + 2 * topMargin;
    }

    // Places the lines from the top down: with a top margin of 12 the baselines lie at 32 and 59.
    // Coordinates count from the corner of the box, so the parent must already be moved there.
    void write(pugi::xml_node parent) const
    {
        double baseline = top + kAscent;
        for (const std::string& line : lines) {
            pugi::xml_node text = parent.append_child("text");
            setAttribute(text, "class", "lettering");
            setAttribute(text, "font-size", kFontSize);
            setAttribute(text, "x", width / 2);
            setAttribute(text, "y", baseline);
            text.text() = line.c_str();
            baseline += kLineHeight;
        }
    }

    std::vector<std::string> lines;
    double top;
    double width = 0;
    double height = 0;
};

// Keeps the element's attributes and children, and makes the coordinates of whatever lies inside
// count from (x, y).
void makeGroupAt(pugi::xml_node element, double x, double y)
{
    element.set_name("g");
    setAttribute(element, "transform", "translate(" + joined({x, y}) + ")");
}

// Here "at" is the top left corner of the box, unlike a balloon's, which is the centre.
void expandCaption(pugi::xml_node caption)
{
    // Must come before remove_children(), which deletes the words.
    const Lettering lettering(caption, 14, 8);
    const auto at = numbers(caption, "at", 2);
    caption.remove_children();
    makeGroupAt(caption, at[0], at[1]);
    addRect(caption, "caption", lettering.width, lettering.height);
    lettering.write(caption);
}

// "at" is the centre of the balloon and "to" the point where its tail ends.
void expandBalloon(pugi::xml_node balloon)
{
    const Lettering lettering(balloon, 20, 12);
    const auto at = numbers(balloon, "at", 2);
    const auto to = numbers(balloon, "to", 2);
    const double left = at[0] - lettering.width / 2;
    const double top = at[1] - lettering.height / 2;
    balloon.remove_children();
    makeGroupAt(balloon, left, top);

    // The tail is rooted inside the balloon, as near to the speaker as the round corners allow.
    const double radius = std::min(30.0, lettering.height / 2);
    // The group is moved to the balloon's corner, so the tip has to be expressed from there too.
    const double tipX = to[0] - left;
    const double tipY = to[1] - top;
    const double rootX = std::clamp(std::lerp(lettering.width / 2, tipX, 0.6), radius, lettering.width - radius);
    const double rootY = std::clamp(tipY, radius * 0.7, lettering.height - radius * 0.7);
    // Scales the line from root to tip to the tail's half width; swapping its components and
    // negating one turns it by a right angle. A tip 30 right and 40 down is 50 away, so the root's
    // corners lie (10.4, -7.8) to either side, a length of 13. The lower limit of 1 prevents a
    // division by zero when tip and root coincide.
    const double spread = kTailHalfWidth / std::max(1.0, std::hypot(tipX - rootX, tipY - rootY));
    const double acrossX = (tipY - rootY) * spread;
    const double acrossY = (rootX - tipX) * spread;
    const std::string tail =
        "M" + joined({rootX + acrossX, rootY + acrossY, tipX, tipY, rootX - acrossX, rootY - acrossY}) + "z";

    // Both outlines first and both fills over them leave one outline round the two.
    for (const char* style : {"balloon-rim", "balloon"}) {
        setAttribute(addRect(balloon, style, lettering.width, lettering.height), "rx", radius);
        pugi::xml_node path = balloon.append_child("path");
        setAttribute(path, "class", style);
        setAttribute(path, "d", tail);
    }
    lettering.write(balloon);
}

// Makes the panel a part that collectSkin can read. The box stays in the page's coordinates
// although the content is moved: "100 50 400 300" gives a move to 100 50 and a joint in the middle
// at 300 200.
void expandPanel(pugi::xml_node panel, int number)
{
    const auto box = numbers(panel, "box", 4);
    makeGroupAt(panel, box[0], box[1]);
    setAttribute(panel, "data-part", "panel" + std::to_string(number));
    setAttribute(panel, "data-box", panel.attribute("box").value());
    setAttribute(panel, "data-joint", joined({box[0] + box[2] / 2, box[1] + box[3] / 2}));
    // Appended after the panel's content, so the two frames are painted over it.
    addRect(panel, "panel-rim", box[2], box[3]);
    addRect(panel, "panel-edge", box[2], box[3]);
}

} // namespace

void expandComicElements(pugi::xml_node root)
{
    // Counted anew at each level of the tree, so the numbers run from 1 among the panels of one
    // parent.
    int panels = 0;
    for (const pugi::xml_node child : root.children()) {
        // This views the node's own name, which the expanders overwrite, so it must not be read
        // after one of them has run.
        const std::string_view name = child.name();
        if (name == "balloon") {
            expandBalloon(child);
        } else if (name == "caption") {
            expandCaption(child);
        } else {
            // The content goes first, so that the frames which expandPanel appends are not walked
            // as well.
            expandComicElements(child);
            if (name == "panel") {
                expandPanel(child, ++panels);
            }
        }
    }
}

// No value means hidden; an empty string means that the part is shown unturned.
std::optional<std::string> posedTransform(pugi::xml_node skin, pugi::xml_node pose, const std::string& part)
{
    if (std::ranges::count(split(pose.attribute("hide").value()), part) > 0) {
        return std::nullopt;
    }
    std::string transform;
    for (const std::string& turn : split(pose.attribute("turn").value())) {
        const auto sides = split(turn, "=");
        const auto parts = sides.size() == 2 ? split(sides[0], "+") : std::vector<std::string>();
        if (parts.empty()) {
            throw Error("a turn is written like arm+weapon=-60, not " + turn);
        }
        // All parts of a turn rotate about the joint of the first one. With an arm joint of "10
        // -80", arm+weapon=-60 gives both arm and weapon rotate(-60 10 -80). If that first part
        // has no joint, the turn adds nothing.
        const auto joint = skin.find_child_by_attribute("data-part", parts[0].c_str()).attribute("data-joint");
        if (joint && std::ranges::count(parts, part) > 0) {
            // SVG applies the rightmost rotation first, so turns written earlier also carry the
            // result of later ones. An upper arm's turn therefore belongs before the forearm's.
            transform += "rotate(" + sides[1] + " " + joint.value() + ")";
        }
    }
    return transform;
}

} // namespace bake
