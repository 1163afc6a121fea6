// XML files, with errors that name the line.
#pragma once

#include "bake/core/Files.h"

#include <pugixml.hpp>

namespace bake {

pugi::xml_document parseXml(const std::string& text);
std::string xmlText(const pugi::xml_document& document, unsigned format = pugi::format_default);
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);
void setAttribute(pugi::xml_node element, const char* name, double value);

} // namespace bake
