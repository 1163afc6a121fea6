// The mailbox: system mails, some with rewards, and fight reports.
#include "proto/client_notice_getnotice_response.pb.h"
#include "proto/client_notice_open_response.pb.h"
#include "proto/logic_notice_deletenotice_request.pb.h"
#include "proto/logic_notice_getnotice_request.pb.h"
#include "proto/logic_notice_open_request.pb.h"
#include "server/Economy.h"
#include "server/Routes.h"
#include "server/Text.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {
namespace {

namespace SeenList {
// The numbers by which the game names the list it has opened.
enum : int { Mails = 1, Reports };
}
namespace Deletion {
// The values run on from 2, so a report is 3 and a reward mail is 4. deleteNotice compares them
// with the request.
enum : int { PlainMail = 2, Report, RewardMail };
}

void describeMail(const Mail& mail, notice& entry)
{
    entry.set_id(mail.id);
    entry.set_content(mail.text);
    entry.set_type(mail.hasReward() ? MailType::Reward : MailType::Plain);
    if (mail.hasReward()) {
        // The mailbox draws the first reward as diamonds and the second as an item.
        entry.set_param(commaList({RewardType::Diamonds, mail.diamonds}) + '&' +
                        commaList({mail.item, mail.itemCount}));
        // Despite the field's name this is no amount: postWelcomeMail sets it to the number of
        // rewards still to come.
        entry.set_rewardcount(mail.daysLeft);
    }
}

Clientnoticegetnoticeresponse listMailbox(Context& context, const Logicnoticegetnoticerequest&)
{
    const Mailbox& mailbox = context.player.mailbox;
    Clientnoticegetnoticeresponse reply;
    for (const Mail& mail : mailbox.mails) {
        describeMail(mail, *reply.add_notices());
    }
    for (const FightReport& report : mailbox.reports) {
        auto* entry = reply.add_fightnotices();
        entry->set_id(report.id);
        entry->set_attacker(report.opponent);
        entry->set_result(report.result);
        // An age rather than a point in time, so the game's clock need not agree with the
        // server's.
        entry->set_spacetime(context.now - report.time);
        entry->set_monster(report.units);
        entry->set_gold(report.gold);
        entry->set_medal(report.honour);
    }
    // Listing does not clear these flags; markSeen does that for each list separately.
    reply.set_newnotice(mailbox.hasNewMail);
    reply.set_newfightnotice(mailbox.hasNewReport);
    return reply;
}

// Deleting a reward mail is also how its reward is collected. There is no reply, so a request that
// does not fit is dropped silently.
void deleteNotice(Context& context, const Logicnoticedeletenoticerequest& request)
{
    Player& player = context.player;
    const auto isMeant = [&](const auto& entry) { return entry.id == request.noticeid(); };
    if (request.type() == Deletion::Report) {
        std::erase_if(player.mailbox.reports, isMeant);
        return;
    }
    auto& mails = player.mailbox.mails;
    const auto mail = std::ranges::find_if(mails, isMeant);
    // The type must fit the mail itself, so a reward mail is not thrown away, or paid out, by a
    // request meant for a plain one.
    if (mail == mails.end() || request.type() != (mail->hasReward() ? Deletion::RewardMail : Deletion::PlainMail)) {
        return;
    }
    if (mail->hasReward()) {
        player.diamonds += mail->diamonds;
        grantItem(player, mail->item, mail->itemCount);
    }
    // Must stay last: the reward is read through this iterator, which erasing makes invalid.
    mails.erase(mail);
}

Clientnoticeopenresponse markSeen(Context& context, const Logicnoticeopenrequest& request)
{
    const int list = request.noticetype();
    Mailbox& mailbox = context.player.mailbox;
    if (list == SeenList::Mails) {
        mailbox.hasNewMail = false;
    } else if (list == SeenList::Reports) {
        mailbox.hasNewReport = false;
    }
    Clientnoticeopenresponse reply;
    // Any other list number changes nothing and is reported as a failure.
    reply.set_success(list == SeenList::Mails || list == SeenList::Reports);
    return reply;
}

} // namespace

void postMail(Player& player, Mail mail)
{
    Mailbox& mailbox = player.mailbox;
    // Mails and reports draw their ids from the same counter, so an id is not shared between the
    // two lists.
    mail.id = ++mailbox.lastId;
    // The newest mail goes to the front. The cut below relies on that order to drop the oldest.
    mailbox.mails.insert(mailbox.mails.begin(), std::move(mail));
    mailbox.hasNewMail = true;
    int plainMails = 0;
    // Counts plain mails from the front and erases those beyond the limit; with a limit of 3, the
    // fourth plain mail goes. Reward mails are neither counted nor erased, so an uncollected
    // reward is not lost.
    std::erase_if(mailbox.mails,
                  [&](const Mail& kept) { return !kept.hasReward() && ++plainMails > Mailbox::MaxPlainMails; });
}

void postReport(Player& player, FightReport report)
{
    auto& reports = player.mailbox.reports;
    report.id = ++player.mailbox.lastId;
    // Reports are kept newest first by their own time, which may lie before that of reports
    // already here. Between times 50 and 30, a report of time 40 goes in the middle.
    reports.insert(std::ranges::lower_bound(reports, report.time, std::greater(), &FightReport::time), report);
    // The minimum means that this can only shorten the list. What falls off is the oldest, which
    // may be the report just inserted.
    reports.resize(std::min(reports.size(), Mailbox::MaxReports));
}

void postWelcomeMail(Context& context)
{
    const auto& schedule = context.tables.welcomeMail;
    // A login day can have several mails or none; with none the range is empty and nothing is
    // posted.
    const auto [first, last] = schedule.equal_range(context.player.loginDays);
    // Counts from the first later day onwards: on day 1 of a schedule with one reward on each of
    // days 1, 2 and 3, the result is 2.
    const auto rewardsToCome =
        std::count_if(last, schedule.end(), [](const auto& entry) { return entry.second.hasReward(); });
    for (auto entry = first; entry != last; ++entry) {
        Mail mail = entry->second;
        mail.daysLeft = static_cast<int>(rewardsToCome);
        postMail(context.player, mail);
    }
}

void addMailRoutes(Routes& routes)
{
    routes.add(20601, 10601, listMailbox);
    // A single number, because a deletion is not answered. The next route's reply is 10602 for
    // that reason, not 10603.
    routes.add(20602, deleteNotice);
    routes.add(20603, 10602, markSeen);
}

} // namespace server
