// All that the server knows of one player's game. store/PlayerJson.cpp names the fields that are saved: a new field
// needs a line there.
#pragma once

#include "server/Time.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace server {

struct Hero {
    int level = 0;
    int exp = 0;
    int weapon = 0;
    std::array<int, 3> skills{};
};

/// An attack monster or a boss. Only monsters have kills; only bosses have a level, experience and skills.
struct Unit {
    bool isObtained = false;
    int stars = 0;
    int pieces = 0;
    int kills = 0;
    int level = 0;
    int exp = 0;
    std::array<int, 2> skills{};
};

struct Building {
    /// Rises when the game is told of it, which may be long after the upgrade's end.
    int level = 1;
    /// 0 without an upgrade.
    Millis upgradeEnd = 0;
    /// The last upgrade was finished by another request, and the game may still report that its countdown ran out.
    bool expectsReport = false;
};

struct Mine {
    int gold = 0;
    Millis lastStep = 0;
    int announcedDiamonds = 0;
    Millis nextDiamonds = 0;
};

/// Points that come back with time.
struct Gauge {
    int points = 0;
    /// When the wait for the next point began.
    Millis since = 0;
    int purchasesToday = 0;
};

/// Stamina that was paid for a battle or sweep that has not been reported yet.
struct Spend {
    int level = 0;
    int cost = 0;
    bool isSweep = false;
};

struct StoreCell {
    int item = 0;
    int price = 0;
    bool isSold = false;
};

struct CoinStore {
    int day = 0;
    int refreshes = 0;
    std::vector<StoreCell> cells;
};

struct DiamondCard {
    int purchases = 0;
    Millis freeAt = 0;
};

struct Mail {
    int id = 0;
    std::string text;
    int diamonds = 0;
    int item = 0;
    int itemCount = 0;
    /// The reward mails that are still to come.
    int daysLeft = 0;

    bool hasReward() const { return diamonds > 0; }
};

struct FightReport {
    int id = 0;
    Millis time = 0;
    std::string opponent;
    int result = 0;
    /// The attacking army or the defending heroes, as the mailbox reads them.
    std::string units;
    int gold = 0;
    int honour = 0;
};

/// Both lists have the newest first.
struct Mailbox {
    /// The game has no way to delete a report or a plain mail, so the oldest make room.
    static constexpr std::size_t MaxReports = 20;
    static constexpr int MaxPlainMails = 10;

    std::vector<Mail> mails;
    std::vector<FightReport> reports;
    bool hasNewMail = false;
    bool hasNewReport = false;
    int lastId = 0;
};

/// A defence tower or statue.
struct Tower {
    std::string key;
    int site = 0;
    int kind = 0;
    /// While it is being upgraded, the level that it will reach.
    int level = 1;
    Millis upgradeEnd = 0;
    /// In the editor's coordinates; only a soldier tower has one.
    int rallyX = 0;
    int rallyY = 0;

    /// The level that the game expects: a tower shows its new level during an upgrade, a statue its old one.
    int shownLevel(Millis now) const;
};

struct Defence {
    std::vector<Tower> towers;
    /// The hero on each stand.
    std::map<int, int> heroes;
    int lastKey = 0;
    /// What the defence has earned and the player has not picked up yet.
    int gold = 0;
    int kills = 0;
    int damagePoint = 0;
};

/// An opponent as it was offered.
struct Match {
    /// Negative for a computer opponent.
    int opponent = 0;
    std::string name;
    int honour = 0;
    int castleGold = 0;
    int mineGold = 0;
    std::string heroes;
};

/// An attack on this player, kept until the next login because a running game would not notice its effects.
struct Raid {
    FightReport report;
    int loot = 0;
    int honour = 0;
    int kills = 0;
    int damagePoint = 0;
};

struct Arena {
    Gauge attacks;
    Millis shieldEnd = 0;
    Millis cooldownEnd = 0;
    int lastOpponent = 0;
    std::optional<Match> match;
    std::optional<Match> openAttack;
    std::vector<Raid> raids;
    int season = 0;
    /// The ranking's ids as this player last saw them.
    std::vector<int> lastRanking;
};

struct Player {
    int id = 0;
    std::string name;
    int icon = 1;
    int renames = 0;

    int gold = 0;
    int diamonds = 0;
    int honour = 0;
    /// Not the sum of levelStars: sweeps add to it, and some levels do not count.
    int stars = 0;
    Gauge stamina;

    /// The best result of each level won, from level 0 on.
    std::vector<int> levelStars;
    int secondHero = 0;
    std::optional<Spend> spend;

    std::map<int, int> items;
    std::map<int, Hero> heroes;
    std::map<int, Unit> units;
    std::map<int, Building> buildings;
    /// Besides the one of each kind that works for free.
    int goldWorkers = 0;
    int builders = 0;
    Mine mine;

    /// The progress of each task that is held and not claimed.
    std::map<int, int> tasks;
    int taskDay = 0;

    int lastLoginDay = 0;
    int loginDays = 0;
    int lastSignInDay = 0;
    int signIns = 0;
    int offeredGift = 0;
    int claimedGift = 0;
    std::set<std::string> usedCodes;

    CoinStore coinStore;
    std::map<int, DiamondCard> diamondCards;
    int goldPurchasesToday = 0;

    Mailbox mailbox;
    Defence defence;
    Arena arena;

    bool isNew() const { return levelStars.empty(); }
    int levelOf(int building) const { return buildings.at(building).level; }
    int countOf(int item) const;
    int mainHeroLevel() const;
};

} // namespace server
