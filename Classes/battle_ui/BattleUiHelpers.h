// What the HUD, the site menus and the battle popups share.
#pragma once

#include "engine/Engine.h"

#include <string>
#include <string_view>

/// The tint of what is disabled or switched off.
inline constexpr engine::Color kDisabledGrey{100, 100, 100};

/// Tears the battle down, if there is one, before a change of scene.
void clearBattle();
/// Whether the tutorial of the battle's own mode is under way.
bool tutorialIsRunning();

/// What the site menus pay with: the account gold in the defence editor, else the battle gold.
int spendableGold();
/// Whether every builder is at work on a defence tower or statue; if so, the player has been told.
bool refuseForBusyBuilders();
/// Whether the stamina for playing the current level again is lacking; if so, the player has been told.
bool refuseReplayForStamina();

/// Shows the command bar and the range circle of the tower on a site, and highlights the tower.
void selectTower(int siteIndex, int kind, int level, int upgradeSeconds);
/// Shows and enables a widget with all that it holds, or neither.
void setPresent(engine::Widget* widget, bool present);
/// Adds an empty menu to the middle of `container`.
engine::Menu* addCenteredMenu(engine::Node* container);

engine::ImageView* addImage(engine::Node* parent, std::string_view picture, engine::Vec2 position = {}, float scale = 1,
                            int z = 0);
engine::DigitLabel* addDigits(engine::Node* parent, std::string_view text, engine::Vec2 position, float scale);
std::string heroPortrait(int heroId);
std::string monsterPortrait(int monsterId);
