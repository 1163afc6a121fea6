// The game's digit sheets, which differ only in the sign that ':' stands for.
#pragma once

#include "engine/Engine.h"

namespace DigitSheet {

inline constexpr const char* Times = "number_2.png";
inline constexpr const char* Plus = "number_3.png";

/// Spaced like the layouts' style "digits": closer than the cells are wide.
inline engine::DigitLabel* makeLabel(const char* sheet, std::string_view text, float scale = 1)
{
    auto* label = engine::make<engine::DigitLabel>(text, sheet, engine::Size{35, 44});
    label->setAdvance(30);
    label->setScale(scale);
    return label;
}

} // namespace DigitSheet
