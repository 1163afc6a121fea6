// The army that the player takes into an attack.
#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstddef>
#include <string>

/// Three monster ids, then two boss ids; 0 for an empty slot.
using Army = std::array<int, 5>;

inline constexpr std::size_t FirstBossSlot = 3;

/// Where the search scene and the army chooser both show the slots, and how large.
inline constexpr std::array<engine::Vec2, 5> ArmySlotPositions{{{640, 55}, {770, 55}, {895, 55}, {380, 55}, {515, 55}}};
inline constexpr float ArmyPortraitScale = 0.7f;

/// The army in the player's settings. Ids that belong in no such slot, and repeats, are skipped; the rest move up.
Army storedArmy();
void storeArmy(const Army& army);

int monsterCountOf(const Army& army);
/// The picture of a monster or a boss.
std::string portraitOf(int unitId);
