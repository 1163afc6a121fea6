#pragma once

// What every screen does with its widgets.

#include "engine/armature/Armature.h"
#include "engine/widgets/Labels.h"

#include <functional>
#include <string_view>

/// Makes the interface sheets ready.
void loadInterfaceSheets();
/// The same, then the layout, which is added to `parent` and returned.
engine::Widget* addLayout(engine::Node* parent, std::string_view file, int z = 0);

/// Makes the widget touchable and runs `action` when a touch ends on it.
void onTap(engine::Widget* widget, std::function<void()> action);
/// The same, with an interface sound (UiSound) ahead of the action.
void onTap(engine::Widget* widget, int sound, std::function<void()> action);

/// Shows the widget and lets it take touches, or neither.
void setOffered(engine::Widget* widget, bool offered);

/// The bounce with which a popup's frame appears.
void bounce(engine::Node* node);
/// The same, and `then` runs when it is over.
void bounce(engine::Node* node, std::function<void()> then);

/// A label in the game's digit font, "number_2.png".
engine::DigitLabel* makeDigitLabel(std::string_view text, float scale = 1);

/// An armature from the file of the same name, playing `animation` unless that is empty.
engine::Armature* makeArmature(std::string_view name, std::string_view animation = {});
