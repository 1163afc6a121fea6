// Logins whose password work is done between two turns at the store, as the HTTP layer does it, so that another
// request can come in between.
#include "proto/client_clientlogin_register_response.pb.h"
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/login_clientlogin_register_request.pb.h"
#include "proto/login_clientlogin_validate_request.pb.h"
#include "server/ServerTest.h"

using namespace server;

namespace {

class RacingLogins : public ServerTest {
protected:
    static std::string registration(const std::string& name, const std::string& password)
    {
        Loginclientloginregisterrequest request;
        request.set_userid(name);
        request.set_pwd(password);
        return framed(MessageId::RegisterRequest, request);
    }

    /// The password work that the request asks for next; fails if it was answered instead.
    PasswordTask needOf(const std::string& body, const PasswordResults& done)
    {
        auto outcome = m_server.attempt(body, done);
        EXPECT_TRUE(std::holds_alternative<PasswordTask>(outcome));
        return std::holds_alternative<PasswordTask>(outcome) ? std::get<PasswordTask>(outcome) : PasswordTask{};
    }

    template <class Reply>
    Reply answerOf(const std::string& body, const PasswordResults& done)
    {
        const auto outcome = m_server.attempt(body, done);
        Reply reply;
        const auto* answer = std::get_if<Server::Reply>(&outcome);
        EXPECT_TRUE(answer && answer->status == Status::Ok && reply.ParseFromString(answer->body.substr(4)));
        return reply;
    }

    HashMemory m_memory;

private:
    template <class Request>
    static std::string framed(int id, Request request)
    {
        return WireClient([](const std::string&) { return Server::Reply{}; }).frame(id, std::move(request));
    }
};

TEST_F(RacingLogins, OfTwoRegistrationsOfOneNewNameTheSecondToReturnFindsTheNameTaken)
{
    const std::string first = registration("ann", "first");
    const std::string second = registration("ann", "second");
    PasswordResults firstWork;
    PasswordResults secondWork;
    // Both find the name free and go away to hash their passwords.
    const PasswordTask firstNeed = needOf(first, firstWork);
    const PasswordTask secondNeed = needOf(second, secondWork);
    EXPECT_EQ(firstNeed.password, "first");
    EXPECT_FALSE(firstNeed.storedHash);
    firstWork.workOut(firstNeed, HashCost::Minimal, m_memory);
    secondWork.workOut(secondNeed, HashCost::Minimal, m_memory);

    const auto accepted = answerOf<Clientclientloginregisterresponse>(first, firstWork);
    EXPECT_EQ(accepted.state(), 0);
    const auto refused = answerOf<Clientclientloginregisterresponse>(second, secondWork);
    EXPECT_EQ(refused.state(), 1);
    EXPECT_FALSE(refused.has_qnid());

    Loginclientloginvalidaterequest request;
    request.set_channelid(2);
    request.set_userid("ann");
    request.set_pwd("first");
    EXPECT_EQ(stranger().ask<Clientclientloginvalidateresponse>(MessageId::ValidateRequest, request).qnid(),
              accepted.qnid());
    request.set_pwd("second");
    EXPECT_EQ(stranger().ask<Clientclientloginvalidateresponse>(MessageId::ValidateRequest, request).state(), 1);
}

TEST_F(RacingLogins, FirstLoginsOfOneStoreIdentityThatRaceMakeOneAccountAndCheckTheWinnersPassword)
{
    // The first two are alike, as when the game sends its login twice.
    const std::string logins[] = {storeLogin("4711", "session"), storeLogin("4711", "session"),
                                  storeLogin("4711", "guess")};
    PasswordResults work[std::size(logins)];
    for (std::size_t login = 0; login < std::size(logins); ++login) {
        work[login].workOut(needOf(logins[login], work[login]), HashCost::Minimal, m_memory);
    }
    // Asking for the work wrote nothing.
    EXPECT_FALSE(m_server.findPlayer("4711"));

    const auto first = answerOf<Clientclientloginvalidateresponse>(logins[0], work[0]);
    ASSERT_EQ(first.state(), 0);
    EXPECT_EQ(m_server.findPlayer("4711"), first.qnid());
    // The others come back to an account that now exists, and check their passwords against its hash.
    for (const std::size_t login : {1, 2}) {
        const PasswordTask check = needOf(logins[login], work[login]);
        ASSERT_TRUE(check.storedHash);
        work[login].workOut(check, HashCost::Minimal, m_memory);
    }
    const auto second = answerOf<Clientclientloginvalidateresponse>(logins[1], work[1]);
    EXPECT_EQ(second.state(), 0);
    EXPECT_EQ(second.qnid(), first.qnid());
    EXPECT_EQ(answerOf<Clientclientloginvalidateresponse>(logins[2], work[2]).state(), 1);
}

} // namespace
