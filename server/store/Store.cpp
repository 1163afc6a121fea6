/*
 * Keeps accounts, players, sessions and replies in one SQLite database. A player's row holds the
 * full state as JSON, plus columns that repeat the parts used for searching; savePlayer writes
 * both from the same object, so they agree. The constructor creates the tables or checks their
 * version. The other methods open no transaction of their own, so a caller that needs several
 * changes to succeed or fail together must hold one from `begin()`.
 */
#include "server/store/Store.h"

#include "server/Ids.h"
#include "server/store/PlayerJson.h"

namespace server {
namespace {

// Must not be 0, since that is what SQLite reports for a database whose version was never set.
constexpr int SchemaVersion = 1;

// The columns of `players` before `state` repeat what the searches need of it.
constexpr const char* Schema[] = {
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY, kind INTEGER NOT NULL, name BLOB NOT NULL,"
    " password_hash BLOB NOT NULL, UNIQUE (kind, name))",
    "CREATE TABLE players (id INTEGER PRIMARY KEY, name BLOB NOT NULL, honour INTEGER NOT NULL,"
    " hero_level INTEGER NOT NULL, castle_level INTEGER NOT NULL, shield_end INTEGER NOT NULL,"
    " is_new INTEGER NOT NULL, state BLOB NOT NULL)",
    "CREATE INDEX players_by_honour ON players (honour DESC)",
    "CREATE INDEX players_by_castle ON players (castle_level, is_new, shield_end)",
    "CREATE TABLE sessions (player INTEGER PRIMARY KEY, token INTEGER NOT NULL, random INTEGER NOT NULL,"
    " counter INTEGER NOT NULL)",
    "CREATE TABLE replies (player INTEGER, counter INTEGER, request_digest BLOB NOT NULL, body BLOB NOT NULL,"
    " PRIMARY KEY (player, counter)) WITHOUT ROWID",
};

int schemaVersionOf(Database& database)
{
    auto row = database.query("PRAGMA user_version");
    row.step();
    return row.number(0);
}

} // namespace

Store::Store(const std::filesystem::path& dataDir) : m_database(dataDir / "server.db")
{
    // Begins before the version is read. If two servers start on a new directory, the second waits
    // here, then finds version 1 and doesn't create the tables again.
    Transaction transaction = begin();
    const int version = schemaVersionOf(m_database);
    if (version == 0) {
        // One text per statement, because `execute` runs just the first statement of a text.
        for (const char* statement : Schema) {
            m_database.execute(statement);
        }
        // A pragma takes no parameters; the version is our own constant.
        m_database.execute(("PRAGMA user_version = " + std::to_string(SchemaVersion)).c_str());
    } else if (version != SchemaVersion) {
        throw std::runtime_error("the database in " + dataDir.string() + " was written by a newer server");
    }
    // The tables and the version number appear together. If anything fails before this, the file
    // still reads as version 0 and the next start creates everything.
    transaction.commit();
}

std::optional<Account> Store::findAccount(AccountKind kind, std::string_view name)
{
    // UNIQUE (kind, name) allows one row at most. Names are stored and compared as bytes, so "Ann"
    // and "ann" are different accounts.
    auto row = m_database.query("SELECT id, password_hash FROM accounts WHERE kind = ? AND name = ?",
                                static_cast<int>(kind), name);
    return row.step() ? std::optional(Account{row.number(0), row.bytes(1)}) : std::nullopt;
}

int Store::addAccount(AccountKind kind, std::string_view name, std::string_view passwordHash)
{
    // The id is left out so that SQLite assigns it. It is the table's rowid, which is why
    // lastInsertedId can return it. A name already taken within its kind throws.
    m_database.execute("INSERT INTO accounts (kind, name, password_hash) VALUES (?, ?, ?)", static_cast<int>(kind),
                       name, passwordHash);
    return m_database.lastInsertedId();
}

void Store::registerGuest(int id, std::string_view name, std::string_view passwordHash)
{
    // The id stays the same, so the guest's player and session remain attached. A taken name
    // throws, but an id without an account changes nothing and raises no error.
    m_database.execute("UPDATE accounts SET kind = ?, name = ?, password_hash = ? WHERE id = ?",
                       static_cast<int>(AccountKind::Registered), name, passwordHash, id);
}

Player Store::loadPlayer(int id)
{
    auto row = m_database.query("SELECT state FROM players WHERE id = ?", id);
    if (!row.step()) {
        throw std::runtime_error("player " + std::to_string(id) + " is missing");
    }
    Player player = playerFromJson(row.bytes(0));
    player.id = id;
    return player;
}

void Store::savePlayer(const Player& player)
{
    // The values follow the column order of the table, so a new column needs its value at the same
    // place here. REPLACE drops any existing row with this id and inserts a whole new one.
    m_database.execute("INSERT OR REPLACE INTO players VALUES (?, ?, ?, ?, ?, ?, ?, ?)", player.id, player.name,
                       player.honour, player.mainHeroLevel(), player.levelOf(BuildingId::Castle),
                       player.arena.shieldEnd, player.isNew(), toJson(player));
}

std::vector<int> Store::rivalsOf(const Player& player, Millis now)
{
    // The numbered parameters let the castle level be used twice: at level 5 the range is 4 to 6.
    // A shield that ends exactly at `now` no longer protects.
    auto rows = m_database.query("SELECT id FROM players WHERE castle_level BETWEEN ?1 - 1 AND ?1 + 1 AND is_new = 0"
                                 " AND shield_end <= ?2 AND id != ?3 ORDER BY id",
                                 player.levelOf(BuildingId::Castle), now, player.id);
    std::vector<int> ids;
    while (rows.step()) {
        ids.push_back(rows.number(0));
    }
    return ids;
}

std::vector<Standing> Store::bestPlayers(int count)
{
    auto rows =
        m_database.query("SELECT id, name, honour, hero_level FROM players ORDER BY honour DESC, id LIMIT ?", count);
    std::vector<Standing> standings;
    while (rows.step()) {
        standings.push_back({rows.number(0), rows.bytes(1), rows.number(2), rows.number(3)});
    }
    return standings;
}

std::optional<Session> Store::findSession(int player)
{
    auto row = m_database.query("SELECT token, random, counter FROM sessions WHERE player = ?", player);
    return row.step() ? std::optional(Session{row.number(0), row.number(1), row.number(2)}) : std::nullopt;
}

void Store::startSession(int player, const Session& session)
{
    m_database.execute("INSERT OR REPLACE INTO sessions VALUES (?, ?, ?, ?)", player, session.token, session.random,
                       session.counter);
    // Replies are keyed by player and counter. Left in place, one from the old session could be
    // found for the same counter in the new one, or make addReply fail.
    m_database.execute("DELETE FROM replies WHERE player = ?", player);
}

std::optional<StoredReply> Store::findReply(int player, int counter)
{
    auto row =
        m_database.query("SELECT request_digest, body FROM replies WHERE player = ? AND counter = ?", player, counter);
    return row.step() ? std::optional(StoredReply{row.bytes(0), row.bytes(1)}) : std::nullopt;
}

void Store::addReply(int player, int counter, const StoredReply& reply, int oldestKept)
{
    // A plain INSERT, so a second reply to the same counter throws instead of replacing the first.
    m_database.execute("INSERT INTO replies VALUES (?, ?, ?, ?)", player, counter, reply.requestDigest, reply.body);
    // With `oldestKept` at 5, the replies to counters up to 4 go and 5 stays.
    m_database.execute("DELETE FROM replies WHERE player = ? AND counter < ?", player, oldestKept);
    // `max` keeps the counter from going back: if 12 is stored, a reply to 10 leaves it at 12.
    m_database.execute("UPDATE sessions SET counter = max(counter, ?) WHERE player = ?", counter, player);
}

} // namespace server
