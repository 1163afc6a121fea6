// The requests that come before a session: version check, login and registration.
#include "proto/client_clientlogin_register_response.pb.h"
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/client_gameversion_check_response.pb.h"
#include "proto/login_clientlogin_register_request.pb.h"
#include "proto/login_clientlogin_validate_request.pb.h"
#include "proto/login_gameversion_check_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/services/Services.h"

namespace server {
namespace {

// Answers the requests that a client can send before it has a session. Login and registration
// first settle on an account id and then both go through openSession, which loads and saves that
// player, starts the session and fills the reply. An account is looked up by its kind together
// with its name, and a guest's name is the digest of its identity. A request that is turned down
// gets a state in its reply and opens no session.
constexpr int AppStoreChannel = 1;
constexpr std::size_t MaxNameBytes = 256;
constexpr std::size_t MaxPasswordBytes = 1024;

namespace LoginState {
enum : int { Accepted = 0, Refused = 1 };
}
namespace RegistrationState {
// A registration that succeeds is reported by openSession as LoginState::Accepted, which is 0, so
// the failures here start at 1.
enum : int { NameTaken = 1, Invalid = 2 };
}

// Both limits count bytes, not characters: a name of 256 bytes passes and one of 257 does not.
// Callers check this before any lookup or hashing.
bool areCredentials(const std::string& name, const std::string& password)
{
    return !name.empty() && name.size() <= MaxNameBytes && !password.empty() && password.size() <= MaxPasswordBytes;
}

int createAccount(LoginContext& context, AccountKind kind, std::string_view name, std::string_view passwordHash)
{
    // The account comes first because the new player is stored under the id that it yields.
    const int id = context.store.addAccount(kind, name, passwordHash);
    context.store.savePlayer(newPlayer(id, context.tables, context.now));
    return id;
}

/// A guest's identity is also its password, so only its digest is kept.
std::optional<int> findGuest(LoginContext& context, std::string_view identity)
{
    const auto account = context.store.findAccount(AccountKind::Guest, digest(identity));
    return account ? std::optional(account->id) : std::nullopt;
}

// The channel decides the kind of account. An unknown App Store name gets an account on the spot
// with the password just sent, while an unknown registered name is refused. A wrong password for
// an existing account returns at once and so never reaches the creation below.
std::optional<int> checkPassword(LoginContext& context, const Loginclientloginvalidaterequest& request)
{
    if (!areCredentials(request.userid(), request.pwd())) {
        return std::nullopt;
    }
    const auto kind = request.channelid() == AppStoreChannel ? AccountKind::AppStore : AccountKind::Registered;
    if (const auto account = context.store.findAccount(kind, request.userid())) {
        return context.passwords.matches(request.pwd(), account->passwordHash) ? std::optional(account->id)
                                                                               : std::nullopt;
    }
    if (kind == AccountKind::AppStore) {
        return createAccount(context, kind, request.userid(), context.passwords.hash(request.pwd()));
    }
    return std::nullopt;
}

template <class Reply>
void openSession(LoginContext& context, int id, Reply& reply)
{
    // The restocked player is saved before the session starts.
    Player player = context.store.loadPlayer(id);
    restockCoinStore(player, context.now);
    context.store.savePlayer(player);

    const Session session{.token = secretNumber(), .random = secretNumber()};
    context.store.startSession(id, session);
    reply.set_state(LoginState::Accepted);
    reply.set_qnid(id);
    reply.set_address(context.address);
    reply.set_serverid(ServerId);
    reply.set_token(session.token);
    reply.set_serverrandom(session.random);
}

Clientgameversioncheckresponse checkVersion(LoginContext&, const Logingameversioncheckrequest&)
{
    Clientgameversioncheckresponse reply;
    reply.set_isupdate(false);
    return reply;
}

Clientclientloginvalidateresponse logIn(LoginContext& context, const Loginclientloginvalidaterequest& request)
{
    std::string identity = request.userid();
    std::optional<int> id;
    if (!request.isuuid()) {
        id = checkPassword(context, request);
    } else if (identity.empty()) {
        // The reply must carry this identity back: the store gets only its digest, so the client
        // could not learn it later. A guest identity that is sent but unknown is refused, not
        // created.
        identity = secretIdentity();
        id = createAccount(context, AccountKind::Guest, digest(identity), "");
    } else {
        id = findGuest(context, identity);
    }

    Clientclientloginvalidateresponse reply;
    if (id) {
        openSession(context, *id, reply);
        reply.set_userid(identity);
    } else {
        reply.set_state(LoginState::Refused);
    }
    return reply;
}

Clientclientloginregisterresponse registerAccount(LoginContext& context, const Loginclientloginregisterrequest& request)
{
    Clientclientloginregisterresponse reply;
    const std::string& name = request.userid();
    if (!areCredentials(name, request.pwd())) {
        reply.set_state(RegistrationState::Invalid);
        return reply;
    }
    if (context.store.findAccount(AccountKind::Registered, name)) {
        reply.set_state(RegistrationState::NameTaken);
        return reply;
    }
    const std::string hash = context.passwords.hash(request.pwd());
    // A known guest keeps its id and with it the stored player, so its progress carries over to
    // the named account. Otherwise a new player is made.
    if (const auto guest = findGuest(context, request.uuid())) {
        context.store.registerGuest(*guest, name, hash);
        openSession(context, *guest, reply);
    } else {
        openSession(context, createAccount(context, AccountKind::Registered, name, hash), reply);
    }
    return reply;
}

} // namespace

void addAccountRoutes(Routes& routes)
{
    routes.add(51501, 11501, checkVersion);
    routes.add(50101, 10101, logIn);
    routes.add(50103, 10105, registerAccount);
}

} // namespace server
