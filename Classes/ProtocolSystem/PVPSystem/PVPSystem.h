#pragma once

#include "ProtocolSystem/BaseSystem.h"
#include "engine/core/Geometry.h"

#include <map>
#include <string>

class Clientdefencemapchangeresponse;
class Clientdefencemapdeleteresponse;
class Clientdefencemapfinishupgraderesponse;
class Clientdefencemapgetmapresponse;
class Clientdefencemapupgradetowerresponse;
class Clientfightfightendresponse;
class Clientfightfightgoldresponse;
class Clientfightfightresponse;
class Clientfightobtainkillgoldresponse;
class GameMainScene;

/// Where a matched opponent is to be shown.
namespace MatchMode {
inline constexpr int NewScene = 0;
inline constexpr int RunningScene = 1;
} // namespace MatchMode

/// What a change of the defence map lists.
namespace DefenceChange {
inline constexpr int Towers = 0;
inline constexpr int HeroesAndRallyPoints = 1;
} // namespace DefenceChange

/// A point of a defence map: a tower site by its id, or a hero stand.
struct PVPDefenseInfo {
    /// A hero stand's point has this id plus the stand's number.
    static constexpr int HeroPointBase = 1000;

    int pointId = 0;
    int towerId = 0; // TowerType
    int level = 1;
    /// Seconds left of a build or an upgrade, counted from upgradeStartMs. On an opponent's map: 1 while one runs.
    int upgradeTime = 0;
    engine::Vec2 firstPoint;
    /// A soldier tower's rally point, as the map is shown: the player's own is mirrored, an opponent's is not.
    engine::Vec2 position;
    /// The server's name for the tower; at a hero point of the player's own map, the hero's id.
    std::string towerKey;
    int upgradeStartMs = 0;
};

/// A hero who defends the matched opponent's map.
struct PVPAttackHeroInfo {
    int heroId = 0;
    int slot = 0; // the hero stand
    int heroLevel = 0;
    int equip = 0;
    int skill1 = 0;
    int skill2 = 0;
    int skill3 = 0;
};

/// A defence map on offer in ChooseDefendMapLayer.
struct PVPMapChoiceInfo {
    int mapId = 0;
    int time = 0; // seconds
    int hp = 0;
    int price = 0; // locked while above 0
    bool inUse = false;
};

/// The service of the arena: it finds an opponent, reports the attack, and keeps the player's own defence map in step
/// with the server.
class PVPSystem : public BaseSystem {
public:
    static constexpr int NoSite = -1;

    static PVPSystem* getInstance();

    // Attack

    /// `matchMode` is a MatchMode. The reply charges m_searchCost.
    void sendMatchingAttackUserMessage(int matchMode);
    /// A building's type is its state: 2 whole, 1 damaged, 0 destroyed. The two amounts are the loot.
    void sendEndGameMessage(const std::string& monster, const std::string& defencerHero, int baseCityType,
                            int goldBoxType, int goldBoxGold, int baseCityGold, int damagePoint);
    void sendRequestGoldMessage();

    // The player's own map

    /// The player has one map, so the level is not sent.
    void sendRequestDefenseDataMessage(int level);
    /// Claims m_defenceGold. `creditedGold` is what of it fitted into the account, and is taken back on a refusal.
    void sendGetMonsterDeadGold(int creditedGold);
    void sendUpgreadTowerMessage(int pointId, int towerId, int level, const std::string& towerKey,
                                 engine::Vec2 position);
    void sendFinshUpgreadTowerMessage(const std::string& towerKey);
    /// `pointType` is a DefenceChange.
    void sendChangeDataMessage(int pointType, const std::string& changeInfo, const std::string& soldierInfo);
    /// The reply removes the tower on the site m_towerToDelete.
    void sendDeleteTowerMessage(const std::string& towerKey);
    /// Whether that map is on offer. The protocol has no request that changes maps, so nothing is sent.
    bool sendSetMapMessage(int mapId) const;

    /// Reads "x,y".
    static engine::Vec2 subTowerPosition(const std::string& text);

    // Edits of the own map that have not been sent yet.
    bool m_heroesChanged = false;
    bool m_soldiersChanged = false;
    int m_matchMode = MatchMode::NewScene;
    std::string m_defenderServerId;
    // What the own defence has earned and killed since it was last collected.
    int m_defenceGold = 0;
    int m_defenceKill = 0;
    int m_searchCost = 0;
    int m_searchCostPerLevel = 0; // of the gold mine
    /// How far the last attack on the own map came; see GameMainScene::m_damageCode.
    int m_damagePoint = 0;
    int m_towerToDelete = NoSite;
    std::map<int, PVPMapChoiceInfo> m_mapChoices; // by map id
    /// By point id: the own map or the opponent's, whichever was fetched last.
    std::map<int, PVPDefenseInfo> m_defencePoints;
    std::map<int, engine::Vec2> m_slotPositions;       // by site id
    std::map<int, PVPAttackHeroInfo> m_defenderHeroes; // by hero id

private:
    PVPSystem();

    /// Null while another scene runs.
    static GameMainScene* runningBattle();

    void onMatchReply(const Clientfightfightresponse& reply);
    void storeOpponentDefence(const Clientfightfightresponse& reply);
    void storeTutorialDefence();
    void onFightEndReply(const Clientfightfightendresponse& reply);
    void onFightGoldReply(const Clientfightfightgoldresponse& reply);

    void onMapReply(const Clientdefencemapgetmapresponse& reply);
    void onKillGoldReply(const Clientfightobtainkillgoldresponse& reply);
    void onUpgradeTowerReply(const Clientdefencemapupgradetowerresponse& reply);
    void onFinishUpgradeReply(const Clientdefencemapfinishupgraderesponse& reply);
    void onChangeReply(const Clientdefencemapchangeresponse& reply);
    void onDeleteReply(const Clientdefencemapdeleteresponse& reply);

    int m_creditedDefenceGold = 0;
};

/// Makes the PvP map the next battle's, to be played in that GameMode.
void choosePvpMap(int gameMode);
