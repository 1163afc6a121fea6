/*
 * Runs the server within the test, beside a second store on the same data directory. Requests go
 * to the server, while the test makes, reads and edits players through the store, so both work on
 * the same saved data. A new player starts from the server's own defaults, and the account's
 * wishes are laid over them before the first save.
 */
#include "support/TestServer.h"

#include "server/Economy.h"

namespace {

constexpr std::uint32_t Seed = 1;

template <class HeroOrBoss>
HeroOrBoss withExperience(HeroOrBoss unit)
{
    // Keeps experience in step with the level: a unit given only a level gets the experience which
    // that level needs, and a higher figure stays.
    unit.exp = std::max(unit.exp, server::experienceFor(unit.level));
    return unit;
}

void seed(server::Player& player, const Account& account, const server::Tables& tables)
{
    for (int level = 0; level < account.levelsWon; ++level) {
        player.levelStars.push_back(account.starsPerLevel);
        // Each level won gets its own entry, but only those that count add to the total: three
        // levels at 2 stars, one of them not counting, make 4. More levels than the table has
        // throw in at().
        player.stars += tables.levels.at(level).countsStars ? account.starsPerLevel : 0;
    }
    if (account.levelsWon > 0) {
        // It could no longer be finished in the usual course of play, and its tip would sit on every home scene.
        player.tasks.erase(server::TaskId::FirstNovice);
    }
    player.gold = account.gold.value_or(player.gold);
    player.diamonds = account.diamonds.value_or(player.diamonds);
    player.stamina.points = account.stamina.value_or(player.stamina.points);
    player.honour = account.honour;
    player.secondHero = account.secondHero;
    if (account.secondHero > 0) {
        // The second hero must be owned. The loop over the account's heroes may still replace this
        // entry.
        player.heroes.try_emplace(account.secondHero);
    }
    for (const auto& [id, count] : account.items) {
        player.items[id] = count;
    }
    for (const auto& [id, hero] : account.heroes) {
        player.heroes[id] = withExperience(hero);
    }
    for (const auto& [id, unit] : account.monsters) {
        player.units[id] = withExperience(unit);
    }
    for (const auto& [id, level] : account.buildings) {
        // Unlike heroes and units, buildings are not added here: an id that the new player lacks
        // throws.
        player.buildings.at(id).level = level;
    }
    for (server::Tower tower : account.towers) {
        // The counter is saved with the player. From 0, the first two towers become t1 and t2.
        tower.key = "t" + std::to_string(++player.defence.lastKey);
        player.defence.towers.push_back(tower);
    }
    if (account.edit) {
        // Runs last, so it can override all of the above.
        account.edit(player);
    }
}

} // namespace

TestServer::TestServer(std::filesystem::path dataDir, std::function<server::Millis()> clock)
    : tables(server::Tables::load(VALE_CONTENT_DIR)), m_dataDir(std::move(dataDir)), m_clock(std::move(clock))
{
    start();
}

void TestServer::stop()
{
    m_store.reset();
    m_server.reset();
}

void TestServer::start()
{
    const server::Server::Options options{
        .dataDir = m_dataDir, .clock = m_clock, .seed = Seed, .hashCost = server::HashCost::Minimal};
    m_server = std::make_unique<server::Server>(tables, options);
    m_store = std::make_unique<server::Store>(m_dataDir);
}

int TestServer::createPlayer(const std::string& identity, const Account& account, server::HashCost passwordCost)
{
    const std::string hash = server::hashPassword(Password, passwordCost);
    const int id = m_store->addAccount(server::AccountKind::AppStore, identity, hash);
    server::Player player = server::newPlayer(id, tables, m_clock());
    seed(player, account, tables);
    // Checked after the seeding, because the account's buildings can raise the limit.
    if (player.gold > server::mineOf(player, tables).goldLimit) {
        throw std::invalid_argument("the account's gold is above its capacity: give it a higher gold mine");
    }
    m_store->savePlayer(player);
    return id;
}

std::optional<int> TestServer::findPlayer(const std::string& identity)
{
    const auto account = m_store->findAccount(server::AccountKind::AppStore, identity);
    return account ? std::optional(account->id) : std::nullopt;
}

server::Player TestServer::player(int id)
{
    server::Player player = m_store->loadPlayer(id);
    // Only the returned copy is brought up to date; the saved player stays as it was.
    server::catchUp(player, tables, m_clock());
    return player;
}

void TestServer::editPlayer(int id, const std::function<void(server::Player&)>& edit)
{
    // Starts from the caught-up player, so saving also writes what time has brought.
    server::Player edited = player(id);
    edit(edited);
    m_store->savePlayer(edited);
}
