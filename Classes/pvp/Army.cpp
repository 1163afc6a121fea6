/*
 * Saves the player's army to the settings, one key per slot, and reads it back. Reading filters
 * the ids and closes gaps, for the monster slots and the boss slots separately, so a boss never
 * moves into a monster slot.
 */
#include "pvp/Army.h"

#include "app/Global.h"
#include "app/MonsterId.h"
#include "app/SettingsKey.h"
#include "engine/core/Text.h"

#include <algorithm>

namespace {

// Slots count from 0 in an Army but from 1 in the settings.
std::string keyOf(std::size_t slot)
{
    return SettingsKey::armySlot(static_cast<int>(slot) + 1);
}

void readSlots(Army& army, std::size_t begin, std::size_t end, int lowestId, int highestId)
{
    // The next slot to fill, which lags behind the one being read once an id is skipped: with 4
    // and 7 in range, stored 4, 4, 7 becomes 4, 7, 0.
    std::size_t free = begin;
    for (std::size_t slot = begin; slot < end; ++slot) {
        const int id = Global::getIntegerForKey(keyOf(slot));
        if (id >= lowestId && id <= highestId && std::ranges::count(army, id) == 0) {
            army[free++] = id;
        }
    }
}

} // namespace

Army storedArmy()
{
    Army army{};
    readSlots(army, 0, FirstBossSlot, MonsterId::FirstAttacker, MonsterId::LastAttacker);
    readSlots(army, FirstBossSlot, army.size(), MonsterId::FirstBoss, MonsterId::LastBoss);
    return army;
}

void storeArmy(const Army& army)
{
    for (std::size_t slot = 0; slot < army.size(); ++slot) {
        Global::setIntegerForKey(keyOf(slot), army[slot]);
    }
}

int monsterCountOf(const Army& army)
{
    return static_cast<int>(std::count_if(army.begin(), army.begin() + FirstBossSlot, [](int id) { return id > 0; }));
}

std::string portraitOf(int unitId)
{
    return engine::format("monster_%d.png", unitId);
}
