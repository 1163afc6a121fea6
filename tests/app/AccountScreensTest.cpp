/*
 * Drives the login and registration popups through their widgets, as a player would. One test
 * feeds in bad input and expects a message without any request to the server; the other follows
 * one player through three starts, from guest to registered account to a login with the password.
 * What the starts share is what was stored, so the settings and the secret store are checked
 * between them.
 */
#include "app/SettingsKey.h"
#include "app/UserInfo.h"
#include "support/GameTest.h"

namespace {

class AccountScreens : public GameTest {
protected:
    // The channel must be set before the launch, as it decides that the login popup opens.
    void openLogin()
    {
        UserInfo::getInstance()->m_channelId = 2;
        launch();
        runUntil([] { return popupIsOpen(PopupTag::Login); });
        runFor(0.3f);
    }

    // The field is emptied first, so that nothing of an earlier case or a remembered account is
    // left in front of the typed text.
    void fill(const char* field, const char* text)
    {
        widget<engine::TextField>(field).setText("");
        type(field, text);
    }

    void fillRegistration(const char* account, const char* password, const char* repetition)
    {
        fill("TextField_username", account);
        fill("TextField_password", password);
        fill("TextField_password1", repetition);
    }

    /// Closes the message that is open, and gives its id.
    int dismissMessage()
    {
        awaitReplies();
        // The id has to be read before the tap, which closes the message.
        const int id = openMessage();
        tap("Button_comfirm");
        return id;
    }

    // A player who has won no level goes from the login to the loading scene and not home.
    void awaitFirstLevel()
    {
        runUntil([] { return runningSceneIs(SceneTag::Loading); });
    }
};

TEST_F(AccountScreens, BadInputIsRefusedOnTheDevice)
{
    struct Case {
        const char* account;
        const char* password;
        const char* repetition;
        int message;
    };
    openLogin();
    saveScreen("login");
    tap("Button_login");
    EXPECT_EQ(dismissMessage(), ConfirmId::AccountEmpty);

    tap("Button_zhuce");
    runFor(0.3f);
    // The cases follow the order of the checks: empty fields, then differing passwords, then the
    // format. "nobody" is malformed too, yet the differing passwords are reported first. The phone
    // number has its 11 digits but starts with 2, and the last password has 17 characters, one
    // over the limit; both give the same message.
    for (const auto& [account, password, repetition, message] : {
             Case{"a@b.c", "", "", ConfirmId::PasswordEmpty},
             Case{"a@b.c", "secret1", "", ConfirmId::RepeatedPasswordEmpty},
             Case{"nobody", "x", "y", ConfirmId::PasswordsDiffer},
             Case{"23800000000", "secret1", "secret1", ConfirmId::AccountMalformed},
             Case{"a@b.c", "abcdefghijklmnopq", "abcdefghijklmnopq", ConfirmId::AccountMalformed},
         }) {
        fillRegistration(account, password, repetition);
        tap("Button_confirm");
        EXPECT_EQ(dismissMessage(), message) << account << ' ' << password;
    }
    EXPECT_TRUE(widget<engine::TextField>("TextField_password").isMasked());
    EXPECT_TRUE(widget<engine::TextField>("TextField_password1").isMasked());
    EXPECT_FALSE(widget<engine::TextField>("TextField_username").isMasked());
    saveScreen("register");

    tap("Button_cancel");
    EXPECT_FALSE(popupIsOpen(PopupTag::Register));
    // The version check of the launch is the only message sent, so no refused input has reached
    // the server.
    EXPECT_THAT(m_network.sentIds(), testing::ElementsAre(MessageId::VersionCheckRequest));
}

TEST_F(AccountScreens, AGuestRegistersAndLaterSignsInAsTheSamePlayer)
{
    // The singletons of this start end with the child process, so the next one has to find the
    // player in what was stored.
    playInChildProcess([&] {
        openLogin();
        tap("Button_login1");
        awaitFirstLevel();
        // The odd amount serves as a mark by which the same player is recognised at the end.
        editServerPlayer([](server::Player& player) { player.diamonds = 4321; });
    });
    EXPECT_NE(engine::settings().getString(SettingsKey::GuestIdentity), "");

    playInChildProcess([&] {
        openLogin();
        tap("Button_zhuce");
        runFor(0.3f);
        fillRegistration("ada@vale.example", "secret1", "secret1");
        tap("Button_confirm");
        // The registration hands its password over to the login popup, which then logs in without
        // another tap.
        EXPECT_EQ(textOf("TextField_password"), "secret1");
        awaitFirstLevel();
    });
    // The guest identity is gone once the account has taken over its player.
    EXPECT_EQ(engine::settings().getString(SettingsKey::GuestIdentity), "");

    openLogin();
    EXPECT_EQ(textOf("TextField_username"), "ada@vale.example");
    // With an account remembered, playing as a guest is no longer offered.
    EXPECT_FALSE(isShown("Button_login1"));
    fill("TextField_password", "wrong12");
    saveScreen("login_remembered");
    tap("Button_login");
    EXPECT_EQ(dismissMessage(), ConfirmId::LoginRefused);
    // A password is kept only after the server has accepted it; the refused one must leave no
    // trace.
    EXPECT_EQ(engine::secrets().get(SettingsKey::Password), "");

    fill("TextField_password", "secret1");
    tap("Button_login");
    awaitFirstLevel();
    EXPECT_EQ(UserInfo::getInstance()->m_diamond, 4321);
    EXPECT_EQ(engine::secrets().get(SettingsKey::Password), "secret1");
}

} // namespace
