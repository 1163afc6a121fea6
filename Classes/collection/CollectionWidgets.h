// What the collection's screens do alike with their widgets.
#pragma once

#include "engine/Engine.h"

#include <functional>
#include <string>

class TeachHand;

/// The z of a popup that opens over the hero hall, and of a message over that.
inline constexpr int CollectionPopupZ = 20;
inline constexpr int CollectionMessageZ = 22;

/// The tint of a figure that is out of focus.
inline constexpr engine::Color UnfocusedTint{100, 100, 100};

/// Bright and touchable, or neither.
void setUsable(engine::Widget* widget, bool usable);

/// Of the widgets whose names are `pattern` with "%d" replaced by 1 to `count`, shows only number `shown`.
void showOnly(engine::Widget* root, std::string_view pattern, int count, int shown);

/// Squashes a card to nothing and back, then calls `onTurned`.
void flipCard(engine::Node* card, std::function<void()> onTurned);

/// "3/5", in the digit font's characters.
std::string outOfText(int have, int need);

/// Cut to a whole number; 0 of a maximum of 0.
int calulatePercent(int value, int max);

/// The widgets of a value that an upgrade raises.
struct StatWidgets {
    const char* bar;
    const char* previewBar;
    const char* label;
};

struct StatValues {
    int value = 0;
    int preview = 0;   // after the next upgrade
    int reference = 0; // what fills the bars
    bool showsGain = true;
};

void showStat(engine::Widget* root, const StatWidgets& widgets, const StatValues& values);

/// Leaves for the campaign map, with the panel of the level open. The number counts from 1.
void goToCampaignLevel(int levelNumber);

/// Adds a hidden tutorial hand to a popup, above all else in it.
TeachHand* addHiddenHand(engine::Node* popup, engine::Vec2 position);
