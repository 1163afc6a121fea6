// Builds widgets from a baked layout file.
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// A new tree of widgets; add its root to any node. A missing or malformed file is reported and gives an empty panel.
Widget* loadLayout(std::string_view file);

} // namespace engine
