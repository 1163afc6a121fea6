// Building upgrades, speed-ups and workers.
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/ItemId.h"
#include "app/ListText.h"
#include "app/MapLookup.h"
#include "app/MessageId.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/TaskId.h"
#include "app/UserInfo.h"
#include "battle/scene/GameMainScene.h"
#include "battle/scene/SceneController.h"
#include "battle/towers/Tower.h"
#include "battle_ui/GameUI.h"
#include "home/HomeWallet.h"
#include "home/MenuScene.h"
#include "proto/client_upgrade_buyfinish_response.pb.h"
#include "proto/client_upgrade_castle_response.pb.h"
#include "proto/client_upgrade_castlefinish_response.pb.h"
#include "proto/client_upgrade_farmer_response.pb.h"
#include "proto/logic_upgrade_buyfinish_request.pb.h"
#include "proto/logic_upgrade_castle_request.pb.h"
#include "proto/logic_upgrade_castlefinish_request.pb.h"
#include "proto/logic_upgrade_farmer_request.pb.h"
#include "pvp/SearchScene.h"

#include <algorithm>

namespace {

// Null when the player has no record of the building. Callers go on without it, each in its own
// way.
BuildingDataInfo* findBuilding(int castleId)
{
    return findIn(SingleSystem::getInstance()->m_buildingMap, castleId);
}

void speedUpBuilding(int castleId)
{
    const BuildingDataInfo* building = findBuilding(castleId);
    // The price follows the time left when the reply arrives: 900 seconds cost 4 diamonds, 299
    // cost 1. A wait that is already over, or a building without a record, still costs 1.
    changeDiamonds(-UpGradeSystem::speedUpPrice(building ? building->upgradeTime : 0));
    if (building && building->upgradeTime <= 0) {
        // The countdown ended while the request was under way, and has raised the level itself.
        return;
    }
    TaskSystem::getInstance()->updataTask(TaskId::FinishBuilding);
    if (building) {
        // The record holds the old level here, so an upgrade from 2 to 3 has to pass 3.
        // onBuildingFinished passes the level as it stands, because there the countdown has
        // already raised it.
        TaskSystem::getInstance()->upgradCastleTask(castleId, building->level + 1);
    }
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->buildUpgradeSpeedCallBack(castleId);
    }
}

void speedUpTower(const std::string& towerKey)
{
    int secondsLeft = 0;
    for (Tower* tower : SceneController::getInstance()->m_towers) {
        if (tower->m_towerKey == towerKey) {
            // The seconds are read before the tower is finished, since the price depends on what
            // was left.
            secondsLeft = tower->m_upgradeSeconds;
            tower->upgradeTowerFinsh();
        }
    }
    TaskSystem::getInstance()->updataTask(TaskId::FinishDefenceTower);

    // With 650 seconds left the price is 3. If no tower has the key, the seconds stay 0 and the
    // price is 1.
    const int price = UpGradeSystem::speedUpPrice(secondsLeft);
    const GameMainScene* battle = GameMainScene::m_instance;
    // The price takes one of two ways, never both: a running battle with its UI gets the balance
    // and the change, and otherwise the wallet is charged.
    if (runningSceneIs(SceneTag::Battle) && battle && battle->m_gameUI) {
        battle->m_gameUI->setPVPDefenceDiamonds(UserInfo::getInstance()->m_diamond, -price);
    } else {
        changeDiamonds(-price);
    }
}

void speedUpSearch()
{
    const UserInfo* user = UserInfo::getInstance();
    // The price is fixed before the search scene is told that its wait was bought.
    const int price = UpGradeSystem::speedUpPrice(user->m_pvpCountdown);
    if (auto* search = runningSceneAs<SearchScene>()) {
        search->setDiamonds(user->m_diamond, -price);
        search->buySearchTimeCallBack();
    } else {
        changeDiamonds(-price);
    }
}

/// Turns that many tokens into workers; a negative number turns workers back.
void employWorkers(bool isForGold, int count)
{
    // Each kind of worker has its own token and its own counter, and the same flag must choose
    // both.
    const int tokenId = isForGold ? ItemId::GoldWorkerToken : ItemId::BuilderToken;
    // Without a token record the worker is still counted. With a count of -1 the subtraction gives
    // one token back and the line below takes one worker away.
    if (Item* tokens = findIn(SingleSystem::getInstance()->m_itemMap, tokenId)) {
        tokens->count -= count;
    }
    UserInfo* user = UserInfo::getInstance();
    (isForGold ? user->m_farmerGold : user->m_farmerCastle) += count;
}

} // namespace

void UpGradeSystem::sendUpgradeCastleRequest(int castleId)
{
    Logicupgradecastlerequest request;
    request.set_castleid(castleId);
    // Nothing changes locally yet; price and countdown are applied in onBuildingStarted.
    send(MessageId::UpgradeBuildingRequest, request);
}

void UpGradeSystem::onBuildingStarted(const Clientupgradecastleresponse& reply)
{
    removeWaitOverlay();
    if (reply.state() != 0) {
        showMessage(ConfirmId::BuildingUpgradeRefused, 5);
        return;
    }
    // Stays 0 for a building without a record, so no gold is taken then.
    int price = 0;
    if (BuildingDataInfo* building = findBuilding(reply.castleid())) {
        // The level stays: the building's node raises it when the countdown ends.
        const int levelAfterNext = std::min(reply.nextlevel(), kMaxBuildingLevel) + 1;
        // The price of this upgrade must be read before the next line overwrites it with the one
        // after. On the way to level 3 the new price comes from row 4; the cap of 5 makes row 6
        // the highest one asked for.
        price = building->upgradeGold;
        building->upgradeGold = Global::getInstance()->getCasleUpgrade(reply.castleid(), levelAfterNext).upgradeGold;
        // The time left and the whole time start out equal, and the stamp marks the moment of the
        // start. onBuildingFinished sets the stamp back to 0.
        building->upgradeTime = reply.needtime();
        building->totalTime = reply.needtime();
        building->stamp = Global::millisecondNow();
    }
    changeGold(-price);
    if (auto* home = runningSceneAs<MenuScene>()) {
        home->setCoin();
        home->buildUpgradeCallBack(reply.castleid());
    }
}

void UpGradeSystem::sendUpgradeCastleFinishRequest(int castleId)
{
    Logicupgradecastlefinishrequest request;
    request.set_castleid(castleId);
    send(MessageId::FinishBuildingRequest, request);
}

void UpGradeSystem::onBuildingFinished(const Clientupgradecastlefinishresponse& reply)
{
    // A refusal is silent: no task is counted and the record stays as it is.
    if (reply.state() != 0) {
        return;
    }
    TaskSystem::getInstance()->updataTask(TaskId::FinishBuilding);
    if (BuildingDataInfo* building = findBuilding(reply.castleid())) {
        building->stamp = 0;
        TaskSystem::getInstance()->upgradCastleTask(reply.castleid(), building->level);
    }
    if (auto* home = runningSceneAs<MenuScene>()) {
        // Neither takes a BuildingId, which does no harm: the finished building has closed its own panel.
        home->hideAssistButton(reply.castleid());
        home->cancleBuildingChooseState(reply.castleid());
    }
}

void UpGradeSystem::sendUpgradeBuyDiamondRequest(int type, const std::string& id)
{
    Logicupgradebuyfinishrequest request;
    request.set_type(type);
    request.set_id(id);
    // Nothing is charged here. The diamonds go when onSpeedUp handles the reply, at the price of
    // the time left by then.
    send(MessageId::BuyFinishRequest, request);
}

void UpGradeSystem::onSpeedUp(const Clientupgradebuyfinishresponse& reply)
{
    removeWaitOverlay();
    // A refused speed-up costs nothing and leaves the wait running.
    if (reply.result() != 0) {
        return;
    }
    switch (reply.type()) {
    // The id travels as text for each type. A building's is turned back into a number, while a
    // tower's key is used as it came.
    case SpeedUpType::Building: speedUpBuilding(leadingInt(reply.id())); break;
    case SpeedUpType::DefenceTower: speedUpTower(reply.id()); break;
    case SpeedUpType::SearchWait: speedUpSearch(); break;
    default: break;
    }
}

void UpGradeSystem::sendFarmerRequest(bool isForGold)
{
    Logicupgradefarmerrequest request;
    request.set_isforgold(isForGold);
    send(MessageId::PlaceWorkerRequest, request);
    // Counted before the server has answered; onWorkerReply takes it back if need be.
    employWorkers(isForGold, 1);
}

void UpGradeSystem::onWorkerReply(const Clientupgradefarmerresponse& reply)
{
    // Only a result above 0 is a refusal; otherwise the worker counted at sending stands. The
    // reply names the kind, so the right token and counter are restored.
    if (reply.result() > 0) {
        employWorkers(reply.isforgold(), -1);
    }
}
