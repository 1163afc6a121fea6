#pragma once

// The life bar of a unit or monster: two of its children, found by their tags.

#include "engine/scene/Node.h"

namespace LifeBar {

inline constexpr int BarTag = 1001;
inline constexpr int BackgroundTag = 1008;

/// Adds one picture of a bar, centred above the owner's origin.
engine::Node* addPicture(engine::Node& owner, std::string_view picture, int tag, float height);
/// Adds the usual bar and its background, both hidden.
void attach(engine::Node& owner, float height);
void setShare(engine::Node& owner, int hp, int maxHp);
void setVisible(engine::Node& owner, bool visible);
void hideBackground(engine::Node& owner);
void moveBy(engine::Node& owner, float dy);

} // namespace LifeBar
