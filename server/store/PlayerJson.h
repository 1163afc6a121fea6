// A player as the database keeps it. The id is the row's and not part of the text.
#pragma once

#include "server/Player.h"

namespace server {

std::string toJson(Player player);
/// A field that the text lacks keeps its default, so older saves stay readable. Throws if the text is damaged.
Player playerFromJson(const std::string& json);

} // namespace server
