// All art sources with their templates worked out, from which any element can be lifted as plain, self-contained SVG.
#pragma once

#include "bake/core/Xml.h"
#include "bake/pictures/Palette.h"

#include <deque>

namespace bake {

struct SvgFile {
    std::string name;
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node, std::less<>> ids;
    /// The shared colours and the file's own.
    Palette palette;
    std::string style;
};

class SvgLibrary {
public:
    /// A file whose root has `data-shared` gives its palette and style to the files added after it.
    const SvgFile& add(const std::string& name, const std::string& text);

    /// `element` of `file` with all that it refers to. Given a `part`, that is the only child drawn.
    std::string markup(const SvgFile& file, pugi::xml_node element, pugi::xml_node part = {}) const;
    /// Looks in `from` first, then for the one other file that has the id.
    std::pair<const SvgFile*, pugi::xml_node> find(const SvgFile& from, const std::string& id) const;

    const std::deque<SvgFile>& files() const { return m_files; }
    const Palette& sharedPalette() const { return m_sharedPalette; }
    const std::string& sharedStyle() const { return m_sharedStyle; }

private:
    std::deque<SvgFile> m_files;
    Palette m_sharedPalette;
    std::string m_sharedStyle;
};

} // namespace bake
