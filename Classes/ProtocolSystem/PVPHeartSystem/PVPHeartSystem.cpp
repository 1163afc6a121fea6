/*
 * Keeps the number of PvP attacks the player has left, spends one to start an attack and sells
 * more for diamonds. The server's data reply sets the count, the cooldown and the next price; the
 * first such reply of a login passes the chain on to the stamina service, and later ones take down
 * the wait overlay. Using an attack always fetches that data again, while a purchase is booked
 * locally from the price last received.
 */
#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/ConfirmId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/LoadingScene.h"
#include "app/MessageId.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "proto/client_pvpheart_buyheart_response.pb.h"
#include "proto/client_pvpheart_pvpheart_response.pb.h"
#include "proto/client_pvpheart_use_response.pb.h"
#include "proto/logic_pvpheart_buyheart_request.pb.h"
#include "proto/logic_pvpheart_pvpheart_request.pb.h"
#include "proto/logic_pvpheart_use_request.pb.h"
#include "pvp/SearchScene.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// The `type` of a purchase reply.
namespace BuyResult {
constexpr int Bought = 0;
constexpr int TooDear = 2;
constexpr int NoPurchasesLeft = 3;
constexpr int AttacksFull = 4;
} // namespace BuyResult

// An empty result means either a purchase or a code without a message, so the caller still has to
// compare with Bought.
std::optional<int> refusalFor(int result)
{
    switch (result) {
    case BuyResult::TooDear: return ConfirmId::AttackPurchaseTooDear;
    case BuyResult::NoPurchasesLeft: return ConfirmId::NoPurchasesLeft;
    case BuyResult::AttacksFull: return ConfirmId::AttacksFull;
    default: return std::nullopt;
    }
}

} // namespace

PVPHeartSystem* PVPHeartSystem::getInstance()
{
    static auto* instance = new PVPHeartSystem();
    return instance;
}

PVPHeartSystem::PVPHeartSystem()
{
    onReply(MessageId::AttackCountDataReply, &PVPHeartSystem::onDataReply);
    onReply(MessageId::UseAttackReply, &PVPHeartSystem::onUseReply);
    onReply(MessageId::BuyAttacksReply, &PVPHeartSystem::onBuyReply);
    markQuiet({MessageId::UseAttackRequest});
}

void PVPHeartSystem::sendHeartPVPDataRequest()
{
    send(MessageId::AttackCountDataRequest, Logicpvpheartpvpheartrequest());
}

void PVPHeartSystem::onDataReply(const Clientpvpheartpvpheartresponse& reply)
{
    // The price grows with each purchase: at a base of 20 with 2 already made, the next costs 60.
    // The 1LL makes the product 64-bit before it is cut back to int.
    m_nextPrice = static_cast<int>(reply.price() * (reply.buytime() + 1LL));
    m_buyCount = 1;
    UserInfo::getInstance()->setPVPHumanData(reply.count(), reply.time());
    // Reads the flag and clears it in one step, so only one reply per login continues the chain.
    // againLogin sets it again.
    if (std::exchange(m_firstSync, false)) {
        HeartSystem::getInstance()->sendHeartDataRequest();
    } else {
        removeWaitOverlay();
    }
}

void PVPHeartSystem::sendUsePVPHeartRequest()
{
    // With no attack left the request is not sent at all.
    if (UserInfo::getInstance()->m_pvpCount < 1) {
        showMessage(ConfirmId::NoEnergy, SearchScene::DialogZ);
        return;
    }
    Logicpvpheartuserequest request;
    request.set_defencerid(DataModel::getInstance()->m_defenderId);
    request.set_defencerserverid(PVPSystem::getInstance()->m_defenderServerId);
    send(MessageId::UseAttackRequest, request);
}

// Runs for both outcomes and asks for fresh data first, so the count is corrected after a refusal
// too. That data reply is also what takes down the overlay.
void PVPHeartSystem::onUseReply(const Clientpvpheartuseresponse& reply)
{
    // The new count and cooldown come with the next data.
    sendHeartPVPDataRequest();
    if (!reply.success()) {
        // The clouds have closed over the search scene, and this dialog is the way out of it.
        if (runningSceneIs(SceneTag::Search)) {
            showMessage(ConfirmId::NoEnergy, SearchScene::DialogZ);
        }
        return;
    }

    // An attack ends the player's own protection.
    Global* global = Global::getInstance();
    // A remaining time of 3600 becomes 0, while a value already at or below 0 is kept.
    global->m_avoidTime = std::min(global->m_avoidTime, 0);
    // When the battle scene is already running, the attack goes on in it. Otherwise the army
    // levels are reset and the map chosen before the loading scene is created.
    if (!runningSceneIs(SceneTag::Battle)) {
        DataModel::getInstance()->m_armyLevels = {};
        choosePvpMap(GameMode::Attack);
        engine::stage().showScene(LoadingScene::scene());
    }
}

void PVPHeartSystem::sendBuyPVPHeartRequest()
{
    send(MessageId::BuyAttacksRequest, Logicpvpheartbuyheartrequest());
}

void PVPHeartSystem::onBuyReply(const Clientpvpheartbuyheartresponse& reply)
{
    removeWaitOverlay();
    if (const auto refusal = refusalFor(reply.type())) {
        showMessage(*refusal, SearchScene::DialogZ);
    }
    // Also stops codes that have no message of their own, so nothing is credited or charged for
    // them.
    if (reply.type() != BuyResult::Bought) {
        return;
    }

    UserInfo* user = UserInfo::getInstance();
    user->m_pvpCount += reply.count();
    if (auto* search = runningSceneAs<SearchScene>()) {
        // The search scene takes the old balance and the change as a negative number; elsewhere
        // the new balance is set directly, so 100 diamonds at a price of 60 leave 40.
        search->setDiamonds(user->m_diamond, -m_nextPrice);
        search->buyBattleTiLiCallBack();
    } else {
        user->setDiamonds(user->m_diamond - m_nextPrice);
    }
}
