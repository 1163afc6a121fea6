// What the server reads of the game's own tables, and the tables that only it knows (content/tables/server/).
#pragma once

#include "server/Player.h"

#include <filesystem>
#include <utility>

namespace server {

/// The entry of a map, or null.
template <class Map>
auto* find(Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

struct Reward {
    int type = 0;
    int amount = 0;
};

/// "serverRules.json": the single figures of the economy.
struct Rules {
    int startGold, startDiamonds, startSweepTickets, startMineGold, headIcons, renameDiamonds;
    int staminaMax, staminaSeconds, staminaPointDiamonds, staminaPurchasesPerDay, giftStamina, giftSeconds;
    int dropPercent;
    int mineStepSeconds, mineDiamonds, mineDiamondSeconds;
    int refreshGold, refreshesPerDay, goldPurchaseGold, goldPurchaseDiamonds, goldPurchasesPerDay;
    int monsterPieceGold, bossPieceGold;
    int searchGoldPerMineLevel, searchCooldownSeconds, attackSeconds, attackDiamonds, attackPurchasesPerDay;
    int lootPercent, lootPerCastleLevel, castleLootPercent, bossExp, bossExpPerStar, defenceGoldPerKill;
    int seasonSeconds;
};

struct LevelRow {
    int lives;
    bool countsStars;
    std::vector<int> drops;
    int stamina;
    int experience;
};

struct BuildingRow {
    int priceToReach;
    int secondsToNext;
};

struct CastleRow {
    int heroLevel;
    int towerLimit;
    int heroLimit;
};

struct MineRow {
    int capacity;
    int goldLimit;
    int goldPerStep;
};

struct GradeRow {
    int stone;
    int stones;
    int pieces;
};

struct TowerRow {
    int price;
    int seconds;
};

struct TaskRow {
    int kind;
    int target;
    std::vector<Reward> rewards;
    int followUp;
};

struct RankRow {
    int honour;
    int victoryGold;
    int seasonGold;
};

struct StockRow {
    int item;
    int price;
    int weight;
};

struct LootRow {
    int item;
    int maxCount;
    int weight;
};

struct DiamondRow {
    int price;
    int priceRise;
    /// 0 when it is never free.
    int freeEverySeconds;
    int shieldSeconds;
    int boxes;
};

/// A base that can be attacked: a computer opponent's, or a view of another player's.
struct Opponent {
    std::string name;
    int icon = 0;
    int castleLevel = 0;
    int honour = 0;
    int heroLevel = 0;
    int loot = 0;
    std::vector<Tower> towers;
    /// The hero on each stand, and the heroes by id.
    std::map<int, int> stands;
    std::map<int, Hero> heroes;
};

struct Tables {
    /// An id and a level.
    using Key = std::pair<int, int>;

    /// Throws std::runtime_error, naming the file and row, if a table is missing or malformed.
    static Tables load(const std::filesystem::path& contentDir);

    std::map<int, LevelRow> levels;
    std::map<int, int> itemValues;
    /// By PriceKind and the level to be reached.
    std::map<Key, int> prices;
    std::map<Key, BuildingRow> buildings;
    std::map<Key, std::array<int, 2>> unlocks;
    std::map<int, CastleRow> castles;
    std::map<int, MineRow> mines;
    /// The count of each item that a hero's weapon level takes.
    std::map<Key, std::map<int, int>> weaponPieces;
    /// The pieces that a monster's star takes; star 0 is its recruit.
    std::map<Key, int> starPieces;
    std::map<int, GradeRow> bossGrades;
    std::map<Key, TowerRow> towers;
    std::map<int, TaskRow> tasks;
    std::map<int, RankRow> ranks;

    Rules rules{};
    std::map<int, Reward> signIn;
    std::vector<StockRow> coinStock;
    std::vector<LootRow> chestLoot;
    std::map<int, DiamondRow> diamondStore;
    std::map<std::string, std::vector<Reward>> codes;
    /// By the day of play on which they arrive.
    std::multimap<int, Mail> welcomeMail;
    /// Under negative ids, which no player has.
    std::map<int, Opponent> opponents;
};

} // namespace server
