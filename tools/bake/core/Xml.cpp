/*
 * Wraps pugixml so that parse failures throw with a line number, documents can be saved to a
 * string, and attributes are set without duplicates.
 */
#include "bake/core/Xml.h"

#include "bake/core/Template.h"

#include <sstream>

namespace bake {

pugi::xml_document parseXml(const std::string& text)
{
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw Error("line " + std::to_string(lineAt(text, static_cast<std::size_t>(result.offset))) + ": " +
                    result.description());
    }
    return document;
}

std::string xmlText(const pugi::xml_document& document, unsigned format)
{
    std::ostringstream text;
    document.save(text, " ", format);
    return std::move(text).str();
}

void setAttribute(pugi::xml_node element, const char* name, const std::string& value)
{
    // Removing first means an existing attribute is replaced, not doubled; it also moves to the
    // end of the element's attributes.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

void setAttribute(pugi::xml_node element, const char* name, double value)
{
    setAttribute(element, name, formatNumber(value));
}

} // namespace bake
