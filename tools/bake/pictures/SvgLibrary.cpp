/*
 * Turns the text of an art source into a plain SVG tree, with loops, conditions and holes worked
 * out, and finds elements by id across the sources. Expander walks the parsed text recursively and
 * fills the new file's document, ids and style. The library then works out the file's palette,
 * applies it to the style and stores the file. The order of adding matters, because a shared file
 * passes its colours on just to files that come later.
 */
#include "bake/pictures/SvgLibrary.h"

#include "bake/core/Template.h"
#include "bake/pictures/Comics.h"

#include <utility>

namespace bake {

namespace {

class Expander {
public:
    Expander(const std::string& text, SvgFile& file) : m_text(text), m_file(file) {}

    void copyChildren(pugi::xml_node source, pugi::xml_node target, const Variables& variables)
    {
        for (const pugi::xml_node child : source.children()) {
            if (child.type() != pugi::node_element) {
                // A text node's error is reported at the line of the element around it.
                target.append_child(pugi::node_pcdata).set_value(atLine(source, [&] {
                                                                     return fillHoles(child.value(), variables);
                                                                 }).c_str());
            } else if (std::string_view(child.name()) == "style") {
                // Style text is gathered as it stands, without filling holes, and leaves no
                // element in the copy.
                m_file.style += child.child_value();
            } else {
                for (const Variables& pass : atLine(child, [&] { return passes(child, variables); })) {
                    // The recursion stays outside atLine(), or an error deep in the tree would
                    // gain another line number at each level.
                    copyChildren(child, atLine(child, [&] { return copyTag(child, target, pass); }), pass);
                }
            }
        }
    }

private:
    template <class Work>
    auto atLine(pugi::xml_node node, Work work) const -> decltype(work())
    {
        try {
            return work();
        } catch (const Error& error) {
            throw Error("line " + std::to_string(lineAt(m_text, static_cast<std::size_t>(node.offset_debug()))) + ": " +
                        error.what());
        }
    }

    static std::vector<Variables> passes(pugi::xml_node element, const Variables& variables)
    {
        auto all = loopPasses(element.attribute("data-for").value(), variables);
        // Tested once for each pass of the loop, with that pass's variables, so a condition can
        // drop some copies and keep others.
        if (const auto condition = element.attribute("data-if")) {
            std::erase_if(
                all, [&](const Variables& pass) { return evaluate(fillHoles(condition.value(), pass), pass) == 0; });
        }
        return all;
    }

    pugi::xml_node copyTag(pugi::xml_node source, pugi::xml_node parent, const Variables& variables)
    {
        pugi::xml_node copy = parent.append_child(source.name());
        for (const pugi::xml_attribute attribute : source.attributes()) {
            // With one spelling in the copy, later code has to look for href alone.
            const bool isLink = std::string_view(attribute.name()) == "xlink:href";
            setAttribute(copy, isLink ? "href" : attribute.name(), fillHoles(attribute.value(), variables));
        }
        // The id is checked after its holes are filled. An element repeated by a loop therefore
        // needs a hole in its id, or the second pass throws here.
        if (const auto id = copy.attribute("id"); id && !m_file.ids.emplace(id.value(), copy).second) {
            throw Error(std::string("the id '") + id.value() + "' is used twice");
        }
        return copy;
    }

    const std::string& m_text;
    SvgFile& m_file;
};

} // namespace

const SvgFile& SvgLibrary::add(const std::string& name, const std::string& text)
{
    SvgFile file{.name = name, .document = {}, .ids = {}, .palette = m_sharedPalette, .style = {}};
    Expander(text, file).copyChildren(parseXml(text), file.document, {});

    const pugi::xml_node root = file.document.document_element();
    expandComicElements(root);
    for (const pugi::xml_node palette : root.children("palette")) {
        for (const pugi::xml_attribute colour : palette.attributes()) {
            // Colours are entered one by one, so each can build on the shared ones and on those
            // before it, and a file's own colour replaces a shared one of the same name.
            file.palette.insert_or_assign(colour.name(), applyPalette(colour.value(), file.palette));
        }
    }
    file.style = applyPalette(file.style, file.palette);
    if (root.attribute("data-shared")) {
        m_sharedPalette = file.palette;
        // The style is moved, not copied: lifting puts the shared style before the files' own, and
        // this file's rules would otherwise appear twice.
        m_sharedStyle += std::exchange(file.style, {});
    }
    // A deque keeps its elements in place when it grows at the end, so references handed out
    // earlier stay valid.
    return m_files.emplace_back(std::move(file));
}

std::pair<const SvgFile*, pugi::xml_node> SvgLibrary::find(const SvgFile& from, const std::string& id) const
{
    if (const auto own = from.ids.find(id); own != from.ids.end()) {
        return {&from, own->second};
    }
    std::vector<const SvgFile*> holders;
    for (const SvgFile& file : m_files) {
        if (!file.ids.contains(id)) {
            continue;
        }
        // What the kit offers to all cannot be made ambiguous by another file's private id.
        if (file.name.starts_with("art/kit/")) {
            // Returns at once, even if other holders were already collected; among several kit
            // files the one added first wins.
            return {&file, file.ids.at(id)};
        }
        holders.push_back(&file);
    }
    if (holders.empty()) {
        throw Error("nothing has the id '" + id + "'");
    }
    if (holders.size() > 1) {
        throw Error("both " + holders[0]->name + " and " + holders[1]->name + " have the id '" + id + "'");
    }
    return {holders[0], holders[0]->ids.at(id)};
}

} // namespace bake
