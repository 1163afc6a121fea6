// Fuzzes the server's one function from a request body to a reply body. An input whose first byte is even is the body
// itself. One whose first byte is odd is the four bytes of a request id and then the message: the session header of a
// logged-in player goes between the two, so that the requests of the logic server reach their handlers. Every input
// finds the same player, freshly logged in.
//
// A plain build bakes the content first. Then, from the project's root:
//     cmake --preset fuzz && cmake --build --preset fuzz && cd build/fuzz
//     TMPDIR=/dev/shm bin/fuzz-ServerRequests -max_total_time=300 corpus/ServerRequests cases/ServerRequests
// The first folder gathers what the fuzzer learns, the second holds the kept cases. A crash is written to
// ./crash-*; once mended, it goes into the second folder. The server's database lies in TMPDIR, which is best a memory
// file system.
#include "FuzzEntries.h"

#include "app/MessageId.h"
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/login_clientlogin_validate_request.pb.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace {

constexpr int AppStoreChannel = 1;
constexpr const char* Identity = "fuzz-player";
/// Accounts that the inputs make pile up in the database; a fresh one starts after this many inputs.
constexpr int InputsPerDatabase = 20000;

std::string int32Bytes(std::int32_t value)
{
    std::string bytes;
    for (const int shift : {24, 16, 8, 0}) {
        bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> shift);
    }
    return bytes;
}

class ServerUnderFuzz {
public:
    ServerUnderFuzz() : m_server(m_folder.path(), [] { return TestServer::StartTime; })
    {
        m_playerId = m_server.createPlayer(Identity, {.levelsWon = 6, .gold = 5000, .diamonds = 500});
        m_player = m_server.player(m_playerId);
    }

    void handle(std::string_view input)
    {
        m_server.editPlayer(m_playerId, [this](server::Player& player) { player = m_player; });
        const Session session = logIn();
        if (input.empty() || input[0] % 2 == 0) {
            m_server.handle(input.empty() ? input : input.substr(1));
            return;
        }
        const std::string_view id = input.substr(1, 4);
        const auto check = static_cast<std::uint32_t>(server::Server::DefaultCheckMultiplier) +
                           static_cast<std::uint32_t>(session.token); // the first request of the session
        m_server.handle(std::string(id) + int32Bytes(m_playerId) + int32Bytes(static_cast<std::int32_t>(check)) +
                        int32Bytes(session.random) + std::string(input.substr(std::min<std::size_t>(5, input.size()))));
    }

private:
    struct Session {
        std::int32_t token = 0;
        std::int32_t random = 0;
    };

    Session logIn()
    {
        Loginclientloginvalidaterequest request;
        request.set_msgid(MessageId::ValidateRequest);
        request.set_channelid(AppStoreChannel);
        request.set_userid(Identity);
        request.set_pwd(TestServer::Password);
        const server::Server::Reply reply =
            m_server.handle(int32Bytes(MessageId::ValidateRequest) + request.SerializeAsString());
        Clientclientloginvalidateresponse session;
        if (reply.body.size() < 4 || !session.ParseFromString(reply.body.substr(4))) {
            throw std::runtime_error("the fuzzed player cannot log in");
        }
        return {session.token(), session.serverrandom()};
    }

    TempFolder m_folder;
    TestServer m_server;
    int m_playerId = 0;
    server::Player m_player;
};

} // namespace

void fuzz::serverRequest(Input body)
{
    static std::unique_ptr<ServerUnderFuzz> server;
    static int inputs = 0;
    if (inputs++ % InputsPerDatabase == 0) {
        server.reset();
        server = std::make_unique<ServerUnderFuzz>();
    }
    server->handle({reinterpret_cast<const char*>(body.data()), body.size()});
}

#ifdef VALE_FUZZER
VALE_FUZZ_TARGET(fuzz::serverRequest)
#endif
