#pragma once

#include "battle/monsters/Monster.h"

#include <vector>

/// Hands the monsters to a tower's units. A walking monster goes to the first unit that blocks none; one that stands
/// and fights goes to every unit without a target. Units for which `isReady` is false are passed over.
template <class Unit, class IsReady>
void handOut(const std::vector<Monster*>& monsters, const std::vector<engine::Strong<Unit>>& units, IsReady isReady)
{
    for (Monster* monster : monsters) {
        const bool walking = monster->m_state == MonsterState::Walk;
        for (int index = 0; index < std::ssize(units); ++index) {
            Unit& unit = *units[index];
            if (!isReady(unit) || (walking ? unit.m_blocking : unit.m_targetMonster != nullptr)) {
                continue;
            }
            unit.setTargetMonster(monster, index);
            if (walking) {
                break;
            }
        }
    }
}
