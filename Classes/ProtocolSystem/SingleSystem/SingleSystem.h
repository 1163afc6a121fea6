// The stage service: keeps the player's items, buildings and statues, and reports campaign battles and sweeps.
#pragma once

#include "ProtocolSystem/BaseSystem.h"

#include <map>

class Clientstagecastleresponse;
class Clientstageitemdataresponse;
class Clientstagestatuedataresponse;
class Clientstagevictoryresponse;

struct Item {
    int type = 0; // ItemId
    int count = 0;
    int value = 0; // for a potion, the experience that one gives
};

struct BuildingDataInfo {
    /// The `upgradeTime` of an upgrade that finished while the player was away.
    static constexpr int kUpgradeFinished = -1;

    int castleId = 0; // BuildingId
    int level = 0;
    int upgradeTime = 0; // seconds left at `stamp`; 0 without an upgrade
    int upgradeGold = 0; // the price of the next upgrade
    int totalTime = 0;   // seconds
    int stamp = 0;       // the millisecond clock
};

struct StatueData {
    int statueId = 0; // TowerType
    int statueLevel = 0;
};

class SingleSystem : public BaseSystem {
public:
    static SingleSystem* getInstance();

    void sendItemDataRequestMessage(int unused = 0);
    void sendStatueDataRequest();
    void sendBuildingDataRequest();
    /// Reports a battle or a sweep, with the kills that DataModel has counted. A defeat has `life` and `stage` 0.
    void sendGameVictoryQequestMessage(int life, int stage, int extra, bool isWipe, bool isVectory);

    /// Raises an item's count, making its record if there is none.
    void addItem(int itemId, int count);
    /// These three give 0 for what the player does not have.
    int itemCount(int itemId) const;
    int buildingLevel(int buildingId) const;
    int statueLevel(int statueId) const;

    // Each by its id. Screens and services change the records in place, and none is ever removed.
    std::map<int, Item> m_itemMap;
    std::map<int, BuildingDataInfo> m_buildingMap;
    std::map<int, StatueData> m_statueMap;
    /// The server has yet to hear of another second hero; the next stamina spend tells it.
    bool m_heroChanged = false;

private:
    SingleSystem();

    void onItemData(const Clientstageitemdataresponse& reply);
    void onStatueData(const Clientstagestatuedataresponse& reply);
    void onBuildingData(const Clientstagecastleresponse& reply);
    void onResult(const Clientstagevictoryresponse& reply);
    void onSweepWon(const Clientstagevictoryresponse& reply);
    void grantDrop(int itemType, int pieceCount);
};
