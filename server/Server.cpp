/*
 * Turns one request body into a status and reply inside a single store transaction. The leading
 * number of the body picks a handler from the login or logic routes. Login handlers take the rest
 * of the body as it is, while a logic request must first match a stored session and a counter near
 * the last one. Both public entries go through answer and differ only in where password results
 * come from. A handler that throws skips the commit.
 */
#include "server/Server.h"

#include "server/Economy.h"
#include "server/Routes.h"
#include "server/services/Services.h"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace server {
namespace {

/// How far a request counter may lie from the highest one seen: requests get lost, and resent ones arrive late.
constexpr int CounterWindow = 1000;

// Reads four bytes, highest first, and moves the caller's view past them, so the order of calls is
// the order of the fields. Bytes 00 00 01 02 give 258. A shorter body is rejected.
std::int32_t takeInt32(std::string_view& bytes)
{
    rejectUnless(bytes.size() >= sizeof(std::int32_t));
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, sizeof value)) {
        // Without the cast, a byte such as 0xff could be widened as -1 and set all the higher
        // bits.
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    bytes.remove_prefix(sizeof value);
    return static_cast<std::int32_t>(value);
}

} // namespace

Millis Server::systemTime()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Server::Server(const Tables& tables, Options options)
    : m_tables(tables), m_options(std::move(options)), m_store(m_options.dataDir), m_random(m_options.seed),
      m_routes(std::make_unique<Routes>())
{
    startSecrets();
    for (const auto addRoutes : {addAccountRoutes, addProfileRoutes, addSignInRoutes, addStaminaRoutes, addStageRoutes,
                                 addTaskRoutes, addMineRoutes, addBuildingRoutes, addCollectionRoutes, addShopRoutes,
                                 addMailRoutes, addMatchRoutes, addAttackRoutes, addDefenceRoutes, addRankingRoutes}) {
        addRoutes(*m_routes);
    }
}

Server::~Server() = default;

Server::Reply Server::handle(std::string_view body, const std::string& address)
{
    return answer(body, address, Passwords(m_options.hashCost));
}

std::variant<Server::Reply, PasswordTask> Server::attempt(std::string_view body, const std::string& address,
                                                          const PasswordResults& passwords)
{
    try {
        return answer(body, address, Passwords(m_options.hashCost, passwords));
    } catch (PasswordsNeeded& needed) {
        // Reached only because PasswordsNeeded gets past both handlers in answer; it must not
        // derive from Rejection or std::exception, or it would end there as a failed request.
        return std::move(needed.task);
    }
}

Server::Reply Server::answer(std::string_view body, const std::string& address, const Passwords& passwords)
{
    try {
        rejectUnless(body.size() <= MaxRequestBytes, Status::TooLarge);
        const int id = takeInt32(body);
        const bool isLogin = m_routes->login.contains(id);
        rejectUnless(isLogin || m_routes->logic.contains(id), Status::NotFound);

        Transaction transaction = m_store.begin();
        std::string reply = isLogin ? answerLogin(id, body, address, passwords) : answerLogic(id, body);
        transaction.commit();
        return {Status::Ok, std::move(reply)};
    } catch (const Rejection& rejection) {
        return {rejection.status};
    } catch (const std::exception& error) {
        std::cerr << "server: a request failed: " << error.what() << '\n';
        return {Status::Failed};
    }
}

std::string Server::answerLogin(int id, std::string_view payload, const std::string& address,
                                const Passwords& passwords)
{
    LoginContext context{m_tables, m_store, m_options.clock(), address, passwords};
    return m_routes->login.at(id)(context, payload);
}

std::string Server::answerLogic(int id, std::string_view body)
{
    const int playerId = takeInt32(body);
    const std::int32_t checkValue = takeInt32(body);
    const std::int32_t serverRandom = takeInt32(body);
    const auto session = m_store.findSession(playerId);
    const auto counter = session && session->random == serverRandom ? counterFor(checkValue, *session) : std::nullopt;
    // An unknown player, a wrong random number and a counter outside the window all get the same
    // answer.
    if (!counter) {
        throw Rejection{Status::Forbidden};
    }

    // By now body has lost its header numbers, so the digest covers the id and the payload. A
    // counter that comes back with another request is refused instead of getting a reply that was
    // not meant for it.
    const std::string requestDigest = digest(std::to_string(id).append(body));
    if (auto stored = m_store.findReply(playerId, *counter)) {
        rejectUnless(stored->requestDigest == requestDigest, Status::Forbidden);
        return std::move(stored->body);
    }

    Player player = m_store.loadPlayer(playerId);
    Context context{m_tables, m_store, m_options.clock(), m_random, player};
    catchUp(player, m_tables, context.now);
    // If the handler throws, neither the player nor a reply is kept, so the client may send the
    // same counter again.
    std::string reply = m_routes->logic.at(id)(context, body);
    m_store.savePlayer(player);
    m_store.addReply(playerId, *counter, {requestDigest, reply}, *counter - CounterWindow);
    return reply;
}

// Solves checkValue = counter * multiplier + token, modulo 2^32, by trying each counter in the
// window. With multiplier 48271, token 100 and check value 96642, the product is 96542, which is
// counter 2. Counters start at 1, so a session at 0 accepts 1 to 1000. The arithmetic is unsigned
// because it is meant to wrap.
std::optional<int> Server::counterFor(std::int32_t checkValue, const Session& session) const
{
    const auto multiplier = static_cast<std::uint32_t>(m_options.checkMultiplier);
    const std::uint32_t product = static_cast<std::uint32_t>(checkValue) - static_cast<std::uint32_t>(session.token);
    const int last = session.counter + CounterWindow;
    for (int counter = std::max(1, session.counter - CounterWindow); counter <= last; ++counter) {
        if (static_cast<std::uint32_t>(counter) * multiplier == product) {
            return counter;
        }
    }
    return std::nullopt;
}

} // namespace server
