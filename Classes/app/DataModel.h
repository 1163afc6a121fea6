#pragma once

#include "app/Records.h"
#include "engine/core/Object.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class Shelter;
class Way;

/// The blackboard of the running battle and of the PvP attack being prepared. Battle objects, screens and services
/// read and write its fields directly.
class DataModel {
public:
    /// The army has three monster slots, then two boss slots.
    static constexpr int MonsterSlots = 3;
    static constexpr int ArmySlots = 5;

    static DataModel* getInstance();

    /// The way under way id * 10 + way type, or null.
    Way* getWayMapData(int key) const;
    /// Returns to the state between battles.
    void clearDataModel();

    std::array<int, ArmySlots> m_armySlots{};  // MonsterId; 0 for an empty slot
    std::array<int, 6> m_armySentCounts{};     // by slot
    std::array<int, ArmySlots> m_armyLevels{}; // of each slot's killed units
    std::array<int, 6> m_autoSend{1, 1, 1, 1, 1, 1};
    int m_armyUnitsLeft = 150;

    // The matched opponent.
    int m_defenderId = 0;
    int m_defenderCastleLevel = 0;
    int m_attackTime = 0; // seconds
    int m_defenderMedal = 0;
    int m_defenderGoldBoxGold = 0;
    int m_defenderIconId = 0;
    int m_defenderCastleGold = 0;
    std::string m_defenderName;
    std::array<int, 3> m_statueLevels{};

    /// Campaign: by monster kind - 1. PvP attack: by army slot.
    std::array<int, 20> m_killCounts{};
    /// The gold in the coin of a monster, a boss and a neutral boss.
    std::array<int, 3> m_coinValues{};
    int m_bossUnitTotal = 0;
    int m_monsterUnitTotal = 0;
    /// 1 while the fight with the last boss follows its scripted course.
    int m_bossScriptPhase = 0;

    // The current map and level.
    std::vector<TowerButtonInfo> m_towerSites;
    std::vector<WaveInfo> m_waves;
    std::vector<TeleportInfo> m_teleports;
    std::vector<EntranceInfo> m_entrances;
    std::vector<engine::Strong<Shelter>> m_shelters;
    std::map<int, engine::Strong<Way>> m_wayMap;

    int m_battleGold = 0; // in an attack: the attacker's resource
    int m_castleLife = 0;
    int m_waveCount = 1;
    int m_currentWave = 0;
    bool m_battlePaused = false;

private:
    DataModel() = default;
};
