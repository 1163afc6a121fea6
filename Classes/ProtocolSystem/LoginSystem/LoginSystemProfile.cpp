// The name, the head icon and the daily sign-in.

#include "ProtocolSystem/LoginSystem/LoginSystem.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/MapLookup.h"
#include "app/RewardType.h"
#include "app/Screen.h"
#include "app/SoundManager.h"
#include "app/UserInfo.h"
#include "home/DailyRewardsLayer.h"
#include "home/ExePerInfoLayer.h"
#include "home/HomeWallet.h"
#include "home/MenuScene.h"
#include "proto/client_clientlogin_changeicon_response.pb.h"
#include "proto/client_clientlogin_rename_response.pb.h"
#include "proto/client_dailylogin_obtainreward_response.pb.h"
#include "proto/logic_clientlogin_changeicon_request.pb.h"
#include "proto/logic_clientlogin_rename_request.pb.h"
#include "proto/logic_dailylogin_obtainreward_request.pb.h"

namespace {

constexpr int Accepted = 0;
constexpr int RenameTooDear = 2;
/// Above the rename popup, which lies above the profile.
constexpr int kRenameMessageZ = 7;

// Pieces of monsters and bosses are counted under the unit they belong to, not under their own
// item id. An id that is neither stackable nor a piece is ignored.
void grantItem(int itemId, int count)
{
    if (ItemId::isStackable(itemId)) {
        SingleSystem::getInstance()->addItem(itemId, count);
    } else if (ItemId::isMonsterPiece(itemId) || ItemId::isBossPiece(itemId)) {
        UpGradeSystem::getInstance()->addPieces(ItemId::unitOfPiece(itemId), count);
    }
}

void grantReward(const DailyLoginData& reward)
{
    // Null when another scene is running. The reward is still credited then; only the refresh of
    // the home screen is left out.
    auto* home = runningSceneAs<MenuScene>();
    switch (reward.rewardType) {
    case RewardType::Gold: changeGold(reward.rewardCount); break;
    case RewardType::Experience: Global::getInstance()->m_heroExpTotal += reward.rewardCount; break;
    case RewardType::Diamonds: changeDiamonds(reward.rewardCount); break;
    case RewardType::Honour:
        UserInfo::getInstance()->m_medal += reward.rewardCount;
        if (home) {
            home->setHonor();
        }
        break;
    default:
        // Any type without a case of its own is itself the id of an item.
        grantItem(reward.rewardType, reward.rewardCount);
        if (home) {
            home->checkMonsterUpgrade();
        }
    }
}

} // namespace

void LoginSystem::onSendNewUserSubmitNameRequest(const std::string& name)
{
    // Kept because onRenameReply takes the new nickname from here, not from the reply.
    m_requestedName = name;
    Logicclientloginrenamerequest request;
    request.set_name(name);
    send(MessageId::RenameRequest, request);
}

void LoginSystem::onRenameReply(const Clientclientloginrenameresponse& reply)
{
    removeWaitOverlay();
    if (reply.state() != Accepted) {
        showMessage(reply.state() == RenameTooDear ? ConfirmId::NotEnoughDiamonds : ConfirmId::RenameRefused,
                    kRenameMessageZ);
        return;
    }
    Global* global = Global::getInstance();
    UserInfo* user = UserInfo::getInstance();
    // The first rename is free: with a count of 0 the price is 0, and from 1 on it is
    // m_renameDiamond. It must be worked out before the count is raised below, or the first rename
    // would be charged.
    const int price = global->m_renameTime > 0 ? global->m_renameDiamond : 0;
    user->m_nickname = m_requestedName;
    ++global->m_renameTime;
    // Takes the balance before payment and the change as a negative number.
    ExePerInfoLayer::expChangeNameCallBack(user->m_diamond, -price);
}

void LoginSystem::sendChangeIconRequest(int iconId)
{
    Logicclientloginchangeiconrequest request;
    request.set_iconid(iconId);
    send(MessageId::ChangeIconRequest, request);
}

void LoginSystem::onChangeIconReply(const Clientclientloginchangeiconresponse& reply)
{
    removeWaitOverlay();
    // A refusal leaves the icons and the selection as they were and shows no message.
    if (!reply.result()) {
        return;
    }
    for (auto& [iconId, icon] : m_icons) {
        // Every icon is rewritten, which clears the former selection and leaves at most one icon
        // selected.
        icon.selected = iconId == reply.iconid();
    }
    UserInfo::getInstance()->m_iconId = reply.iconid();
    ExePerInfoLayer::expChangeHeadCallBack();
}

void LoginSystem::sendGetLoginRewardRequest(int weekDay)
{
    // Played when the claim is sent, before the server has answered it.
    playSound(UiSound::RewardClaimed);
    Logicdailyloginobtainrewardrequest request;
    request.set_weekday(weekDay);
    send(MessageId::DailyLoginClaimRequest, request);
}

void LoginSystem::onDailyClaimReply(const Clientdailyloginobtainrewardresponse& reply)
{
    removeWaitOverlay();
    if (reply.result() != Accepted) {
        return;
    }
    m_signedToday = true;
    // The reply names only the week day, so the reward itself comes from the list loaded at login.
    // A day that is not in that list grants nothing.
    if (const DailyLoginData* reward = findIn(m_dailyRewards, reply.weekday())) {
        grantReward(*reward);
    }
    // The popup may have been closed in the meantime. It is told last, after the signed flag and
    // the reward are in place.
    if (auto* popup = findPopup<DailyRewardsLayer>(PopupTag::DailyRewards)) {
        popup->onSignCallback();
    }
}
