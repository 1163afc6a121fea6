#pragma once

#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"

/// Gives experience to a hero or a boss, which may be null, and the level that goes with the new total.
template <class Unit>
void addExperience(Unit* unit, int amount)
{
    if (!unit) {
        return;
    }
    unit->exp += amount;
    for (int level = 1; level <= UpGradeSystem::kMaxLevel && unit->exp >= UpGradeSystem::experienceForLevel(level);
         ++level) {
        unit->level = level;
    }
}
