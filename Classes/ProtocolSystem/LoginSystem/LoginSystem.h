#pragma once

#include "ProtocolSystem/BaseSystem.h"

#include <map>
#include <string>

class Clientclientloginchangeiconresponse;
class Clientclientloginloginresponse;
class Clientclientloginregisterresponse;
class Clientclientloginrenameresponse;
class Clientclientloginusedgoldresponse;
class Clientclientloginvalidateresponse;
class Clientdailyloginloginlogresponse;
class Clientdailyloginobtainrewardresponse;

/// The result of a campaign level that has been won.
struct mapLevelInfo {
    int level = 0;
    int stars = 0;
    // Set at a battle's end, for the campaign map to celebrate.
    bool improved = false;
    int starsGained = 0;
};

/// One reward of the sign-in week.
struct DailyLoginData {
    int weekDay = 0;
    int rewardType = 0;
    int rewardCount = 0;
};

/// A head icon that the player owns.
struct IconData {
    int iconId = 0;
    bool selected = false;
};

namespace LoginKind {
inline constexpr int Guest = 0;
/// An account of the game or of the app store; its credentials are remembered.
inline constexpr int Account = 1;
} // namespace LoginKind

/// The service of the account and the session, and of the name, the head icon and the daily sign-in.
///
/// It begins the login chain, in which each request is sent by the handler of the reply before it: validation,
/// session, sign-in data, mail, diamond store, tasks, items, statues, buildings, heroes, monsters, PvP attacks,
/// stamina. The wait overlay stays up all along, and the last reply calls onNextScene.
class LoginSystem : public BaseSystem {
public:
    static LoginSystem* getInstance();

    void onSendLoginClientRequest(int channelId, const std::string& userId, const std::string& password, int kind);
    void sendRegisterRequest(const std::string& userId, const std::string& password);
    void onSendLogicclientloginloginRequest();
    void onSendNewUserSubmitNameRequest(const std::string& name);
    /// Settles gold that an attack spent and never reported; `goldCount` is negative.
    void onSendUsedGOldRequest(int goldCount);
    void sendChangeIconRequest(int iconId);
    void sendLoginRewardDataRequest();
    void sendGetLoginRewardRequest(int weekDay);

    /// Returns to the welcome scene, which runs the chain again with the session already held.
    void againLogin();
    void onNextScene();

    bool m_reloginPending = false;
    bool m_signedToday = false;
    int m_signInDay = 1;
    int m_attackWait = 0; // minutes for which an attack on the base locks the account

    std::map<int, mapLevelInfo> m_stages;         // by level; its size is the next level to play
    std::map<int, DailyLoginData> m_dailyRewards; // by week day
    std::map<int, IconData> m_icons;              // by icon id

private:
    LoginSystem();

    void onValidateReply(const Clientclientloginvalidateresponse& reply);
    void onRegisterReply(const Clientclientloginregisterresponse& reply);
    void onSessionReply(const Clientclientloginloginresponse& reply);
    void onDailyDataReply(const Clientdailyloginloginlogresponse& reply);
    void onUsedGoldReply(const Clientclientloginusedgoldresponse& reply);
    void onRenameReply(const Clientclientloginrenameresponse& reply);
    void onChangeIconReply(const Clientclientloginchangeiconresponse& reply);
    void onDailyClaimReply(const Clientdailyloginobtainrewardresponse& reply);

    void storeIcons(const std::string& list);
    void storeStages(const std::string& list);

    int m_loginKind = LoginKind::Guest;
    std::string m_requestedName;
};
