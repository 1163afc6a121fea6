// What comics need beyond SVG: panels, lettering that fits its words, and figures in a pose.
#pragma once

#include "bake/core/Xml.h"

#include <optional>

namespace bake {

/// Rewrites every `<panel>`, `<balloon>` and `<caption>` below `root` as ordinary drawing elements.
void expandComicElements(pugi::xml_node root);

/// The transform that the `<pose>` gives to the named part of a skin; none if it hides the part.
std::optional<std::string> posedTransform(pugi::xml_node skin, pugi::xml_node pose, const std::string& part);

} // namespace bake
