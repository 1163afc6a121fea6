#include "engine/scene/Font.h"

#include "engine/Services.h"
#include "engine/io/ContentFile.h"

#include <unordered_map>

namespace engine {
namespace {

class BitmapFont : public Font {
public:
    BitmapFont(pugi::xml_node root, FontLibrary& library)
        : m_library(library), m_lineHeight(root.attribute("lineHeight").as_float())
    {
        for (const pugi::xml_node node : root.children("glyph")) {
            const Glyph glyph{pictures().find(node.attribute("picture").value()),
                              {node.attribute("left").as_float(), node.attribute("top").as_float()}};
            m_entries.emplace(node.attribute("code").as_uint(), Entry{glyph, node.attribute("advance").as_float()});
        }
    }

    float lineHeight() const override { return m_lineHeight; }

    float advance(char32_t character) override
    {
        const auto found = m_entries.find(character);
        return found == m_entries.end() ? fallback().advance(character) : found->second.advance;
    }

    Glyph glyph(char32_t character, bool outlined) override
    {
        const auto found = m_entries.find(character);
        if (found == m_entries.end()) {
            return fallback().glyph(character, outlined);
        }
        return outlined ? Glyph{} : found->second.glyph;
    }

private:
    struct Entry {
        Glyph glyph;
        float advance;
    };

    Font& fallback() const { return m_library.typeface(static_cast<int>(m_lineHeight * 0.8f)); }

    FontLibrary& m_library;
    std::unordered_map<char32_t, Entry> m_entries;
    float m_lineHeight;
};

} // namespace

Font* FontLibrary::bitmapFont(std::string_view file)
{
    const auto [entry, isNew] = m_bitmapFonts.try_emplace(std::string(file));
    if (pugi::xml_document document; isNew && loadXml(file, document)) {
        entry->second = std::make_unique<BitmapFont>(document.document_element(), *this);
    }
    return entry->second.get();
}

} // namespace engine
