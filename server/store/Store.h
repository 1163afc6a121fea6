// What the server keeps on disk: accounts, players, sessions and the replies it has given. All its SQL is here.
#pragma once

#include "server/Player.h"
#include "server/store/Database.h"

namespace server {

/// Each kind of account has names of its own.
enum class AccountKind { Guest = 0, Registered = 1, AppStore = 2 };

struct Account {
    int id = 0;
    std::string passwordHash;
};

struct Session {
    std::int32_t token = 0;
    std::int32_t random = 0;
    /// The highest request counter that was accepted.
    int counter = 0;
};

struct StoredReply {
    std::string requestDigest;
    std::string body;
};

struct Standing {
    int id = 0;
    std::string name;
    int honour = 0;
    int level = 0;
};

class Store {
public:
    explicit Store(const std::filesystem::path& dataDir);

    Transaction begin() { return Transaction(m_database); }

    std::optional<Account> findAccount(AccountKind kind, std::string_view name);
    /// Gives the id that the account's player will have.
    int addAccount(AccountKind kind, std::string_view name, std::string_view passwordHash);
    void registerGuest(int id, std::string_view name, std::string_view passwordHash);

    Player loadPlayer(int id);
    void savePlayer(const Player& player);
    /// Other players past their first level, without a shield, whose castle is within a level of this player's.
    std::vector<int> rivalsOf(const Player& player, Millis now);
    std::vector<Standing> bestPlayers(int count);

    std::optional<Session> findSession(int player);
    /// Replaces the player's session and forgets its replies.
    void startSession(int player, const Session& session);
    std::optional<StoredReply> findReply(int player, int counter);
    /// Also advances the session's counter, and drops the replies to counters below `oldestKept`.
    void addReply(int player, int counter, const StoredReply& reply, int oldestKept);

private:
    Database m_database;
};

} // namespace server
