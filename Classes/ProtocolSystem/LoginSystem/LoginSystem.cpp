// The account and the session; the rest of the service is in LoginSystemProfile.cpp.

#include "ProtocolSystem/LoginSystem/LoginSystem.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/ProtocolManager.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/Host.h"
#include "app/ListText.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/UserInfo.h"
#include "app/WelcomeScene.h"
#include "battle/scene/GameMainScene.h"
#include "engine/Services.h"
#include "proto/client_clientlogin_changeicon_response.pb.h"
#include "proto/client_clientlogin_login_response.pb.h"
#include "proto/client_clientlogin_register_response.pb.h"
#include "proto/client_clientlogin_rename_response.pb.h"
#include "proto/client_clientlogin_usedgold_response.pb.h"
#include "proto/client_clientlogin_validate_response.pb.h"
#include "proto/client_dailylogin_loginlog_response.pb.h"
#include "proto/client_dailylogin_obtainreward_response.pb.h"
#include "proto/logic_clientlogin_login_request.pb.h"
#include "proto/logic_clientlogin_usedgold_request.pb.h"
#include "proto/logic_dailylogin_loginlog_request.pb.h"
#include "proto/login_clientlogin_register_request.pb.h"
#include "proto/login_clientlogin_validate_request.pb.h"

using engine::settings;

namespace {

// The `state` of the two account replies.
constexpr int Accepted = 0;
// The value 2 means a store refusal in a validation reply but invalid input in a registration
// reply, so a state can only be read together with the reply it came in.
constexpr int StoreAccountRefused = 2;
constexpr int AccountTaken = 1;
constexpr int AccountInvalid = 2;

/// In the icon list, the selected icon has this added.
constexpr int SelectedIconMark = 1000;

// Login and registration store the pair before the server has answered; their refusal branches
// call this with two empty strings to forget it again.
void rememberCredentials(const std::string& userId, const std::string& password)
{
    settings().setString(SettingsKey::Account, userId);
    engine::secrets().set(SettingsKey::Password, password);
}

/// The validation and registration replies name the session alike.
template <class Reply>
void adoptSession(const Reply& reply)
{
    // Both callers adopt the session first and then send the session login, so the address, token
    // and random number are in place by the time the next request goes out. Keep that order.
    ProtocolManager* protocol = ProtocolManager::sharedProtocolManager();
    protocol->setNetWorkServerUrl(reply.address());
    protocol->m_token = reply.token();
    protocol->m_serverRandom = reply.serverrandom();
    UserInfo::getInstance()->m_userId = reply.qnid();
    // Saved in the settings because the next validation request sends it back as its server id.
    settings().setString(SettingsKey::ServerId, reply.serverid());
}

void storePlayer(const Clientclientloginloginresponse& reply)
{
    Global* global = Global::getInstance();
    global->m_heroId = reply.heroid();
    // Has to be set before m_gold below, which is capped by it: with a limit of 10000, a reply of
    // 12000 gold is stored as 10000.
    global->m_goldLimit = static_cast<int>(reply.goldlimit());
    global->m_renameTime = reply.renametime();
    global->m_renameDiamond = reply.renamediamond();
    // Whole division drops the remainder, so 90500 is kept as 90. A started attack later lowers a
    // positive value to 0 in PVPHeartSystem::onUseReply.
    global->m_avoidTime = reply.avoidtime() / 1000;

    UserInfo* user = UserInfo::getInstance();
    user->m_nickname = reply.name();
    user->m_gold = std::min(static_cast<int>(reply.gold()), global->m_goldLimit);
    user->m_medal = reply.medal();
    user->m_isNew = reply.isnew();
    user->m_star = reply.star();
    user->m_diamond = reply.diamond();
    // Both farmer values are held one higher than the server sends them, so a 0 in the reply is
    // stored as 1. Code that compares them with server values has to allow for the offset.
    user->m_farmerGold = reply.farmergold() + 1;
    user->m_farmerCastle = reply.farmercastle() + 1;

    PVPSystem* pvp = PVPSystem::getInstance();
    pvp->m_defenceGold = reply.defencegold();
    pvp->m_defenceKill = reply.defencekill();
    pvp->m_searchCostPerLevel = reply.pvpmatchgold();
    pvp->m_damagePoint = reply.damagepoint();
}

} // namespace

LoginSystem* LoginSystem::getInstance()
{
    static LoginSystem instance;
    return &instance;
}

LoginSystem::LoginSystem()
{
    // Registration happens when getInstance is first called. The handlers for the name, the icon
    // and the daily claim are defined in LoginSystemProfile.cpp, so a new reply needs both its
    // line here and its method.
    onReply(MessageId::ValidateReply, &LoginSystem::onValidateReply);
    onReply(MessageId::SessionLoginReply, &LoginSystem::onSessionReply);
    onReply(MessageId::RenameReply, &LoginSystem::onRenameReply);
    onReply(MessageId::UsedGoldReply, &LoginSystem::onUsedGoldReply);
    onReply(MessageId::RegisterReply, &LoginSystem::onRegisterReply);
    onReply(MessageId::ChangeIconReply, &LoginSystem::onChangeIconReply);
    onReply(MessageId::DailyLoginDataReply, &LoginSystem::onDailyDataReply);
    onReply(MessageId::DailyLoginClaimReply, &LoginSystem::onDailyClaimReply);
}

void LoginSystem::onSendLoginClientRequest(int channelId, const std::string& userId, const std::string& password,
                                           int kind)
{
    // The reply does not say which kind of login it answers, so the kind is kept for
    // onValidateReply, which stores a guest identity only for guests.
    m_loginKind = kind;
    const bool isGuest = kind == LoginKind::Guest;
    if (!isGuest) {
        rememberCredentials(userId, password);
    }
    const std::string guestIdentity = settings().getString(SettingsKey::GuestIdentity);

    Loginclientloginvalidaterequest request;
    request.set_msgid(MessageId::ValidateRequest);
    request.set_channelid(channelId);
    // A guest's first login has no stored identity and sends the caller's userId. Once
    // onValidateReply has saved the identity the server returned, later guest logins send that one
    // and ignore userId.
    request.set_userid(isGuest && !guestIdentity.empty() ? guestIdentity : userId);
    request.set_pwd(password);
    request.set_isuuid(isGuest);
    request.set_serverid(settings().getString(SettingsKey::ServerId));
    sendMessageToServer(MessageId::ValidateRequest, request);
    // Ends the state that againLogin began: the repeated login is now under way.
    m_reloginPending = false;
}

void LoginSystem::onValidateReply(const Clientclientloginvalidateresponse& reply)
{
    engine::log("onReceiveMessage state = %d", reply.state());
    if (reply.state() != Accepted) {
        const bool byStore = reply.state() == StoreAccountRefused;
        // A store refusal leaves the remembered credentials alone. Any other refusal wipes them,
        // even when a guest was logging in.
        if (!byStore) {
            rememberCredentials("", "");
        }
        removeWaitOverlay();
        showMessage(byStore ? ConfirmId::StoreLoginFailed : ConfirmId::LoginRefused, 4);
        return;
    }
    adoptSession(reply);
    // Stored only while none is held, so a later guest login cannot replace the identity that the
    // guest's progress hangs on.
    if (m_loginKind == LoginKind::Guest && settings().getString(SettingsKey::GuestIdentity).empty()) {
        settings().setString(SettingsKey::GuestIdentity, reply.userid());
    }
    // The wait overlay is left up on success because the chain goes on; only the refusal branch
    // above takes it down.
    onSendLogicclientloginloginRequest();
}

void LoginSystem::sendRegisterRequest(const std::string& userId, const std::string& password)
{
    rememberCredentials(userId, password);

    Loginclientloginregisterrequest request;
    request.set_msgid(MessageId::RegisterRequest);
    request.set_userid(userId);
    request.set_pwd(password);
    // Names the guest whose progress the new account takes over; the identity is cleared only
    // after the server has accepted, so a refused registration leaves the guest as it was.
    request.set_uuid(settings().getString(SettingsKey::GuestIdentity));
    request.set_channelid(UserInfo::getInstance()->m_channelId);
    sendMessageToServer(MessageId::RegisterRequest, request);
}

void LoginSystem::onRegisterReply(const Clientclientloginregisterresponse& reply)
{
    if (reply.state() != Accepted) {
        // Every refusal forgets the credentials here, since the account they name was not created
        // by this request.
        rememberCredentials("", "");
        removeWaitOverlay();
        // State 1 reports a taken account and 2 invalid input; any other refusal gets the general
        // failure message.
        showMessage(reply.state() == AccountTaken     ? ConfirmId::AccountTaken
                    : reply.state() == AccountInvalid ? ConfirmId::RegistrationInvalid
                                                      : ConfirmId::RegistrationFailed,
                    5);
        return;
    }
    adoptSession(reply);
    onSendLogicclientloginloginRequest();
    // The guest's progress belongs to the new account now.
    settings().setString(SettingsKey::GuestIdentity, "");
}

void LoginSystem::onSendLogicclientloginloginRequest()
{
    send(MessageId::SessionLoginRequest, Logicclientloginloginrequest());
}

void LoginSystem::onSessionReply(const Clientclientloginloginresponse& reply)
{
    // While the base is under attack nothing from the reply is stored and the chain stops here.
    // The time is in milliseconds: 150000 gives 2 minutes, and 30000 would give 0 but is raised to
    // 1.
    if (reply.attacktime() > 0) {
        m_attackWait = std::max(reply.attacktime() / 60000, 1);
        removeWaitOverlay();
        showMessage(ConfirmId::UnderAttack);
        return;
    }
    storePlayer(reply);
    if (!reply.iconid().empty()) {
        storeIcons(reply.iconid());
    }
    if (!reply.stage().empty()) {
        storeStages(reply.stage());
    }
    sendLoginRewardDataRequest();
    // The id is padded to eight digits, so user 1234 is reported as 00001234. It was set by
    // adoptSession, not by this reply.
    Host::current().analyticsLogin(engine::format("%08d", UserInfo::getInstance()->m_userId));
}

void LoginSystem::storeIcons(const std::string& list)
{
    for (const int value : splitInts(list)) {
        // With a mark of 1000, the value 1003 is icon 3, selected, and 3 is the same icon
        // unselected. The comparison is strict, so 1000 itself counts as an unselected icon.
        const bool selected = value > SelectedIconMark;
        const int iconId = selected ? value - SelectedIconMark : value;
        if (selected) {
            UserInfo::getInstance()->m_iconId = iconId;
        }
        m_icons.emplace(iconId, IconData{iconId, selected});
    }
}

void LoginSystem::storeStages(const std::string& list)
{
    for (const int value : splitInts(list)) {
        // The last digit is the stars and the rest is the level: 123 is level 12 with 3 stars, and
        // 120 is level 12 with none.
        m_stages.emplace(value / 10, mapLevelInfo{value / 10, value % 10});
    }
}

void LoginSystem::sendLoginRewardDataRequest()
{
    send(MessageId::DailyLoginDataRequest, Logicdailyloginloginlogrequest());
}

void LoginSystem::onDailyDataReply(const Clientdailyloginloginlogresponse& reply)
{
    // Gold spent in an attack that was never settled is sent as a negative count, so 500 goes out
    // as -500. The saved sum stays until onUsedGoldReply clears it.
    if (const int unsettled = Global::getIntegerForKey(SettingsKey::UnsettledAttackGold); unsettled > 0) {
        onSendUsedGOldRequest(-unsettled);
    }
    // The next link of the login chain; the mail list's reply carries it on from there.
    MailSystem::getInstance()->sendServiceRequestNoticeMessage();

    m_signedToday = reply.isobtain();
    m_signInDay = reply.obtainday();
    for (const dailyLog& day : reply.dailylog()) {
        m_dailyRewards.emplace(day.weekday(), DailyLoginData{day.weekday(), day.rewardtype(), day.rewardcount()});
    }
}

void LoginSystem::onSendUsedGOldRequest(int goldCount)
{
    Logicclientloginusedgoldrequest request;
    request.set_goldcount(goldCount);
    send(MessageId::UsedGoldRequest, request);
}

void LoginSystem::onUsedGoldReply(const Clientclientloginusedgoldresponse& reply)
{
    // The server's total replaces the local one rather than being added to it, and only then is
    // the unsettled sum dropped.
    UserInfo::getInstance()->setGold(reply.gold());
    Global::setIntegerForKey(SettingsKey::UnsettledAttackGold, 0);
}

void LoginSystem::againLogin()
{
    m_reloginPending = true;
    // These flags make the services treat their next reply as the first of a login. With
    // m_firstSync set, the attack data reply goes on to request the stamina instead of taking down
    // the overlay.
    PVPHeartSystem::getInstance()->m_firstSync = true;
    HeartSystem::getInstance()->m_firstReply = true;

    // A running battle clears the data through its own scene; otherwise the data model is cleared
    // directly. Either way it happens before the welcome scene is built.
    if (GameMainScene* battle = GameMainScene::m_instance) {
        battle->clearData();
    } else {
        DataModel::getInstance()->clearDataModel();
    }
    fadeToScene(WelcomeScene::scene());
}

void LoginSystem::onNextScene()
{
    // Does nothing unless the welcome scene is the one running.
    if (auto* welcome = runningSceneAs<WelcomeScene>()) {
        welcome->onNextScene();
    }
}
