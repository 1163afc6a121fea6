/*
 * Creates the shared battle state on first use, finds ways in it and resets it.
 */
#include "app/DataModel.h"

#include "app/MapLookup.h"

DataModel* DataModel::getInstance()
{
    // Never destroyed: at exit, the engine that its links belong to is gone already.
    static auto* instance = new DataModel();
    return instance;
}

Way* DataModel::getWayMapData(int key) const
{
    // Way 3 of type 2 has key 32. The caller gets a plain pointer without ownership, and
    // clearDataModel drops the map's reference to the way.
    const auto* way = findIn(m_wayMap, key);
    return way ? way->get() : nullptr;
}

void DataModel::clearDataModel()
{
    m_towerSites.clear();
    m_waves.clear();
    m_teleports.clear();
    m_entrances.clear();
    m_shelters.clear();
    m_wayMap.clear();

    m_battleGold = 0;
    m_castleLife = 0;
    m_waveCount = 0;
    m_currentWave = 0;
    m_battlePaused = false;
    m_killCounts = {};
    m_bossScriptPhase = 0;

    m_armySlots = {};
    m_armySentCounts = {};
    m_armyLevels = {};
    // Empty braces set all six entries to 0, whereas a new DataModel starts with ones.
    m_autoSend = {};

    m_defenderId = 0;
    m_defenderCastleLevel = 0;
    m_attackTime = 0;
    m_defenderMedal = 0;
    m_defenderGoldBoxGold = 0;
    m_defenderIconId = 0;
    m_defenderCastleGold = 0;
}
