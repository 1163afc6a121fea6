/*
 * Compares what the running game holds about its player with the server's record. Each side is
 * flattened into named whole numbers, with the same names for the same facts, so that one loop can
 * compare them all. Known delays are evened out in between, on these copies alone. What still
 * differs comes back as text, one line for each figure, and an empty text means that both sides
 * agree.
 */
#include "support/PlayerFigures.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/Global.h"
#include "app/UserInfo.h"
#include "server/Economy.h"

namespace {

/// Figures by name. One that is absent counts as 0, so an empty stack equals none.
class Figures {
public:
    using List = std::initializer_list<std::pair<const char*, int>>;

    void add(List figures) { m_values.insert(figures.begin(), figures.end()); }

    void add(const std::string& kind, int id, List figures)
    {
        for (const auto& [name, value] : figures) {
            // Builds names such as "hero 2 level". Both sides must spell kind and figure alike, or
            // one fact shows up as two differences.
            m_values[kind + " " + std::to_string(id) + " " + name] = value;
        }
    }

    // Reading an absent name also stores it with 0, which changes no comparison.
    int& operator[](const std::string& name) { return m_values[name]; }
    const std::map<std::string, int>& all() const { return m_values; }

private:
    std::map<std::string, int> m_values;
};

void addGameCollection(Figures& figures)
{
    const UpGradeSystem& collection = *UpGradeSystem::getInstance();
    for (const auto& [id, hero] : collection.m_heroes) {
        // "owned" is always 1, so a hero that one side lacks is reported even if its other figures
        // are all 0.
        figures.add("hero", id, {{"owned", 1}, {"level", hero.level}, {"exp", hero.exp}, {"weapon", hero.equip}});
        figures.add("hero", id, {{"skill 1", hero.skill1}, {"skill 2", hero.skill2}, {"skill 3", hero.skill3}});
    }
    // Monsters and bosses share the kind "unit", because the server keeps both in one map. No
    // level, experience or skills are added for a monster here, so they count as 0, and the
    // server's figures must be 0 too.
    for (const auto& [id, monster] : collection.m_monsters) {
        figures.add("unit", id,
                    {{"obtained", monster.isObtain}, {"stars", monster.starLevel}, {"pieces", monster.piece}});
    }
    for (const auto& [id, boss] : collection.m_bosses) {
        figures.add("unit", id, {{"obtained", boss.isObtain}, {"stars", boss.starLevel}, {"pieces", boss.piece}});
        figures.add("unit", id,
                    {{"level", boss.level}, {"exp", boss.exp}, {"skill 1", boss.skill1}, {"skill 2", boss.skill2}});
    }
}

Figures gameFigures()
{
    Figures figures;
    const UserInfo& user = *UserInfo::getInstance();
    const Global& global = *Global::getInstance();
    figures.add({{"gold", user.m_gold}, {"gold capacity", global.m_goldLimit}, {"diamonds", user.m_diamond}});
    figures.add({{"stars", user.m_star}, {"honour", user.m_medal}, {"stamina", user.m_stamina}});
    figures.add({{"attacks", user.m_pvpCount}, {"icon", user.m_iconId}, {"second hero", global.m_heroId}});
    figures.add({{"gold workers", user.m_farmerGold}, {"builders", user.m_farmerCastle}});
    for (const auto& [level, result] : LoginSystem::getInstance()->m_stages) {
        figures.add("level", level, {{"stars", result.stars}});
    }
    for (const auto& [id, stack] : SingleSystem::getInstance()->m_itemMap) {
        figures.add("item", id, {{"count", stack.count}});
    }
    for (const auto& [id, building] : SingleSystem::getInstance()->m_buildingMap) {
        // The two sides store a running upgrade differently, so only whether there is one is
        // compared, not its time.
        figures.add("building", id, {{"level", building.level}, {"upgrading", building.upgradeTime > 0}});
    }
    // The game keeps two task maps and the server one, so both go in under one kind. "held" tells
    // a task with progress 0 from a task that is not there.
    for (const auto* tasks : {&TaskSystem::getInstance()->m_activeTasks, &TaskSystem::getInstance()->m_noviceTasks}) {
        for (const auto& [id, task] : *tasks) {
            figures.add("task", id, {{"held", 1}, {"progress", task.progress}});
        }
    }
    addGameCollection(figures);
    return figures;
}

Figures serverFigures(const server::Player& player, const server::Tables& tables)
{
    Figures figures;
    figures.add(
        {{"gold", player.gold}, {"gold capacity", mineOf(player, tables).goldLimit}, {"diamonds", player.diamonds}});
    figures.add({{"stars", player.stars}, {"honour", player.honour}, {"stamina", player.stamina.points}});
    figures.add({{"attacks", player.arena.attacks.points}, {"icon", player.icon}, {"second hero", player.secondHero}});
    // The server's counts are one lower than the game's: 0 on the server matches 1 in the game.
    figures.add({{"gold workers", player.goldWorkers + 1}, {"builders", player.builders + 1}});
    // The position in the list is the level's number, from 0. Stars of 3, 2 and 0 give levels 0, 1
    // and 2, and the last equals a level that the game has no result for.
    for (int level = 0; const int stars : player.levelStars) {
        figures.add("level", level++, {{"stars", stars}});
    }
    for (const auto& [id, count] : player.items) {
        figures.add("item", id, {{"count", count}});
    }
    for (const auto& [id, building] : player.buildings) {
        figures.add("building", id, {{"level", building.level}, {"upgrading", building.upgradeEnd != 0}});
    }
    for (const auto& [id, progress] : player.tasks) {
        figures.add("task", id, {{"held", 1}, {"progress", progress}});
    }
    for (const auto& [id, hero] : player.heroes) {
        figures.add("hero", id, {{"owned", 1}, {"level", hero.level}, {"exp", hero.exp}, {"weapon", hero.weapon}});
        figures.add("hero", id,
                    {{"skill 1", hero.skills[0]}, {"skill 2", hero.skills[1]}, {"skill 3", hero.skills[2]}});
    }
    for (const auto& [id, unit] : player.units) {
        figures.add("unit", id, {{"obtained", unit.isObtained}, {"stars", unit.stars}, {"pieces", unit.pieces}});
        figures.add(
            "unit", id,
            {{"level", unit.level}, {"exp", unit.exp}, {"skill 1", unit.skills[0]}, {"skill 2", unit.skills[1]}});
    }
    return figures;
}

/// Evens out what one side rightly learns later than the other.
void allowForLag(Figures& game, Figures& server)
{
    // The game's countdown drops parts of a second, and so runs a little slow.
    constexpr int MostSecondsBehind = 10;
    const UserInfo& user = *UserInfo::getInstance();
    // Forgives exactly one point, and only shortly before the game would count it. With 4 in the
    // game, 5 on the server and 7 s left, the game's figure becomes 5; with 11 s left, or 6 on the
    // server, the difference stays.
    if (user.m_staminaTimerOn && user.m_staminaCountdown <= MostSecondsBehind &&
        game["stamina"] + 1 == server["stamina"]) {
        ++game["stamina"];
    }
    // The server hears of the choice with the next spend.
    if (SingleSystem::getInstance()->m_heroChanged) {
        // Here the game's figure is the newer one, so it replaces the server's. Without a pending
        // change the two must be equal.
        server["second hero"] = game["second hero"];
    }
    // A monster that has a record shows as obtained only with the next list.
    for (const auto& [id, monster] : UpGradeSystem::getInstance()->m_monsters) {
        const std::string name = "unit " + std::to_string(id) + " obtained";
        // Works in one direction: 0 in the game and 1 on the server become equal, but a monster
        // that only the game has as obtained is still reported. So is one that the game has no
        // record of.
        game[name] = std::max(game[name], server[name]);
    }
}

} // namespace

std::string differencesFromGame(const server::Player& player, const server::Tables& tables)
{
    Figures game = gameFigures();
    Figures server = serverFigures(player, tables);
    allowForLag(game, server);

    // Names from both sides, so that a figure held by one alone is compared as well, and each name
    // once. The set also puts the lines in a fixed order.
    std::set<std::string> names;
    for (const Figures* side : {&game, &server}) {
        for (const auto& [name, value] : side->all()) {
            names.insert(name);
        }
    }
    std::string lines;
    for (const std::string& name : names) {
        // An absent figure reads as 0 here. A stack of 2 that the server lacks gives a line such
        // as "item 3 count: game 2, server 0".
        if (game[name] != server[name]) {
            lines += name + ": game " + std::to_string(game[name]) + ", server " + std::to_string(server[name]) + "\n";
        }
    }
    // The name is text and has no place among the whole numbers, so it is compared on its own.
    if (const std::string& nickname = UserInfo::getInstance()->m_nickname; nickname != player.name) {
        lines += "name: game " + nickname + ", server " + player.name + "\n";
    }
    return lines;
}
