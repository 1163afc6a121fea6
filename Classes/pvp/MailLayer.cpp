/*
 * Runs the mailbox over the records that MailSystem holds. Opening builds a row for each record,
 * shows the notices tab and marks it as seen; the report tab is marked when it is first tapped.
 * Rows and handlers carry the key of a record, not a pointer, and look the record up again when
 * they are used. Text mails open a detail window, while mails with a claim button go through
 * receive(), which credits the rewards locally as well as sending the request.
 */
#include "pvp/MailLayer.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/ButtonEffect.h"
#include "app/ListText.h"
#include "app/MapLookup.h"
#include "app/MessageId.h"
#include "app/RewardType.h"
#include "app/Screen.h"
#include "app/SoundId.h"
#include "app/UserInfo.h"
#include "home/HomeWallet.h"
#include "home/MenuScene.h"
#include "pvp/RowParts.h"

#include <utility>

using namespace engine;

namespace {

constexpr int BackgroundZ = 2;
constexpr int ListZ = 5;
/// Reward types above this are item ids.
constexpr int LastPlainReward = 1000;

/// Clears a list's unseen flag, and tells the server and the home scene's mail mark.
void markSeen(bool& unseen, int mailList)
{
    // Reads the flag and clears it in one step, so calling this again sends nothing until new mail
    // sets the flag.
    if (!std::exchange(unseen, false)) {
        return;
    }
    MailSystem::getInstance()->sendOpenNoticeMessage(mailList);
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setNewMail();
    }
}

void showList(ListView* list, bool shown)
{
    setOffered(list, shown);
    list->setEnabled(shown);
}

} // namespace

MailLayer* MailLayer::create()
{
    return make<MailLayer>();
}

bool MailLayer::init()
{
    initLayout("UI_Mail.ExportJson");
    Widget* background = find("Image_bg");
    background->setZOrder(BackgroundZ);
    bounce(background);
    Widget* systemTab = find("Button_system");
    Widget* reportTab = find("Button_defense");
    onTap(systemTab, UiSound::Select, [this, systemTab] { onTabTapped(systemTab, MailList::Notices); });
    onTap(reportTab, UiSound::Select, [this, reportTab] { onTabTapped(reportTab, MailList::FightReports); });
    onTap(find("Button_close"), UiSound::Close, [this] { close(); });

    MailSystem* mail = MailSystem::getInstance();
    m_reportList = find<ListView>("ListView_defense");
    m_reportList->setZOrder(ListZ);
    for (const auto& [key, report] : mail->m_fightNotices) {
        m_reportList->addItem(createItem_defence(key));
    }
    m_systemList = find<ListView>("ListView_system");
    m_systemList->setZOrder(ListZ);
    for (const auto& [key, notice] : mail->m_notices) {
        m_systemList->addItem(createItem_system(key));
    }
    // Both flags and both lists must be in place before showTab, which uses them to switch the
    // lists and the "no mail" labels.
    m_hasFightReport = !mail->m_fightNotices.empty();
    m_hasSystemMail = !mail->m_notices.empty();
    showTab(MailList::Notices);

    mail->m_mailboxOpened = true;
    find("Image_newTip_system")->setVisible(false);
    // Must be evaluated before markSeen clears m_newNotice. With both flags set the report mark
    // stays hidden; after the call the same test would show it.
    find("Image_newTip_defense")->setVisible(mail->m_newFightNotice && !mail->m_newNotice);
    markSeen(mail->m_newNotice, MailList::Notices);
    initWindow();
    return true;
}

void MailLayer::showTab(int mailList)
{
    const bool notices = mailList == MailList::Notices;
    showList(m_systemList, notices);
    showList(m_reportList, !notices);
    find("Image_system1")->setVisible(notices);
    find("Image_defense1")->setVisible(!notices);
    find("BitmapLabel_noSystemMail")->setVisible(notices && !m_hasSystemMail);
    find("BitmapLabel_noBattleMail")->setVisible(!notices && !m_hasFightReport);
}

void MailLayer::onTabTapped(Widget* tab, int mailList)
{
    ButtonEffect* spark = ButtonEffect::create();
    // The spark is a child of the popup and not of the background, so the background's position is
    // added to the tab's.
    spark->setPosition(find("Image_bg")->position() + tab->position());
    addChild(spark);

    showTab(mailList);
    // The notices need no such step here, since init has already marked them as seen.
    if (mailList == MailList::FightReports) {
        markSeen(MailSystem::getInstance()->m_newFightNotice, MailList::FightReports);
        find("Image_newTip_defense")->setVisible(false);
    }
}

void MailLayer::receive(Widget* row)
{
    // The key is copied first, because the row is not touched again once it is removed. Removing
    // it before anything else also takes the claim button away from a second tap.
    const int key = row->tag();
    row->removeFromParent();
    MailSystem* service = MailSystem::getInstance();
    const MailSystemInfo* mail = findIn(service->m_notices, key);
    if (!mail) {
        return;
    }
    if (mail->type == NoticeType::StaminaGift) {
        // The reply erases this mail, so that the gift is offered again if the request is dropped.
        HeartSystem::getInstance()->sendRewardHeartRequest();
        return;
    }

    // mail points into m_notices, so the request and the rewards come first and the record is
    // erased last.
    service->sendServiceDeleteNoticeMessage(MessageId::MailDeleteRequest, UserInfo::getInstance()->m_userId, mail->id,
                                            MailDeleteType::Reward, mail->rewardId);
    for (std::size_t slot = 0; slot < MailSlotCount; ++slot) {
        getReward(mail->rewardType[slot], mail->rewardAmount[slot]);
    }
    service->m_notices.erase(key);
}

void MailLayer::getReward(int type, int amount)
{
    if (type == RewardType::Gold) {
        changeGold(amount);
    } else if (type == RewardType::Diamonds) {
        changeDiamonds(amount);
    } else if (type == RewardType::Honour) {
        UserInfo::getInstance()->m_medal += amount;
        // The total is raised in any case; the home scene's display is refreshed only if that
        // scene is running.
        if (auto* home = runningSceneAs<MenuScene>()) {
            home->setHonor();
        }
    } else if (type > LastPlainReward) {
        SingleSystem::getInstance()->addItem(type, amount);
    }
}

void MailLayer::initWindow()
{
    m_detailPanel = find("Panel_windon");
    m_detailList = find<ListView>("ListView");
    onTap(find("Button_mailclose"), [this] { hideWindow(); });
    // Needs the panel and the list found just above, and leaves the window closed and empty.
    hideWindow();
}

void MailLayer::changeWindonInfo(int key)
{
    m_detailList->setVisible(true);
    const MailSystemInfo* mail = findIn(MailSystem::getInstance()->m_notices, key);
    // The record may have been erased since the row was built. The window then has no lines.
    if (!mail || key == MailSystem::StaminaGiftKey) {
        return;
    }
    std::vector<std::string> lines = splitList(mail->content);
    // A separator at the end of the content leaves an empty last piece, which would add a blank
    // row. At least one piece is expected from splitList.
    if (lines.back().empty()) {
        lines.pop_back();
    }
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // The indices start at 0 and rely on hideWindow having emptied the list; otherwise the
        // lines of the previous mail would follow the new ones.
        insertInfo(lines[index], index);
    }
}

void MailLayer::insertInfo(const std::string& text, std::size_t index)
{
    constexpr float Margin = 190;
    constexpr float Leading = 10;
    ImageView* row = makeImage("mail_textbox.png");
    Label* line = place(row, make<Label>(text, 24), {-Margin, 0}, AnchorLeft);
    // A long line wraps, and its row grows with it.
    line->setArea({2 * Margin, 0});
    const Size size = row->contentSize();
    // An image 40 high with text 70 high gives a row of 80; a short line keeps the image's own
    // height.
    row->setSize({size.width, std::max(size.height, line->contentSize().height + Leading)});
    m_detailList->insertItem(row, index);
}

void MailLayer::popWindow()
{
    m_detailPanel->setVisible(true);
    m_detailPanel->setEnabled(true);
    bounce(find("Image_box"));
}

void MailLayer::hideWindow()
{
    m_detailPanel->setVisible(false);
    m_detailPanel->setEnabled(false);
    m_detailList->setVisible(false);
    m_detailList->removeAllItems();
}
