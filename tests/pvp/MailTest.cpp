/*
 * Tests the mailbox from the list that the server sends to the rows and letters that the popup
 * shows. addReport and addNotice fill one reply, serveList puts it in place of the next mail list,
 * and the login after that fetches it, so the order is entries, serveList, login. Some tests put
 * letters into the server's player or straight into MailSystem instead, where the claim of a
 * reward is what matters.
 */
#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "app/MessageId.h"
#include "app/PopupTag.h"
#include "app/UserInfo.h"
#include "proto/client_notice_getnotice_response.pb.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using Slots = std::array<int, MailSlotCount>;
using Texts = std::vector<std::string>;

class Mailbox : public GameTest {
protected:
    static MailSystem& mail() { return *MailSystem::getInstance(); }

    // The server gives the age in milliseconds, hence the factor of 1000. Results 1 and 4 cost 12
    // medals and the others bring 5. The %d in the name has to reach the screen unchanged, which
    // it would not if the name were used as a format.
    void addReport(int result, const char* units, std::int64_t secondsAgo = 0)
    {
        fightNotice* report = m_list.add_fightnotices();
        report->set_attacker("Rival %d");
        report->set_result(result);
        report->set_monster(units);
        report->set_spacetime(secondsAgo * 1000);
        report->set_gold(200);
        report->set_medal(result == 1 || result == 4 ? -12 : 5);
    }

    // Returns the entry inside m_list, so a test can set more fields on it before serveList.
    notice& addNotice(int type, const std::string& content)
    {
        notice* added = m_list.add_notices();
        added->set_type(type);
        added->set_content(content);
        return *added;
    }

    void serveList() { m_network.replaceNextReply(MessageId::MailListRequest, MessageId::MailListReply, m_list); }

    void openMailbox()
    {
        tap("Button_mail");
        runFor(0.3f);
    }

    /// Of every label in the subtree, in order.
    static Texts textsIn(const Node& node)
    {
        Texts texts;
        if (const auto* label = dynamic_cast<const TextWidget*>(&node)) {
            texts.push_back(label->text());
        }
        // Goes depth first, a label before its children, so the texts come in the order of the
        // tree and a test can compare a whole row at once.
        for (const Node* child : node.children()) {
            std::ranges::copy(textsIn(*child), std::back_inserter(texts));
        }
        return texts;
    }

    // Lives in the fixture so that a test can clear it, fill it again and serve it for a second
    // login.
    Clientnoticegetnoticeresponse m_list;
};

} // namespace

TEST_F(Mailbox, TheListsAreReadWithinTheirBoundsAndReplacedAtEachLogin)
{
    addReport(1, "1,5,0&3,12&7&&2,3,0,0&9,9,9&");
    addReport(4, "4,15&15&1,2,3");
    // In UTF-8 the last letter takes two bytes, which makes 400 bytes in all. The content is cut
    // to its limit without leaving half a letter, so the 398 others remain.
    addNotice(4, std::string(398, 'a') + "é").set_param("4,300&5001,2&1,1&1,2&1,3&1,4");
    addNotice(1, "Second");
    serveList();
    loginAs();

    const MailDefenseInfo& defence = mail().m_fightNotices.at(0);
    EXPECT_FALSE(defence.won);
    // In this report a number counts only if a comma follows it: "1,5,0" gives 1 and 5, "3,12"
    // gives 3 and 0, and "7" gives nothing. The sixth entry has no slot and is dropped.
    EXPECT_EQ(defence.entryId, (Slots{1, 3, 0, 0, 2}));
    EXPECT_EQ(defence.entryValue, (Slots{5, 0, 0, 0, 3}));
    // With result 4 the last two numbers of an entry count: "4,15" gives 4 and 15, "15" is a value
    // without an id, and "1,2,3" gives 2 and 3.
    EXPECT_EQ(mail().m_fightNotices.at(1).entryId, (Slots{4, 0, 2, 0, 0}));
    EXPECT_EQ(mail().m_fightNotices.at(1).entryValue, (Slots{15, 15, 3, 0, 0}));
    // Six rewards were sent, but there are five slots, so the amount 4 of the last one is left
    // out.
    EXPECT_EQ(mail().m_notices.at(1).rewardAmount, (Slots{300, 2, 1, 2, 3}));
    EXPECT_EQ(mail().m_notices.at(1).content, std::string(398, 'a'));

    mail().m_notices[MailSystem::StaminaGiftKey].type = NoticeType::StaminaGift;
    m_list.Clear();
    addNotice(1, "Third");
    serveList();
    loginAgain();
    EXPECT_TRUE(mail().m_fightNotices.empty());
    // "Third" from the new list and the stamina gift under its own key. "Second" is gone, as the
    // old list is not merged with the new one.
    EXPECT_EQ(mail().m_notices.size(), 2U);
    EXPECT_EQ(mail().m_notices.at(1).content, "Third");
}

TEST_F(Mailbox, ReportsShowTheirUnitsChangesAndAgeAndAreSeenOnce)
{
    addReport(1, "1,5,0&101,1,0&2,0,0&3,4,0&", 3660);
    addReport(2, "&3,8&", 86400);
    addReport(0, "4,2,2,0&5,11,11,0&", 3000);
    addReport(4, "", 0);
    m_list.set_newnotice(true);
    m_list.set_newfightnotice(true);
    serveList();
    loginAs();
    mail().m_notices.clear();
    openMailbox();
    EXPECT_TRUE(isShown("BitmapLabel_noSystemMail"));
    saveScreen("mail_empty");
    EXPECT_TRUE(isShown("Image_mail")) << "the reports are still unseen";

    tap("Button_defense");
    tap("Button_defense");
    runFor(1);
    saveScreen("mail_reports");
    // Three taps, one on the mailbox and two on the tab of reports, send only two requests: what
    // has been seen is not reported again.
    EXPECT_EQ(m_network.countSent(MessageId::MailOpenRequest), 2);
    EXPECT_FALSE(isShown("Image_mail"));
    const auto row = [&](int index) { return textsIn(*widget<ListView>("ListView_defense").item(index)); };
    // 3660 seconds are one hour and one minute. In the number labels ">" is drawn as the minus
    // sign, so the row shows 200 gold and 12 medals lost.
    EXPECT_EQ(row(0), (Texts{"vs", "Rival %d", "=5", ">200", "Defence fell", ">12", "1小时1分钟前"}));
    EXPECT_EQ(row(1), (Texts{"vs", "Rival %d", "8", "Attack won", ":5", "1天前"}));
    EXPECT_EQ(row(2).back(), "50分钟前");
    // An age of 0 seconds is shown as one minute, the least that a row gives.
    EXPECT_EQ(row(3).back(), "1分钟前");
}

TEST_F(Mailbox, EveryLineOfALetterCanBeRead)
{
    // Each "&" ends a line. An empty line in the middle is kept, but one at the end adds no
    // further line.
    const std::pair<const char*, Texts> letters[] = {{"A", {"A"}}, {"A&B", {"A", "B"}}, {"A&&C&", {"A", "", "C"}}};
    for (const auto& [content, lines] : letters) {
        addNotice(1, content);
    }
    serveList();
    loginAs();
    openMailbox();

    int key = 0;
    for (const auto& [content, lines] : letters) {
        // Rows carry their notice's key as tag, and keys start at 1, so the key is raised before
        // it is used.
        auto* row = widget<ListView>("ListView_system").inner()->childByTag<Widget>(++key);
        EXPECT_EQ(textsIn(*row).at(1), "A");
        tap(row->find("systemInfoButton"));
        runFor(0.3f);
        EXPECT_EQ(textsIn(widget("ListView")), lines);
        tap("Button_mailclose");
    }
    tap("Button_close");
    EXPECT_FALSE(popupIsOpen(PopupTag::Mail));
}

TEST_F(Mailbox, ARewardBelowFiveLettersIsClaimed)
{
    loginAs({.diamonds = 0, .edit = [](server::Player& player) {
                 // The reward has the id 50 but stands sixth, so its place in the list cannot pass
                 // for its id. It also starts below the visible rows, which is why the test
                 // scrolls.
                 player.mailbox.mails.assign(5, {.id = 1, .text = "Greetings"});
                 player.mailbox.mails.push_back({.id = 50, .diamonds = 300, .item = 5001, .itemCount = 2});
                 player.mailbox.lastId = 50;
             }});
    // Leaves just the server's letters, so the rows can be compared with m_notices by number.
    mail().m_notices.erase(MailSystem::StaminaGiftKey);
    openMailbox();
    auto& list = widget<ListView>("ListView_system");
    const std::size_t rows = list.items().size();
    list.scrollToEnd();
    tap(list.items().back()->find("SystemButton"));

    EXPECT_EQ(UserInfo::getInstance()->m_diamond, 300);
    EXPECT_EQ(list.items().size(), rows - 1);
    EXPECT_EQ(mail().m_notices.size(), rows - 1);
    expectClientMatchesServer();
}

// Holds the reply back to look at the moment between request and answer. A gift removed at the tap
// would be lost to the player if the request failed.
TEST_F(Mailbox, TheStaminaGiftStaysUntilTheServerHasAnswered)
{
    loginAs();
    mail().m_notices[MailSystem::StaminaGiftKey] = {.type = NoticeType::StaminaGift, .rewardCount = 5};
    openMailbox();
    saveScreen("mail_letters");
    m_network.holdReplies();
    tap(widget<ListView>("ListView_system").item(0)->find("SystemButton"));
    EXPECT_TRUE(mail().m_notices.contains(MailSystem::StaminaGiftKey));

    m_network.releaseReplies();
    awaitReplies();
    EXPECT_FALSE(mail().m_notices.contains(MailSystem::StaminaGiftKey));
    tap("systemInfoButton");
    runFor(0.3f);
    saveScreen("mail_letter");
}
