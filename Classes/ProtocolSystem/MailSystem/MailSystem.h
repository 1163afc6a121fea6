#pragma once

#include "ProtocolSystem/BaseSystem.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>

class Clientnoticegetnoticeresponse;

/// The sorts of system mail that hold something to receive. Any other type is plain text.
namespace NoticeType {
inline constexpr int MonthlyCard = 4;
inline constexpr int StaminaGift = 6;
} // namespace NoticeType

/// What a fight report is about.
namespace FightResult {
inline constexpr int DefenceHeld = 0;
inline constexpr int DefenceFell = 1;
inline constexpr int AttackWon = 2;
inline constexpr int AttackJustFought = 3; // filed by the client, won or lost
inline constexpr int AttackLost = 4;
} // namespace FightResult

/// The two lists of the mailbox, as the server is told that one was seen.
namespace MailList {
inline constexpr int Notices = 1;
inline constexpr int FightReports = 2;
} // namespace MailList

/// What a delete request names.
namespace MailDeleteType {
inline constexpr int Plain = 2;
inline constexpr int FightReport = 3;
inline constexpr int Reward = 4;
} // namespace MailDeleteType

/// The rewards of a mail, and the units of a fight report.
inline constexpr std::size_t MailSlotCount = 5;

struct MailSystemInfo {
    int id = 0;
    int type = 0; // NoticeType
    std::string rewardId;
    std::string content; // lines separated by '&'
    int rewardCount = 0; // days left on a monthly card; stamina of a gift
    std::string time;
    std::array<int, MailSlotCount> rewardType{}; // RewardType; 0 for an empty slot
    std::array<int, MailSlotCount> rewardAmount{};
};

struct MailDefenseInfo {
    /// Whether the player was the attacker.
    bool isOwnAttack() const { return result >= FightResult::AttackWon; }

    int id = 0;
    std::string attacker; // the other player, whoever attacked
    bool won = false;
    std::string rewardId;
    int secondsAgo = 0; // as of receivedMs
    int gold = 0;
    int medal = 0;
    bool isObtain = false;
    int result = 0; // FightResult
    int receivedMs = 0;
    /// The attacking monsters with their numbers; for an attack of the player's, the defending heroes with their
    /// levels.
    std::array<int, MailSlotCount> entryId{};
    std::array<int, MailSlotCount> entryValue{};
};

/// The mailbox's service. It fetches the system mails and the fight reports once per login, as a link of the chain.
class MailSystem : public BaseSystem {
public:
    /// The key of m_notices under which the stamina service files its gift. The server's mails follow from 1.
    static constexpr int StaminaGiftKey = 0;

    static MailSystem* getInstance();

    void sendServiceRequestNoticeMessage();
    /// `noticeType` is a MailList.
    void sendOpenNoticeMessage(int noticeType);
    /// `type` is a MailDeleteType.
    void sendServiceDeleteNoticeMessage(int msgId, int userId, int noticeId, int type, const std::string& rewardId);
    /// Files the report of the attack just fought, ahead of the others. `heroText` is "id,level&" per defending hero.
    void insertAttackerMail(int gold, int medal, int stars, const std::string& heroText);

    bool m_mailboxOpened = false;
    bool m_newNotice = false;
    bool m_newFightNotice = false;
    /// The same news for the castle's red point, which stays until the defence map is visited.
    bool m_newFightNoticeHome = false;
    // Both in display order.
    std::map<int, MailDefenseInfo> m_fightNotices;
    std::map<int, MailSystemInfo> m_notices;

private:
    MailSystem();

    void onListReply(const Clientnoticegetnoticeresponse& reply);

    static void onGetSubStr(const std::string& text, MailDefenseInfo& report);
    static void onSubMonsterData(const std::string& entry, MailDefenseInfo& report, std::size_t slot);
    static void onSubHeroData(const std::string& entry, MailDefenseInfo& report, std::size_t slot);
    static void onGetRewardStr(const std::string& param, MailSystemInfo& mail);
    static void onSubRewardData(const std::string& pair, MailSystemInfo& mail, std::size_t slot);
};
