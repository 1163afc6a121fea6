/*
 * Checks who may act for an account and which requests take effect, from logins and registrations
 * to forged headers, repeated bodies and malformed fields. Logins and registrations sent by the
 * fixture's helpers each come from a fresh stranger, so no session carries over between them. Gold
 * requests are only framed, which lets a test send the same bytes late or twice. Results are
 * judged by the answer's status or state, by the saved player and by the bytes in the data folder.
 */
#include "proto/client_clientlogin_register_response.pb.h"
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/logic_clientlogin_usedgold_request.pb.h"
#include "proto/login_clientlogin_register_request.pb.h"
#include "proto/login_clientlogin_validate_request.pb.h"
#include "server/ServerTest.h"

#include <fstream>

using namespace server;

namespace {

class ServerSession : public ServerTest {
protected:
    /// The kinds of field on the wire.
    static constexpr int WireVarint = 0;
    static constexpr int WireText = 2;

    // An empty name with `isGuest` set makes a new guest; the user id in the reply is then all
    // that is needed to come back to it. A state other than 0 means the login was refused.
    Clientclientloginvalidateresponse validate(const std::string& name, const std::string& password, bool isGuest)
    {
        Loginclientloginvalidaterequest request;
        request.set_channelid(2);
        request.set_userid(name);
        request.set_pwd(password);
        request.set_isuuid(isGuest);
        return stranger().ask<Clientclientloginvalidateresponse>(MessageId::ValidateRequest, request);
    }

    Clientclientloginregisterresponse registerAs(const std::string& name, const std::string& guest = "")
    {
        Loginclientloginregisterrequest request;
        request.set_userid(name);
        request.set_pwd("plainpassword");
        request.set_uuid(guest);
        return stranger().ask<Clientclientloginregisterresponse>(MessageId::RegisterRequest, request);
    }

    // Searches the raw bytes of each file directly in the data folder, so that files the database
    // keeps beside its main one are covered too.
    bool diskHolds(const std::string& text) const
    {
        return std::ranges::any_of(std::filesystem::directory_iterator(m_dataDir), [&](const auto& file) {
            std::ifstream stream(file.path(), std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(stream), {}).find(text) != std::string::npos;
        });
    }

    static std::string spendGold(WireClient& client, int gold)
    {
        Logicclientloginusedgoldrequest request;
        // The request carries a change, not a price: spending 100 goes out as -100.
        request.set_goldcount(-gold);
        return client.frame(MessageId::UsedGoldRequest, request);
    }
};

TEST_F(ServerSession, AStoreIdentityIsRegisteredAtItsFirstLogin)
{
    WireClient first = stranger();
    ASSERT_TRUE(first.logIn("4711", "session"));
    // The first login fixed the password, so a wrong guess is refused, and it must leave the
    // running session alone. Only the successful login further down ends that session: an account
    // has one at a time, and the older client is then answered Forbidden.
    WireClient second = stranger();
    EXPECT_FALSE(second.logIn("4711", "guess"));
    EXPECT_EQ(first.post(first.frameBare(MessageId::SessionLoginRequest)).status, Status::Ok);

    ASSERT_TRUE(second.logIn("4711", "session"));
    EXPECT_EQ(second.id, first.id);
    EXPECT_EQ(first.post(first.frameBare(MessageId::SessionLoginRequest)).status, Status::Forbidden);
}

TEST_F(ServerSession, ARegistrationTakesTheGuestOverAndNoSecretIsStored)
{
    const auto guest = validate("", "", true);
    EXPECT_EQ(guest.address(), TestServer::Address);
    EXPECT_EQ(validate(guest.userid(), "", true).qnid(), guest.qnid());
    EXPECT_EQ(validate("ann@example.org", "plainpassword", false).state(), 1);

    // The quote would end an SQL string if the name were pasted into a statement. It has to be
    // stored as it stands, which the search of the disk confirms.
    const std::string name = "ann'); DROP TABLE accounts; --";
    EXPECT_EQ(registerAs(name, guest.userid()).qnid(), guest.qnid());
    EXPECT_EQ(registerAs(name).state(), 1);
    EXPECT_EQ(validate(name, "plainpassword", false).qnid(), guest.qnid());
    EXPECT_EQ(validate(name, "wrong", false).state(), 1);
    // Registering keeps the guest's account number but ends the guest's way in: its old id no
    // longer logs in.
    EXPECT_EQ(validate(guest.userid(), "", true).state(), 1);

    EXPECT_TRUE(diskHolds(name));
    EXPECT_FALSE(diskHolds("plainpassword"));
    EXPECT_FALSE(diskHolds(guest.userid()));
}

TEST_F(ServerSession, AForgedHeaderChangesNothing)
{
    WireClient client = join({.gold = 1000});
    const WireClient other = join({.gold = 1000});
    // Each entry spoils one header value. The raised counter makes the next request carry 1001,
    // too far ahead of an account that has used none; a jump from 2 to 903 is accepted in the test
    // after this one.
    const std::function<void(WireClient&)> forgeries[] = {
        [&](WireClient& forger) { forger.id = other.id; },  [](WireClient& forger) { forger.id = 99; },
        [](WireClient& forger) { forger.token ^= 1; },      [](WireClient& forger) { forger.serverRandom ^= 1; },
        [](WireClient& forger) { forger.counter += 1000; },
    };
    for (const auto& forge : forgeries) {
        // Works on a copy, so each forgery starts from a valid session and the real client's
        // counter does not move.
        WireClient forger = client;
        forge(forger);
        EXPECT_EQ(forger.post(spendGold(forger, 100)).status, Status::Forbidden);
    }
    // Here the header is genuine and only the body names another player; `frame` leaves a user id
    // that is already set.
    Logicclientloginusedgoldrequest inAnothersName;
    inAnothersName.set_userid(other.id);
    inAnothersName.set_goldcount(-100);
    EXPECT_EQ(client.post(client.frame(MessageId::UsedGoldRequest, inAnothersName)).status, Status::Forbidden);

    EXPECT_EQ(saved(client).gold, 1000);
    EXPECT_EQ(saved(other).gold, 1000);
}

TEST_F(ServerSession, LostAndResentRequestsAreAppliedOnce)
{
    WireClient client = join({.gold = 1000});
    // Framed first but sent last: this body carries counter 1 and `resent` carries 2. The later
    // spend of 100 gold carries 903.
    const std::string delayed = spendGold(client, 1);
    const std::string resent = spendGold(client, 10);
    const std::string firstAnswer = client.post(resent).body;
    client.counter += 900;
    EXPECT_EQ(client.post(spendGold(client, 100)).status, Status::Ok);
    restartServer();

    // The answer has to survive the restart, since a repeated request is answered from what was
    // kept and not applied again.
    EXPECT_EQ(client.post(resent).body, firstAnswer);
    // Never seen before, so it is still applied although 903 has been used; its repeat changes
    // nothing.
    EXPECT_EQ(client.post(delayed).status, Status::Ok);
    EXPECT_EQ(client.post(delayed).status, Status::Ok);
    // Takes the counter back to 902, so the next frame reuses 903 with a different body.
    --client.counter;
    EXPECT_EQ(client.post(spendGold(client, 500)).status, Status::Forbidden) << "a used counter on a new request";

    // Once a reply has been dropped, its request must not count as new.
    client.counter += 500;
    EXPECT_EQ(client.post(spendGold(client, 0)).status, Status::Ok);
    EXPECT_EQ(client.post(resent).status, Status::Forbidden);
    // 1000 less 10, 100 and 1, each taken once; the refused 500 and the repeats leave no trace.
    EXPECT_EQ(saved(client).gold, 889);
}

TEST_F(ServerSession, AbsurdFiguresAndGarbledListsGainNothing)
{
    WireClient client = join({.gold = 1000, .diamonds = 0, .stamina = 0});
    // Fields 3 to 7 all take one figure or one text: every field of a request that lies there is covered.
    const auto text = [](std::string_view bytes) { return static_cast<char>(bytes.size()) + std::string(bytes); };
    // The zero is built with a count because the literal "\0" would give an empty string and leave
    // the field without its value. A text's length fits one byte, as each is far shorter than 128.
    const std::pair<int, std::string> values[] = {
        {WireVarint, std::string(1, '\0')},
        {WireVarint, "\xff\xff\xff\xff\x07"},
        {WireVarint, "\x80\x80\x80\x80\x08"},
        {WireVarint, "\xff\xff\xff\xff\x0f"},
        {WireText, text("&&,")},
        {WireText, text("1,2,3&x")},
        {WireText, text("-1:-1&")},
        {WireText, text("99999999999,1001&")},
        {WireText, text("\xff\xfe\x01")},
    };
    const int ids[] = {20103, 20104, 20201, 20602, 20806, 20901, 21101, 21102, 21104, 21105, 21106, 21107, 21108,
                       21109, 21202, 21203, 21401, 21402, 21409, 21803, 21902, 22002, 22202, 22203, 22204, 22205};
    for (const int id : ids) {
        for (const auto& [wireType, bytes] : values) {
            // A new frame for each value takes a new counter, so no body is mistaken for a repeat.
            std::string body = client.frameBare(id);
            for (int field = 3; field <= 7; ++field) {
                // The tag is the field number shifted by three bits plus the wire type: 24 for a
                // varint in field 3, 58 for a text in field 7. All stay below 128 and so fit one
                // byte. A field whose type does not match is skipped by protobuf as unknown.
                body += static_cast<char>(field << 3 | wireType) + bytes;
            }
            // A refusal is as good as an acceptance here; what counts is that no input makes the
            // server fail.
            EXPECT_NE(client.post(body).status, Status::Failed) << id;
        }
    }
    const Player player = saved(client);
    EXPECT_EQ(player.gold, 0) << "the correction lowers it, but not below 0";
    EXPECT_EQ(player.diamonds, 0);
    // The test's clock stands still, so no stamina can have come back by waiting.
    EXPECT_EQ(player.stamina.points, 0);
    EXPECT_EQ(player.icon, 1);
    EXPECT_TRUE(player.defence.towers.empty());
}

TEST_F(ServerSession, ADatabaseOfANewerServerIsLeftAlone)
{
    // The server has to let go of the database before the test changes it. The temporary
    // `Database` closes at the end of its statement, before the restart, which calls `stop` a
    // second time.
    m_server.stop();
    Database(m_dataDir / "server.db").execute("PRAGMA user_version = 2");
    EXPECT_THROW(restartServer(), std::runtime_error);
}

} // namespace
