/*
 * Runs a local copy of the mine between two replies of the server. onMineData() sets it, produce()
 * and catchUp() advance it from syncMs, and a collection empties it and credits the player before
 * the server has answered. onCollected() then replaces that estimate by the server's amount, with
 * the help of pendingGold.
 */
#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "app/Global.h"
#include "app/MessageId.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "home/MenuScene.h"
#include "proto/client_goldbox_fetch_response.pb.h"
#include "proto/client_goldbox_getgold_response.pb.h"
#include "proto/logic_goldbox_fetch_request.pb.h"
#include "proto/logic_goldbox_getgold_request.pb.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kRefreshIntervalMs = 360'000;
/// Of the capacity; less is not offered for collection.
constexpr double kCollectableShare = 0.03;

} // namespace

GoldMineSystem* GoldMineSystem::getInstance()
{
    static GoldMineSystem instance;
    return &instance;
}

GoldMineSystem::GoldMineSystem()
{
    onReply(MessageId::GoldMineDataReply, &GoldMineSystem::onMineData);
    onReply(MessageId::CollectGoldReply, &GoldMineSystem::onCollected);
    markQuiet({MessageId::CollectGoldRequest, MessageId::GoldMineDataRequest});
}

void GoldMineSystem::sendGoldMineData()
{
    HeartSystem* stamina = HeartSystem::getInstance();
    if (!runningSceneIs(SceneTag::Home)) {
        MenuScene* home = MenuScene::scene();
        // The exchange clears the flag, so only the first home scene made here gets the handler.
        if (std::exchange(stamina->m_backKeyPending, false)) {
            engine::stage().setBackKeyHandler(home, [home] { home->keyBackClicked(); });
        }
        fadeToScene(home);
    }

    // The flag lets the first fetch through: lastRequestMs starts at 0, which a clock still near 0
    // would take for a recent request.
    if (m_everFetched && Global::millisecondsSince(lastRequestMs) < kRefreshIntervalMs) {
        return;
    }
    m_everFetched = true;
    lastRequestMs = Global::millisecondNow();
    stamina->sendIsRewardHeartRequest();
    send(MessageId::GoldMineDataRequest, Logicgoldboxgetgoldrequest());
}

void GoldMineSystem::onMineData(const Clientgoldboxgetgoldresponse& reply)
{
    capacity = reply.capacity();
    gold = reply.gold();
    productTime = reply.producttime();
    productSpeed = reply.productspeed();
    diamondGive = reply.diamondgive();
    syncMs = Global::millisecondNow();
}

bool GoldMineSystem::isCollectable() const
{
    // A capacity of 1000 needs 30 gold. The first test matters before any data has come, when both
    // values are 0.
    return gold > 0 && gold >= kCollectableShare * capacity;
}

void GoldMineSystem::produce(int steps)
{
    // 1LL widens the product before it can overflow an int, and the capacity is applied before the
    // cast back.
    const long long output = 1LL * productSpeed * UserInfo::getInstance()->m_farmerGold * steps;
    gold = static_cast<int>(std::min<long long>(gold + output, capacity));
    syncMs = Global::millisecondNow();
}

int GoldMineSystem::catchUp()
{
    if (!isProducing()) {
        return 0;
    }
    const int seconds = Global::millisecondsSince(syncMs) / 1000;
    if (seconds < productTime) {
        return seconds;
    }
    // isProducing() has ruled out a productTime of 0. At 10 seconds a step, 25 seconds make 2
    // steps, and produce() restarts the clock.
    produce(seconds / productTime);
    return 0;
}

void GoldMineSystem::sendGetGoldRequest()
{
    auto* home = runningSceneAs<MenuScene>();
    if (!home) {
        return;
    }
    const UserInfo* user = UserInfo::getInstance();
    const int amount = gold < capacity ? gold + productSpeed : capacity;
    // Taken before the gold is credited, since pendingGold is the difference between the two.
    const int goldBefore = user->m_gold;
    home->hideCoinButton();
    home->receiveGold(amount, diamondGive);
    home->setCoin(goldBefore, amount);
    if (diamondGive > 0) {
        home->setDiamond(user->m_diamond, diamondGive);
    }
    // Less than the amount when the gold capacity cut it off.
    pendingGold = user->m_gold - goldBefore;

    Logicgoldboxfetchrequest request;
    request.set_diamondgive(diamondGive);
    send(MessageId::CollectGoldRequest, request);
    diamondGive = 0;
    gold = 0;
}

void GoldMineSystem::onCollected(const Clientgoldboxfetchresponse& reply)
{
    removeWaitOverlay();
    UserInfo* user = UserInfo::getInstance();
    // From 1000 gold, an estimate of 95 made 1095; a reply of 93 then gives 1095 + 93 - 95 = 1093.
    // The exchange keeps one estimate from being taken off twice.
    user->setGold(user->m_gold + reply.gold() - std::exchange(pendingGold, 0));
    gold = 0;
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->hideCoinButton();
        home->setCoin();
    }
}
