/*
 * Fetches the mailbox during the login chain, turns the server's mails and fight reports into the
 * two maps that the mailbox shows, and then requests the diamond store data as the next link.
 * Delimited texts inside the entries are unpacked into fixed slots by a shared splitter, with
 * different readers for monsters, heroes and rewards. Between fetches, the report of an attack
 * just fought can be put in front of the list locally. The map keys serve as display order, so
 * whoever files an entry has to choose its key with care.
 */
#include "ProtocolSystem/MailSystem/MailSystem.h"

#include "ProtocolSystem/ProtocolManager.h"
#include "ProtocolSystem/ShopSystem/ShopSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/ListText.h"
#include "app/MessageId.h"
#include "engine/core/Text.h"
#include "proto/client_notice_getnotice_response.pb.h"
#include "proto/logic_notice_deletenotice_request.pb.h"
#include "proto/logic_notice_getnotice_request.pb.h"
#include "proto/logic_notice_open_request.pb.h"

namespace {

constexpr std::size_t MaxContentBytes = 399;
constexpr std::size_t MaxShortTextBytes = 255;

/// Calls `read` with each piece of an '&' list that is not empty, and its slot. Pieces without a slot are dropped.
template <class Reader>
void forEachSlot(const std::string& text, Reader read)
{
    const std::vector<std::string> pieces = splitList(text);
    // An empty piece is skipped but still uses up its slot, so an entry keeps the position it had
    // in the text. With five slots, a sixth piece is dropped.
    for (std::size_t slot = 0; slot < std::min(pieces.size(), MailSlotCount); ++slot) {
        if (!pieces[slot].empty()) {
            read(pieces[slot], slot);
        }
    }
}

/// Reads the last two numbers of a ',' list; a lone number is the value.
void readLastPair(const std::string& text, int& id, int& value)
{
    const std::vector<int> numbers = splitInts(text, ',');
    // For "7,3,20" the id is 3 and the value 20. For a lone "20" the id keeps what it held before.
    if (numbers.size() > 1) {
        id = numbers[numbers.size() - 2];
    }
    value = numbers.back();
}

} // namespace

MailSystem* MailSystem::getInstance()
{
    // Allocated and never deleted, so no destructor runs for it at program exit.
    static auto* instance = new MailSystem();
    return instance;
}

MailSystem::MailSystem()
{
    onReply(MessageId::MailListReply, &MailSystem::onListReply);
    // Nothing depends on this reply; without a handler it is dropped.
    ProtocolManager::sharedProtocolManager()->onRegisterProtocolSystem(MessageId::MailOpenReply, this);
    markQuiet({MessageId::MailDeleteRequest, MessageId::MailOpenRequest});
}

void MailSystem::sendServiceRequestNoticeMessage()
{
    Logicnoticegetnoticerequest request;
    request.set_noticeids("");
    send(MessageId::MailListRequest, request);
}

void MailSystem::sendOpenNoticeMessage(int noticeType)
{
    Logicnoticeopenrequest request;
    request.set_noticetype(noticeType);
    send(MessageId::MailOpenRequest, request);
}

void MailSystem::sendServiceDeleteNoticeMessage(int msgId, int userId, int noticeId, int type,
                                                const std::string& rewardId)
{
    Logicnoticedeletenoticerequest request;
    request.set_msgid(msgId);
    request.set_userid(userId);
    request.set_noticeid(noticeId);
    request.set_type(type);
    request.set_rewardid(rewardId);
    // The caller's msgId serves both as the message to send under and as the field inside the
    // request.
    sendMessageToServer(msgId, request);
}

void MailSystem::insertAttackerMail(int gold, int medal, int stars, const std::string& heroText)
{
    MailDefenseInfo report;
    report.attacker = engine::cutUtf8(DataModel::getInstance()->m_defenderName, MaxShortTextBytes);
    // The outcome has to be recorded here, because the result set below is the same for a victory
    // and a defeat.
    report.won = stars != 0;
    report.gold = gold;
    report.medal = medal;
    // Must be set before onGetSubStr, which reads the result to choose between the hero and the
    // monster format.
    report.result = FightResult::AttackJustFought;
    report.receivedMs = Global::millisecondNow();
    onGetSubStr(heroText, report);

    // The new report takes key 1 and the others move up behind it in their old order: reports at 0
    // and 1 end up at 2 and 3.
    int key = 1;
    std::map<int, MailDefenseInfo> reports{{key, report}};
    for (auto& [formerKey, earlier] : m_fightNotices) {
        reports.emplace(++key, std::move(earlier));
    }
    m_fightNotices = std::move(reports);
}

void MailSystem::onListReply(const Clientnoticegetnoticeresponse& reply)
{
    m_newNotice = reply.newnotice();
    m_newFightNotice = reply.newfightnotice();
    m_newFightNoticeHome = reply.newfightnotice();

    // The reply replaces the whole list, including reports that insertAttackerMail filed locally.
    m_fightNotices.clear();
    for (int index = 0; index < reply.fightnotices_size(); ++index) {
        const fightNotice& sent = reply.fightnotices(index);
        MailDefenseInfo& report = m_fightNotices[index];
        report.id = static_cast<int>(sent.id());
        report.attacker = engine::cutUtf8(sent.attacker(), MaxShortTextBytes);
        // Only a fallen defence and a lost attack count as defeats; a defence that held and a won
        // attack are both victories.
        report.won = sent.result() != FightResult::DefenceFell && sent.result() != FightResult::AttackLost;
        report.rewardId = sent.rewardid();
        // Milliseconds become whole seconds, so 90500 is stored as 90. The age holds as of
        // receivedMs, set below.
        report.secondsAgo = static_cast<int>(sent.spacetime() / 1000);
        report.gold = sent.gold();
        report.medal = sent.medal();
        report.isObtain = sent.isobtain();
        report.result = sent.result();
        report.receivedMs = Global::millisecondNow();
        // Relies on the result stored above, so it has to come after it.
        onGetSubStr(sent.monster(), report);
    }

    // The stamina gift is filed by another service and is not part of this reply, so it is kept.
    // The server's mails are numbered from index + 1 and therefore never overwrite its key 0.
    std::erase_if(m_notices, [](const auto& entry) { return entry.first != StaminaGiftKey; });
    for (int index = 0; index < reply.notices_size(); ++index) {
        const notice& sent = reply.notices(index);
        MailSystemInfo& mail = m_notices[index + 1];
        mail.id = static_cast<int>(sent.id());
        mail.type = sent.type();
        mail.rewardId = sent.rewardid();
        mail.content = engine::cutUtf8(sent.content(), MaxContentBytes);
        mail.rewardCount = sent.rewardcount();
        mail.time = engine::cutUtf8(sent.time(), MaxShortTextBytes);
        // Only a monthly card has its param read as a list of rewards; other mails keep their
        // empty reward slots.
        if (mail.type == NoticeType::MonthlyCard) {
            onGetRewardStr(sent.param(), mail);
        }
    }

    // Sent even when both lists are empty, since the login chain would stop here without it.
    ShopSystem::getInstance()->sendDiamondStoreDataRequest();
}

void MailSystem::onGetSubStr(const std::string& text, MailDefenseInfo& report)
{
    const auto readEntry = report.isOwnAttack() ? onSubHeroData : onSubMonsterData;
    forEachSlot(text, [&](const std::string& entry, std::size_t slot) { readEntry(entry, report, slot); });
}

void MailSystem::onSubMonsterData(const std::string& entry, MailDefenseInfo& report, std::size_t slot)
{
    // The entry is "kind,sent,died,level". A number counts only when a comma ends it.
    const std::vector<int> numbers = splitInts(entry, ',');
    // "3,12,4,20" stores id 3 and value 12. "3,12" stores only the id, because no comma ends the
    // 12, and a lone "3" stores nothing.
    if (numbers.size() > 1) {
        report.entryId[slot] = numbers[0];
    }
    if (numbers.size() > 2) {
        report.entryValue[slot] = numbers[1];
    }
}

void MailSystem::onSubHeroData(const std::string& entry, MailDefenseInfo& report, std::size_t slot)
{
    // An entry "5,12" stores hero 5 with level 12.
    readLastPair(entry, report.entryId[slot], report.entryValue[slot]);
}

void MailSystem::onGetRewardStr(const std::string& param, MailSystemInfo& mail)
{
    forEachSlot(param, [&](const std::string& pair, std::size_t slot) { onSubRewardData(pair, mail, slot); });
}

void MailSystem::onSubRewardData(const std::string& pair, MailSystemInfo& mail, std::size_t slot)
{
    // A pair "2,500" stores type 2 with amount 500 in the slot.
    readLastPair(pair, mail.rewardType[slot], mail.rewardAmount[slot]);
}
