/*
 * Lists the saved fields of a player and of the structs nested in it, each under its JSON name.
 * toJson and playerFromJson start at the Player, and Archive calls the matching `describe` for
 * each nested struct, so the same list serves writing and reading. The names are the saved format:
 * fields are found by name, and their order here affects only the order of the text. A field that
 * isn't listed is lost when the player is saved and loaded again.
 */
#include "server/store/PlayerJson.h"

#include "server/store/Archive.h"

namespace server {

void describe(Archive& archive, Hero& hero)
{
    archive.field("level", hero.level);
    archive.field("exp", hero.exp);
    archive.field("weapon", hero.weapon);
    archive.field("skills", hero.skills);
}

// Names such as "level" and "exp" may recur in other structs, because each struct is written as a
// JSON object of its own.
void describe(Archive& archive, Unit& unit)
{
    archive.field("isObtained", unit.isObtained);
    archive.field("stars", unit.stars);
    archive.field("pieces", unit.pieces);
    archive.field("kills", unit.kills);
    archive.field("level", unit.level);
    archive.field("exp", unit.exp);
    archive.field("skills", unit.skills);
}

void describe(Archive& archive, Building& building)
{
    archive.field("level", building.level);
    archive.field("upgradeEnd", building.upgradeEnd);
    archive.field("expectsReport", building.expectsReport);
}

void describe(Archive& archive, Mine& mine)
{
    archive.field("gold", mine.gold);
    archive.field("lastStep", mine.lastStep);
    archive.field("announcedDiamonds", mine.announcedDiamonds);
    archive.field("nextDiamonds", mine.nextDiamonds);
}

// `points` and `since` belong together: the wait for the next point is counted from `since`, so
// restoring one without the other would give a wrong countdown.
void describe(Archive& archive, Gauge& gauge)
{
    archive.field("points", gauge.points);
    archive.field("since", gauge.since);
    archive.field("purchasesToday", gauge.purchasesToday);
}

// Filled by spendStamina when an entry is accepted. The cost is saved and not looked up again, so
// a later change to the level table doesn't alter what this record says was paid.
void describe(Archive& archive, Spend& spend)
{
    archive.field("level", spend.level);
    archive.field("cost", spend.cost);
    archive.field("isSweep", spend.isSweep);
}

void describe(Archive& archive, StoreCell& cell)
{
    archive.field("item", cell.item);
    archive.field("price", cell.price);
    archive.field("isSold", cell.isSold);
}

// The cells are saved with their prices and sold marks, so loading a player brings back the same
// offers instead of new ones.
void describe(Archive& archive, CoinStore& store)
{
    archive.field("day", store.day);
    archive.field("refreshes", store.refreshes);
    archive.field("cells", store.cells);
}

void describe(Archive& archive, DiamondCard& card)
{
    archive.field("purchases", card.purchases);
    archive.field("freeAt", card.freeAt);
}

void describe(Archive& archive, Mail& mail)
{
    archive.field("id", mail.id);
    archive.field("text", mail.text);
    archive.field("diamonds", mail.diamonds);
    archive.field("item", mail.item);
    archive.field("itemCount", mail.itemCount);
    archive.field("daysLeft", mail.daysLeft);
}

void describe(Archive& archive, FightReport& report)
{
    archive.field("id", report.id);
    archive.field("time", report.time);
    archive.field("opponent", report.opponent);
    archive.field("result", report.result);
    archive.field("units", report.units);
    archive.field("gold", report.gold);
    archive.field("honour", report.honour);
}

// Each mail and each report is written through its own `describe` above, so a new field of theirs
// belongs there and not here.
void describe(Archive& archive, Mailbox& mailbox)
{
    archive.field("mails", mailbox.mails);
    archive.field("reports", mailbox.reports);
    archive.field("hasNewMail", mailbox.hasNewMail);
    archive.field("hasNewReport", mailbox.hasNewReport);
    archive.field("lastId", mailbox.lastId);
}

void describe(Archive& archive, Tower& tower)
{
    archive.field("key", tower.key);
    archive.field("site", tower.site);
    archive.field("kind", tower.kind);
    archive.field("level", tower.level);
    archive.field("upgradeEnd", tower.upgradeEnd);
    archive.field("rallyX", tower.rallyX);
    archive.field("rallyY", tower.rallyY);
}

void describe(Archive& archive, Defence& defence)
{
    archive.field("towers", defence.towers);
    archive.field("heroes", defence.heroes);
    archive.field("lastKey", defence.lastKey);
    archive.field("gold", defence.gold);
    archive.field("kills", defence.kills);
    archive.field("damagePoint", defence.damagePoint);
}

// The opponent's name, honour and gold are saved as values in the match itself, so reading it back
// needs no other player's record.
void describe(Archive& archive, Match& match)
{
    archive.field("opponent", match.opponent);
    archive.field("name", match.name);
    archive.field("honour", match.honour);
    archive.field("castleGold", match.castleGold);
    archive.field("mineGold", match.mineGold);
    archive.field("heroes", match.heroes);
}

void describe(Archive& archive, Raid& raid)
{
    archive.field("report", raid.report);
    archive.field("loot", raid.loot);
    archive.field("honour", raid.honour);
    archive.field("kills", raid.kills);
    archive.field("damagePoint", raid.damagePoint);
}

// `shieldEnd` is also copied to a column of the player's row when the player is saved, and the
// search for rivals reads that column. A change to it is therefore invisible to the search until
// the save.
void describe(Archive& archive, Arena& arena)
{
    archive.field("attacks", arena.attacks);
    archive.field("shieldEnd", arena.shieldEnd);
    archive.field("cooldownEnd", arena.cooldownEnd);
    archive.field("lastOpponent", arena.lastOpponent);
    archive.field("match", arena.match);
    archive.field("openAttack", arena.openAttack);
    archive.field("raids", arena.raids);
    archive.field("season", arena.season);
    archive.field("lastRanking", arena.lastRanking);
}

// The root of the saved text. Name and honour are stored twice, here and in columns of the row;
// loading takes them from here, while the ranking reads the columns.
void describe(Archive& archive, Player& player)
{
    archive.field("name", player.name);
    archive.field("icon", player.icon);
    archive.field("renames", player.renames);
    archive.field("gold", player.gold);
    archive.field("diamonds", player.diamonds);
    archive.field("honour", player.honour);
    archive.field("stars", player.stars);
    archive.field("stamina", player.stamina);
    // The length matters as much as the values: mayEnter takes the number of entries as the number
    // of levels won.
    archive.field("levelStars", player.levelStars);
    // Stored by spendStamina even when the spend is refused, so this can change without a new
    // `spend`.
    archive.field("secondHero", player.secondHero);
    archive.field("spend", player.spend);
    archive.field("items", player.items);
    archive.field("heroes", player.heroes);
    archive.field("units", player.units);
    archive.field("buildings", player.buildings);
    archive.field("goldWorkers", player.goldWorkers);
    archive.field("builders", player.builders);
    archive.field("mine", player.mine);
    // Holds progress by task id. A claimed task has been erased and so is missing from the text,
    // which keeps it claimed after a reload.
    archive.field("tasks", player.tasks);
    // Saved so that the daily tasks are reset once a day, and not again each time the player is
    // loaded.
    archive.field("taskDay", player.taskDay);
    archive.field("lastLoginDay", player.lastLoginDay);
    archive.field("loginDays", player.loginDays);
    archive.field("lastSignInDay", player.lastSignInDay);
    archive.field("signIns", player.signIns);
    // Both gift numbers must survive a reload: claimGift compares the request with the offered
    // one, and the claimed one is what refuses a repeat.
    archive.field("offeredGift", player.offeredGift);
    archive.field("claimedGift", player.claimedGift);
    archive.field("usedCodes", player.usedCodes);
    archive.field("coinStore", player.coinStore);
    archive.field("diamondCards", player.diamondCards);
    archive.field("goldPurchasesToday", player.goldPurchasesToday);
    archive.field("mailbox", player.mailbox);
    archive.field("defence", player.defence);
    archive.field("arena", player.arena);
}

// Takes a copy because Archive needs a mutable object, while savePlayer has only a const Player.
std::string toJson(Player player)
{
    return Archive::write(player);
}

// The id of the result is still its default; loadPlayer sets it from the row.
Player playerFromJson(const std::string& json)
{
    return Archive::read<Player>(json);
}

} // namespace server
