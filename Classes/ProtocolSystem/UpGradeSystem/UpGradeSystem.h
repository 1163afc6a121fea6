#pragma once

#include "ProtocolSystem/BaseSystem.h"
#include "app/TableRows.h"

#include <map>
#include <string>

class Clientstageherodataresponse;
class Clientstagemonsterdataresponse;
class Clientupgradebuyfinishresponse;
class Clientupgradecastlefinishresponse;
class Clientupgradecastleresponse;
class Clientupgradedrugresponse;
class Clientupgradefarmerresponse;
class Clientupgradeheroequipresponse;
class Clientupgrademonsterstarresponse;
class Clientupgradeskillresponse;

struct HeroDataInfo {
    int heroId = 0;
    int level = 0;
    int exp = 0;   // in all
    int equip = 0; // the weapon's level
    int skill1 = 0;
    int skill2 = 0;
    int skill3 = 0;
};

/// An attack monster. The figures from the monster table are those of the star level that the server last sent.
struct MonsetDataInfo {
    int monsterId = 0;
    int kill = 0;
    int piece = 0;
    int hp = 0;
    int atk = 0;
    int speed = 0;
    bool isObtain = false;
    int killTarget = 0;
    int starPieces = 0; // what that star level cost; at level 0, the recruit
    int starLevel = 0;
    // The campaign levels that drop its pieces; -1 for none.
    int dropLevel1 = 0;
    int dropLevel2 = 0;
    int dropLevel3 = 0;
};

/// A boss. The figures from the monster table are copied as a monster's are, but `hp` goes by `level`.
struct BossDataInfo {
    int monsterId = 0;
    int level = 0;
    int exp = 0;
    int skill1 = 0;
    int skill2 = 0;
    int starPieces = 0;
    int piece = 0;
    bool isObtain = false;
    int starLevel = 0;
    int atk = 0;
    int hp = 0;
    int dropLevel1 = 0;
    int dropLevel2 = 0;
    int dropLevel3 = 0;
};

/// What the next monster data leads to.
namespace MonsterDataMode {
inline constexpr int Login = 0;
inline constexpr int Atlas = 1;
inline constexpr int NewSearch = 2;
inline constexpr int RepeatedSearch = 3;
} // namespace MonsterDataMode

/// The waits that diamonds can end, and what names each in the request.
namespace SpeedUpType {
inline constexpr int Building = 1;     // its BuildingId in decimal
inline constexpr int DefenceTower = 2; // its key
inline constexpr int SearchWait = 3;   // nothing
} // namespace SpeedUpType

/// The service of every upgrade of the home base. It keeps the player's heroes, monsters and bosses.
class UpGradeSystem : public BaseSystem {
public:
    /// Of heroes and bosses.
    static constexpr int kMaxLevel = 18;
    static constexpr int kMaxBuildingLevel = 5;

    static UpGradeSystem* getInstance();
    /// The total experience at which a hero or boss reaches the level: 6, 20, 44 ...
    static constexpr int experienceForLevel(int level) { return level * (level + 1) * (level + 8) / 3; }
    /// The diamonds that end a wait of that many seconds.
    static constexpr int speedUpPrice(int secondsLeft) { return (secondsLeft > 0 ? secondsLeft / 300 : 0) + 1; }

    void sendHeroDataRequest();
    void sendMonsterDataRequest(int mode);
    void sendUpgradeCastleRequest(int castleId);
    void sendUpgradeCastleFinishRequest(int castleId);
    void sendUpgradeBuyDiamondRequest(int type, const std::string& id);
    /// `type` is the potion's size, from 1 to 3.
    void sendUseDrugRequest(bool isHero, int id, int type);
    /// Raises the skill at once; the caller takes the gold. A refusal gives both back.
    void sendUpgradeSkillRequest(bool isHero, int heroId, int skillId);
    void sendUpgradeHeroEquipRequest(int heroId);
    void sendUpgradeMonsterStarRequest(int monsterId);
    /// Takes the token and counts the worker at once. A refusal undoes both.
    void sendFarmerRequest(bool isForGold);

    /// Stores the whole record of a monster or boss.
    void onSetMonsterDataInfo(int monsterId, int kill, int piece, bool isObtain, int starLevel, int level, int exp,
                              int skill1, int skill2);
    /// Gives pieces of a monster or boss, making its record if there is none.
    void addPieces(int monsterId, int count);
    void setHeroOrBossSkillLevel(int id, int skillId, int delta, bool isHero);
    /// These two apply an upgrade that the server has accepted.
    void setHeroEquipLevel(int heroId);
    void setMonsterStarLevel(int monsterId);
    /// 0 without a record.
    int mainHeroLevel() const;

    // Each by its id. Screens and services change the records in place, and none is ever removed.
    std::map<int, HeroDataInfo> m_heroes;
    std::map<int, MonsetDataInfo> m_monsters;
    std::map<int, BossDataInfo> m_bosses;
    std::map<int, HeroUpgradeItem> m_heroEquipItems; // by hero * 100 + weapon level

private:
    UpGradeSystem();

    void onHeroData(const Clientstageherodataresponse& reply);
    void onMonsterData(const Clientstagemonsterdataresponse& reply);
    void onBuildingStarted(const Clientupgradecastleresponse& reply);
    void onBuildingFinished(const Clientupgradecastlefinishresponse& reply);
    void onSpeedUp(const Clientupgradebuyfinishresponse& reply);
    void onPotionUsed(const Clientupgradedrugresponse& reply);
    void onSkillReply(const Clientupgradeskillresponse& reply);
    void onWeaponReply(const Clientupgradeheroequipresponse& reply);
    void onStarReply(const Clientupgrademonsterstarresponse& reply);
    void onWorkerReply(const Clientupgradefarmerresponse& reply);

    /// Null for a unit or a skill that does not exist.
    int* skillLevel(int id, int skillId, bool isHero);

    int m_monsterDataMode = MonsterDataMode::Login;
};
