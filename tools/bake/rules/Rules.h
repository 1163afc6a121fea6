// The rules that the game's code takes for granted about the tables and maps, checked before anything is shipped.
#pragma once

#include "bake/rules/Content.h"

namespace bake {

struct Bake;

/// One message per broken rule and place: "level.json: row 4: a time limit is at most 480 s (is 600)".
std::vector<std::string> brokenRules(const Content& content);

/// Checks the source tables and the finished maps, and reports every broken rule as an error.
void checkRules(Bake& bake);

} // namespace bake
