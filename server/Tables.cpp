/*
 * Reads the JSON tables of a content folder into one Tables value. Each file is an array of rows
 * under a header; forEachRow walks it and hands each row to a small reader that picks cells by
 * position, so a moved column changes what is loaded. Some files add to entries that an earlier
 * file made, and must be read after it. A bad cell or an unknown id ends the whole load with an
 * exception.
 */
#include "server/Tables.h"

#include "server/Ids.h"

#include <rapidjson/document.h>
#include <rapidjson/istreamwrapper.h>

#include <fstream>
#include <functional>
#include <stdexcept>

namespace server {
namespace {

// A level with this value in column 3 gets countsStars false.
constexpr int StarlessLevelType = 3;
constexpr int WeaponPieceKinds = 12;
constexpr int RewardsPerTask = 4;

// Ties each name in the rules file to its field. A field of Rules that is not listed here stays 0,
// and a name in the file that is not listed here is ignored, so a new rule needs an entry in this
// list as well as a row.
constexpr std::pair<const char*, int Rules::*> RuleNames[] = {
    {"startGold", &Rules::startGold},
    {"startDiamonds", &Rules::startDiamonds},
    {"startSweepTickets", &Rules::startSweepTickets},
    {"startMineGold", &Rules::startMineGold},
    {"headIcons", &Rules::headIcons},
    {"renameDiamonds", &Rules::renameDiamonds},
    {"staminaMax", &Rules::staminaMax},
    {"staminaSeconds", &Rules::staminaSeconds},
    {"staminaPointDiamonds", &Rules::staminaPointDiamonds},
    {"staminaPurchasesPerDay", &Rules::staminaPurchasesPerDay},
    {"giftStamina", &Rules::giftStamina},
    {"giftSeconds", &Rules::giftSeconds},
    {"dropPercent", &Rules::dropPercent},
    {"mineStepSeconds", &Rules::mineStepSeconds},
    {"mineDiamonds", &Rules::mineDiamonds},
    {"mineDiamondSeconds", &Rules::mineDiamondSeconds},
    {"refreshGold", &Rules::refreshGold},
    {"refreshesPerDay", &Rules::refreshesPerDay},
    {"goldPurchaseGold", &Rules::goldPurchaseGold},
    {"goldPurchaseDiamonds", &Rules::goldPurchaseDiamonds},
    {"goldPurchasesPerDay", &Rules::goldPurchasesPerDay},
    {"monsterPieceGold", &Rules::monsterPieceGold},
    {"bossPieceGold", &Rules::bossPieceGold},
    {"searchGoldPerMineLevel", &Rules::searchGoldPerMineLevel},
    {"searchCooldownSeconds", &Rules::searchCooldownSeconds},
    {"attackSeconds", &Rules::attackSeconds},
    {"attackDiamonds", &Rules::attackDiamonds},
    {"attackPurchasesPerDay", &Rules::attackPurchasesPerDay},
    {"lootPercent", &Rules::lootPercent},
    {"lootPerCastleLevel", &Rules::lootPerCastleLevel},
    {"castleLootPercent", &Rules::castleLootPercent},
    {"bossExp", &Rules::bossExp},
    {"bossExpPerStar", &Rules::bossExpPerStar},
    {"defenceGoldPerKill", &Rules::defenceGoldPerKill},
    {"seasonSeconds", &Rules::seasonSeconds},
};

// A typed view of one row, checked at each access. It holds a reference into the parsed document,
// which lives only as long as forEachRow runs, so a reader must copy out what it keeps and not the
// Row itself.
class Row {
public:
    explicit Row(const rapidjson::Value& cells) : m_cells(cells) {}

    // Only whole numbers that fit an int pass: 1.5, "7" and 3000000000 all throw.
    int operator[](int column) const { return cell(column, &rapidjson::Value::IsInt).GetInt(); }
    std::string text(int column) const { return cell(column, &rapidjson::Value::IsString).GetString(); }
    Tables::Key key() const { return {(*this)[0], (*this)[1]}; }

private:
    const rapidjson::Value& cell(rapidjson::SizeType column, bool (rapidjson::Value::*hasType)() const) const
    {
        // The order matters: the size may be asked only of an array, and a cell only within that
        // size.
        if (!m_cells.IsArray() || column >= m_cells.Size() || !(m_cells[column].*hasType)()) {
            throw std::runtime_error("column " + std::to_string(column) + " is missing or of the wrong type");
        }
        return m_cells[column];
    }

    const rapidjson::Value& m_cells;
};

/// Calls `read` for each row below the header. As in the game, the first row of a key wins: readers use emplace.
void forEachRow(const std::filesystem::path& file, const std::function<void(Row)>& read)
{
    std::ifstream stream(file);
    rapidjson::IStreamWrapper input(stream);
    rapidjson::Document rows;
    // A file that could not be opened reads as empty and fails to parse, so it ends here too. A
    // header alone is also refused, which means that no table can be left empty on purpose.
    if (rows.ParseStream(input).HasParseError() || !rows.IsArray() || rows.Size() < 2) {
        throw std::runtime_error(file.string() + ": missing, or not a table");
    }
    // Row 0 is the header, so the number in an error message counts the first row of data as 1.
    for (rapidjson::SizeType index = 1; index < rows.Size(); ++index) {
        try {
            read(Row(rows[index]));
        } catch (const std::exception& error) {
            // Also catches what the reader's own map lookups throw, so that an id unknown to an
            // earlier table is reported with its file and row.
            throw std::runtime_error(file.string() + ", row " + std::to_string(index) + ": " + error.what());
        }
    }
}

Rules loadRules(const std::filesystem::path& file)
{
    std::map<std::string, int> values;
    forEachRow(file, [&](Row row) { values.emplace(row.text(0), row[1]); });
    Rules rules{};
    for (const auto& [name, member] : RuleNames) {
        // The lookup adds a 0 for a name that the file lacks, so a missing rule fails in the same
        // way as one that is 0 or negative.
        if (values[name] <= 0) {
            throw std::runtime_error(file.string() + ": " + name + " must be above 0");
        }
        rules.*member = values[name];
    }
    return rules;
}

void loadCampaign(Tables& tables, const std::filesystem::path& dir)
{
    forEachRow(dir / "level.json", [&](Row row) {
        std::vector drops{row[6], row[7]};
        // 0 or less stands for no drop: columns holding 5 and 0 leave the one item 5.
        std::erase_if(drops, [](int item) { return item <= 0; });
        tables.levels.emplace(row[0], LevelRow{row[1], row[3] != StarlessLevelType, drops, row[8], 0});
    });
    // Needs the levels from above, since at throws for a level they lack. A level without a row
    // here keeps experience 0.
    forEachRow(dir / "levelExperience.json", [&](Row row) { tables.levels.at(row[0]).experience = row[1]; });
    forEachRow(dir / "task.json", [&](Row row) {
        TaskRow task{.kind = row[2], .target = row[3], .followUp = row[12]};
        // The pairs fill columns 4 to 11: the last one, pair 3, reads 10 and 11, just before
        // followUp in 12. All four are kept, even if they are zero.
        for (int pair = 0; pair < RewardsPerTask; ++pair) {
            task.rewards.push_back({row[4 + 2 * pair], row[5 + 2 * pair]});
        }
        tables.tasks.emplace(row[0], task);
    });
}

void loadHome(Tables& tables, const std::filesystem::path& dir)
{
    forEachRow(dir / "castleUpgradeTime.json", [&](Row row) {
        tables.buildings.emplace(row.key(), BuildingRow{row[2], row[3]});
    });
    forEachRow(dir / "castle_upgrade_reward.json", [&](Row row) {
        tables.unlocks.emplace(row.key(), std::array{row[2], row[3]});
    });
    forEachRow(dir / "castle_upgrade_limit.json", [&](Row row) {
        tables.castles.emplace(row[0], CastleRow{row[1], row[2], row[3]});
    });
    forEachRow(dir / "goldMine.json", [&](Row row) { tables.mines.emplace(row[0], MineRow{row[1], row[2], row[3]}); });
}

void loadCollection(Tables& tables, const std::filesystem::path& dir)
{
    forEachRow(dir / "item_info.json", [&](Row row) { tables.itemValues.emplace(row[0], row[3]); });
    forEachRow(dir / "upgradePirce.json", [&](Row row) { tables.prices.emplace(row.key(), row[2]); });
    forEachRow(dir / "monster.json", [&](Row row) { tables.starPieces.emplace(row.key(), row[13]); });
    forEachRow(dir / "boss_upgradeStar_item.json", [&](Row row) {
        tables.bossGrades.emplace(row[0], GradeRow{row[1], row[2], row[4]});
    });
    forEachRow(dir / "hero_upgrade_item.json", [&](Row row) {
        std::map<int, int> pieces;
        for (int kind = 0; kind < WeaponPieceKinds; ++kind) {
            // Columns 3 to 14 hold one count per kind. A 4 in column 5 is stored as 4 of
            // FirstWeaponPiece + 2; kinds with no count get no entry, so the map lists only what
            // is really needed.
            if (const int count = row[3 + kind]; count > 0) {
                pieces[ItemId::FirstWeaponPiece + kind] = count;
            }
        }
        tables.weaponPieces.emplace(row.key(), pieces);
    });
}

void loadStoresAndGifts(Tables& tables, const std::filesystem::path& dir)
{
    // Stock and loot are plain lists: a repeated item stays as a second entry with its own weight.
    forEachRow(dir / "coinStore.json", [&](Row row) { tables.coinStock.push_back({row[0], row[1], row[2]}); });
    forEachRow(dir / "chestLoot.json", [&](Row row) { tables.chestLoot.push_back({row[0], row[1], row[2]}); });
    forEachRow(dir / "diamondStore.json", [&](Row row) {
        tables.diamondStore.emplace(row[0], DiamondRow{row[1], row[2], row[3], row[4], row[5]});
    });
    forEachRow(dir / "signIn.json", [&](Row row) { tables.signIn.emplace(row[0], Reward{row[1], row[2]}); });
    // Rows with the same code add up, so one code can give several rewards.
    forEachRow(dir / "rewardCodes.json", [&](Row row) { tables.codes[row.text(0)].push_back({row[1], row[2]}); });
    forEachRow(dir / "welcomeMail.json", [&](Row row) {
        // A multimap, so several mails can share a day.
        tables.welcomeMail.emplace(row[0],
                                   Mail{.text = row.text(1), .diamonds = row[2], .item = row[3], .itemCount = row[4]});
    });
}

void loadArena(Tables& tables, const std::filesystem::path& dir)
{
    forEachRow(dir / "tower.json", [&](Row row) { tables.towers.emplace(row.key(), TowerRow{row[7], row[9]}); });
    forEachRow(dir / "rank.json", [&](Row row) { tables.ranks.emplace(row[0], RankRow{row[1], row[2], row[3]}); });
    forEachRow(dir / "opponents.json", [&](Row row) {
        // The file's ids are turned negative, 7 becoming -7, and the two files below must do the
        // same to find their opponent.
        tables.opponents.emplace(-row[0], Opponent{row.text(1), row[2], row[3], row[4], row[5], row[6]});
    });
    forEachRow(dir / "opponentTowers.json", [&](Row row) {
        const Tower tower{.site = row[1], .kind = row[2], .level = row[3], .rallyX = row[4], .rallyY = row[5]};
        tables.opponents.at(-row[0]).towers.push_back(tower);
    });
    forEachRow(dir / "opponentHeroes.json", [&](Row row) {
        Opponent& opponent = tables.opponents.at(-row[0]);
        // One row fills both maps: the stand points to the hero's id, and the id to the hero. A
        // later row for the same stand or hero replaces the earlier one.
        opponent.stands[row[1]] = row[2];
        // The file has a single skill level, which goes to all three skills.
        opponent.heroes[row[2]] = {.level = row[3], .weapon = row[4], .skills = {row[5], row[5], row[5]}};
    });
}

} // namespace

Tables Tables::load(const std::filesystem::path& contentDir)
{
    // The loaders fill separate members, so their order is free; what depends on order lies within
    // a single loader.
    Tables tables;
    tables.rules = loadRules(contentDir / "serverRules.json");
    loadCampaign(tables, contentDir);
    loadHome(tables, contentDir);
    loadCollection(tables, contentDir);
    loadStoresAndGifts(tables, contentDir);
    loadArena(tables, contentDir);
    return tables;
}

} // namespace server
