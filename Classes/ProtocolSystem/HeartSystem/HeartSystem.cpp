/*
 * Drives stamina through chains of request and reply, with flags that carry the purpose from one
 * step to the next. An accepted campaign spend does not start the level itself: onSpendReply()
 * sets the flags and asks for fresh stamina data, and onStaminaData() then starts the battle or
 * sweep. A gift found by the check is kept as a notice and an id, and a successful claim ends in a
 * stamina refresh too. A refill is booked in UserInfo directly, from the price last received.
 */
#include "ProtocolSystem/HeartSystem/HeartSystem.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/JsonParse.h"
#include "app/LoadingScene.h"
#include "app/MessageId.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "campaign/WorldMapLayer.h"
#include "campaign/WorldMapScene.h"
#include "home/MenuScene.h"

#include "proto/client_heart_buyheart_response.pb.h"
#include "proto/client_heart_heart_response.pb.h"
#include "proto/client_heart_isobtain_response.pb.h"
#include "proto/client_heart_obtainheart_response.pb.h"
#include "proto/client_heart_use_response.pb.h"
#include "proto/logic_heart_buyheart_request.pb.h"
#include "proto/logic_heart_heart_request.pb.h"
#include "proto/logic_heart_isobtain_request.pb.h"
#include "proto/logic_heart_obtainheart_request.pb.h"
#include "proto/logic_heart_use_request.pb.h"

#include <utility>

namespace {

namespace BuyResult {
constexpr int Accepted = 0;
constexpr int NotEnoughDiamonds = 2;
constexpr int NoPurchasesLeft = 3;
} // namespace BuyResult

constexpr int kGiftClaimed = 0;
constexpr std::size_t kMaxMailBytes = 400;
constexpr int kAboveAllPopups = 5555;

/// A sweep counts as a win with every life kept.
void reportSweep()
{
    const int level = Global::getInstance()->m_level;
    const LevelInfo* info = Global::getInstance()->getLevelInfo(level);
    // A level missing from the table is reported with 0 lives.
    SingleSystem::getInstance()->sendGameVictoryQequestMessage(info ? info->lives : 0, level, 0, true, true);
}

void loadBattle()
{
    // A replay has already covered the old battle with the loading scene's picture.
    engine::stage().showScene(LoadingScene::scene(), runningSceneIs(SceneTag::Battle) ? 0 : SceneFadeSeconds);
}

} // namespace

HeartSystem* HeartSystem::getInstance()
{
    static HeartSystem instance;
    return &instance;
}

HeartSystem::HeartSystem()
{
    onReply(MessageId::StaminaDataReply, &HeartSystem::onStaminaData);
    onReply(MessageId::UseStaminaReply, &HeartSystem::onSpendReply);
    onReply(MessageId::ClaimStaminaGiftReply, &HeartSystem::onGiftClaimed);
    onReply(MessageId::CheckStaminaGiftReply, &HeartSystem::onGiftChecked);
    onReply(MessageId::BuyStaminaReply, &HeartSystem::onBuyReply);
    markQuiet({MessageId::CheckStaminaGiftRequest});
}

int HeartSystem::staminaCost(int level)
{
    const LevelInfo* info = Global::getInstance()->getLevelInfo(level);
    return info ? info->stamina : 1;
}

void HeartSystem::showStaminaShortage()
{
    // The login's chain runs under the wait overlay, which would cover the message and leave no way on.
    removeWaitOverlay();
    showMessage(ConfirmId::NoEnergy, kAboveAllPopups);
}

void HeartSystem::sendHeartDataRequest()
{
    send(MessageId::StaminaDataRequest, Logicheartheartrequest());
}

void HeartSystem::onStaminaData(const Clientheartheartresponse& reply)
{
    // Stored before anything is started below, so that what comes next sees the stamina left after
    // the spend.
    UserInfo::getInstance()->setHumanData(reply.count(), reply.restorecount(), reply.time(), reply.restoretime());
    m_price = reply.price();
    m_remainBuyTime = reply.remainbuytime();
    // The first reply hands over to the login and leaves the overlay alone; later ones take it
    // down.
    if (std::exchange(m_firstReply, false)) {
        LoginSystem::getInstance()->onNextScene();
    } else {
        removeWaitOverlay();
    }
    // The exchange uses the confirmation up; otherwise the next plain refresh would start the
    // level again.
    if (!std::exchange(m_spendConfirmed, false)) {
        return;
    }
    if (std::exchange(m_spendIsWipe, false)) {
        reportSweep();
    } else {
        loadBattle();
    }
}

// Spending

void HeartSystem::sendUseHeartRequest(bool isWipe)
{
    const Global* global = Global::getInstance();
    // Without the table staminaCost() falls back to 1, so it must be loaded before the check
    // below.
    if (global->m_levelMap.empty()) {
        JsonParse::readLevelJson();
    }
    // A cost of 6 with 5 points left ends here, and no request is sent.
    if (UserInfo::getInstance()->m_stamina < staminaCost(global->m_level)) {
        showStaminaShortage();
        return;
    }
    Logicheartuserequest request;
    request.set_stageid(global->m_level);
    request.set_iswipe(isWipe);
    // 0 is sent for an unchanged hero. The flag is used up only past the stamina check, so a try
    // that is refused there leaves the change to be sent later.
    request.set_heroid(std::exchange(SingleSystem::getInstance()->m_heroChanged, false) ? global->m_heroId : 0);
    send(MessageId::UseStaminaRequest, request);
}

void HeartSystem::onSpendReply(const Clientheartuseresponse& reply)
{
    if (reply.success() && Global::getInstance()->m_gameMode == GameMode::Campaign) {
        // Both flags must be set before the request, as the handler of its reply reads them. The
        // early return leaves the overlay to that handler.
        m_spendConfirmed = true;
        m_spendIsWipe = reply.iswipe();
        sendHeartDataRequest();
        return;
    }
    removeWaitOverlay();
    // Neither a battle that was torn down for a replay nor the welcome scene has a button left; the message leads home.
    if (!reply.success() && (runningSceneIs(SceneTag::Battle) || runningSceneIs(SceneTag::Welcome))) {
        showStaminaShortage();
    }
}

// The free gift

void HeartSystem::sendIsRewardHeartRequest()
{
    if (!m_giftPending) {
        send(MessageId::CheckStaminaGiftRequest, Logicheartisobtainrequest());
    }
}

void HeartSystem::onGiftChecked(const Clientheartisobtainresponse& reply)
{
    if (!reply.isobtain()) {
        return;
    }
    // Kept for the claim, which has to name the gift.
    m_obtainId = reply.obtainid();
    m_giftPending = true;

    MailSystemInfo mail;
    mail.type = NoticeType::StaminaGift;
    mail.rewardId = std::to_string(reply.obtainid());
    mail.content = engine::cutUtf8(engine::localized("reward_hert_info"), kMaxMailBytes);
    mail.rewardCount = reply.count();
    // try_emplace() leaves a notice already under this key as it is, so there is at most one for
    // the gift.
    MailSystem::getInstance()->m_notices.try_emplace(MailSystem::StaminaGiftKey, std::move(mail));
}

void HeartSystem::sendRewardHeartRequest()
{
    // Its user field has a name of its own, so send() cannot fill it in.
    Logicheartobtainheartrequest request;
    request.set_msgid(MessageId::ClaimStaminaGiftRequest);
    request.set_usrid(UserInfo::getInstance()->m_userId);
    request.set_obtainid(m_obtainId);
    sendMessageToServer(MessageId::ClaimStaminaGiftRequest, request);
}

void HeartSystem::onGiftClaimed(const Clientheartobtainheartresponse& reply)
{
    removeWaitOverlay();
    MailSystem::getInstance()->m_notices.erase(MailSystem::StaminaGiftKey);
    if (reply.state() != kGiftClaimed) {
        return;
    }
    m_giftPending = false;
    // Added here so that the home scene can show it at once; the request below then fetches the
    // server's figures.
    UserInfo::getInstance()->m_stamina += reply.count();
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setTiLi();
    }
    sendHeartDataRequest();
}

// Refills

int HeartSystem::refillPrice() const
{
    const UserInfo* user = UserInfo::getInstance();
    // A maximum of 30, 12 points left and a price of 2 give (30 - 12) * 2 = 36 diamonds.
    return (user->m_staminaMax - user->m_stamina) * m_price;
}

void HeartSystem::sendBuyHeartRequest()
{
    send(MessageId::BuyStaminaRequest, Logicheartbuyheartrequest());
}

void HeartSystem::onBuyReply(const Clientheartbuyheartresponse& reply)
{
    removeWaitOverlay();
    switch (reply.result()) {
    case BuyResult::Accepted: break;
    case BuyResult::NotEnoughDiamonds: showMessage(ConfirmId::NotEnoughDiamonds); return;
    case BuyResult::NoPurchasesLeft: showMessage(ConfirmId::NoPurchasesLeft); return;
    // Any other result changes neither diamonds nor stamina.
    default: return;
    }

    // The reply carries no price: the server charged for the points that were missing when it was asked.
    UserInfo* user = UserInfo::getInstance();
    // Must run before m_stamina is raised to the maximum, or refillPrice() would find no missing
    // points and give 0.
    user->setDiamonds(user->m_diamond - refillPrice());
    --m_remainBuyTime;
    user->m_stamina = user->m_staminaMax;
    // With the stamina full there is nothing left to restore, so the countdown stops as well.
    user->m_staminaCountdown = 0;
    user->m_staminaTimerOn = false;

    // The origin counts for one purchase. A screen is refreshed only if the purchase began there
    // and it is still running, as the player may have left it before the reply came.
    const int origin = std::exchange(m_buyOrigin, StaminaBuyOrigin::None);
    if (auto* home = runningSceneAs<MenuScene>(); home && origin == StaminaBuyOrigin::Home) {
        home->buyTili();
    } else if (auto* map = runningSceneAs<WorldMapScene>(); map && origin == StaminaBuyOrigin::WorldMap) {
        map->changeTili(user->m_stamina);
        map->m_mapLayer->setDiamond();
    }
}
