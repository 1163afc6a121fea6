/*
 * Builds the bodies that tests send and keeps the session values one client needs for them. A
 * login has to come first: it stores the id, token and server random that the headers of logic
 * requests carry, and sets the counter back to 0. Clients made by the fixture hand their bodies
 * straight to the server's `handle`, with no HTTP between, while `storeLogin` only yields bytes
 * for tests that send them over a connection.
 */
#include "server/ServerTest.h"
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/logic_clientlogin_login_request.pb.h"
#include "proto/logic_heart_use_request.pb.h"
#include "proto/logic_stage_victory_request.pb.h"
#include "proto/login_clientlogin_validate_request.pb.h"

namespace {

// The most significant byte comes first: 258 becomes 0, 0, 1, 2.
std::string bigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

} // namespace

bool WireClient::logIn(const std::string& identity, const std::string& password)
{
    Loginclientloginvalidaterequest request;
    request.set_channelid(1);
    request.set_userid(identity);
    request.set_pwd(password);
    const auto reply = ask<Clientclientloginvalidateresponse>(MessageId::ValidateRequest, request);
    if (reply.state() != 0) {
        return false;
    }
    id = reply.qnid();
    token = reply.token();
    serverRandom = reply.serverrandom();
    counter = 0;
    return true;
}

std::string WireClient::frameBare(int requestId)
{
    return frame<Logicclientloginloginrequest>(requestId);
}

std::string WireClient::header(int requestId)
{
    if (!MessageId::isLogicRequest(requestId)) {
        return bigEndian(requestId);
    }
    // The counter rises before use, so the first logic request after a login carries 1. It rises
    // for each body built, sent or not, and the sum wraps at 32 bits. The header is then 16 bytes
    // long, against 4 for other requests.
    const std::uint32_t checkValue = ++counter * server::Server::DefaultCheckMultiplier + token;
    return bigEndian(requestId) + bigEndian(id) + bigEndian(checkValue) + bigEndian(serverRandom);
}

void WireClient::parse(const server::Server::Reply& answer, google::protobuf::MessageLite& reply)
{
    ASSERT_EQ(answer.status, server::Status::Ok);
    // Four bytes precede the message in an answer. A failed assertion leaves only this function,
    // so `ask` then returns the reply unfilled.
    ASSERT_TRUE(reply.ParseFromString(answer.body.substr(4)));
}

void ServerTest::restartServer()
{
    m_server.stop();
    m_server.start();
}

WireClient ServerTest::stranger()
{
    return WireClient([this](const std::string& body) { return m_server.handle(body); });
}

WireClient ServerTest::join(const Account& account)
{
    // The count makes each identity new within one test.
    const std::string identity = "player" + std::to_string(++m_accounts);
    m_server.createPlayer(identity, account);
    WireClient client = stranger();
    EXPECT_TRUE(client.logIn(identity));
    return client;
}

std::string storeLogin(const std::string& identity, const std::string& password)
{
    Loginclientloginvalidaterequest request;
    request.set_channelid(1);
    request.set_userid(identity);
    request.set_pwd(password);
    // Only `frame` is used, so the transport is never called.
    return WireClient([](const std::string&) { return server::Server::Reply{}; })
        .frame(MessageId::ValidateRequest, request);
}

std::string spendOn(WireClient& client, int level, bool isSweep)
{
    Logicheartuserequest request;
    request.set_stageid(level);
    request.set_iswipe(isSweep);
    return client.frame(MessageId::UseStaminaRequest, request);
}

std::string reportOf(WireClient& client, int level, int lives, bool isSweep)
{
    Logicstagevictoryrequest request;
    // A defeat is reported with stage 0, not with the level that was lost.
    request.set_stage(lives > 0 ? level : 0);
    request.set_life(lives);
    request.set_isvectory(lives > 0);
    request.set_iswipe(isSweep);
    request.set_monsterkill("1:4&10:2&");
    return client.frame(MessageId::VictoryRequest, request);
}
