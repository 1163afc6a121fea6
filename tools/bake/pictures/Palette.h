// Named colours, written $name, $name-dark and $name-light in the sources.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

/// Names to "#rrggbb".
using Palette = std::map<std::string, std::string, std::less<>>;

/// `text` with each $name replaced by its colour.
std::string applyPalette(std::string_view text, const Palette& palette);

} // namespace bake
