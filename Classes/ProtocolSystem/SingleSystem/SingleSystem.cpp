/*
 * Loads the player's items, statues and buildings at login and settles campaign battles and
 * sweeps. Loading is a chain in which each reply stores its records and sends the next request,
 * the last one handing over to the hero data, so a link that fails to fire holds up all that
 * follow. A battle report carries the counted kills, and its reply either gives back stamina or
 * pays out gold, drops and experience. The level and the second hero are read from Global when
 * that reply arrives, so they must still be those of the battle.
 */
#include "ProtocolSystem/SingleSystem/SingleSystem.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/ItemId.h"
#include "app/MapLookup.h"
#include "app/MessageId.h"
#include "app/Screen.h"
#include "app/TaskId.h"
#include "app/UserInfo.h"
#include "battle/scene/GameMainScene.h"
#include "campaign/LevelStyle.h"
#include "campaign/WorldMapScene.h"
#include "home/HomeWallet.h"

#include "proto/client_stage_castle_response.pb.h"
#include "proto/client_stage_itemdata_response.pb.h"
#include "proto/client_stage_statuedata_response.pb.h"
#include "proto/client_stage_victory_response.pb.h"
#include "proto/logic_stage_castle_request.pb.h"
#include "proto/logic_stage_itemdata_request.pb.h"
#include "proto/logic_stage_statuedata_request.pb.h"
#include "proto/logic_stage_victory_request.pb.h"

namespace {

/// "1:4&3:2&" for 4 kills of kind 1 and 2 of kind 3.
std::string killList()
{
    std::string list;
    int kind = 0;
    // The place in m_killCounts gives the kind, counted from 1, so the number rises even for a
    // kind without kills, which is then left out. Each pair ends in '&', the last one too, and no
    // kills at all give an empty string.
    for (const int kills : DataModel::getInstance()->m_killCounts) {
        ++kind;
        if (kills > 0) {
            list += engine::format("%d:%d&", kind, kills);
        }
    }
    return list;
}

// Whether the hero levels up comes from the server; nothing is compared with a threshold here. The
// experience is not reduced by a new level, one reply adds at most one level, and a hero without a
// record is skipped.
void grantExperience(int heroId, int experience, bool levelUp)
{
    if (HeroDataInfo* hero = findIn(UpGradeSystem::getInstance()->m_heroes, heroId)) {
        hero->exp += experience;
        hero->level += levelUp ? 1 : 0;
    }
}

} // namespace

SingleSystem* SingleSystem::getInstance()
{
    static SingleSystem instance;
    return &instance;
}

SingleSystem::SingleSystem()
{
    onReply(MessageId::VictoryReply, &SingleSystem::onResult);
    onReply(MessageId::ItemDataReply, &SingleSystem::onItemData);
    onReply(MessageId::BuildingDataReply, &SingleSystem::onBuildingData);
    onReply(MessageId::StatueDataReply, &SingleSystem::onStatueData);
}

void SingleSystem::addItem(int itemId, int count)
{
    // try_emplace returns the existing stack untouched or a new one with a count of 0, so one
    // addition serves both: 2 added to nothing makes 2, and 2 added to 3 makes 5.
    m_itemMap.try_emplace(itemId, Item{.type = itemId}).first->second.count += count;
}

int SingleSystem::itemCount(int itemId) const
{
    const Item* stack = findIn(m_itemMap, itemId);
    return stack ? stack->count : 0;
}

int SingleSystem::buildingLevel(int buildingId) const
{
    const BuildingDataInfo* building = findIn(m_buildingMap, buildingId);
    return building ? building->level : 0;
}

int SingleSystem::statueLevel(int statueId) const
{
    const StatueData* statue = findIn(m_statueMap, statueId);
    return statue ? statue->statueLevel : 0;
}

// The login chain: items, statues, buildings.

void SingleSystem::sendItemDataRequestMessage(int /*unused*/)
{
    send(MessageId::ItemDataRequest, Logicstageitemdatarequest());
}

void SingleSystem::onItemData(const Clientstageitemdataresponse& reply)
{
    for (const auto& stack : reply.item()) {
        // The count is assigned, unlike in addItem(), because the server sends the whole stock;
        // adding would double it if the data were loaded again.
        m_itemMap.try_emplace(stack.type(), Item{.type = stack.type()}).first->second.count = stack.count();
    }
    sendStatueDataRequest();
}

void SingleSystem::sendStatueDataRequest()
{
    send(MessageId::StatueDataRequest, Logicstagestatuedatarequest());
}

void SingleSystem::onStatueData(const Clientstagestatuedataresponse& reply)
{
    for (const auto& statue : reply.statueinfos()) {
        // A statue already in the map keeps its present level, whereas items and buildings take
        // over the values of the reply.
        m_statueMap.try_emplace(statue.statueid(), StatueData{statue.statueid(), statue.statuelevel()});
    }
    sendBuildingDataRequest();
}

void SingleSystem::sendBuildingDataRequest()
{
    send(MessageId::BuildingDataRequest, Logicstagecastlerequest());
}

void SingleSystem::onBuildingData(const Clientstagecastleresponse& reply)
{
    for (const auto& building : reply.castledata()) {
        // The upgrade ended while the player was away, so the tasks hear of it here. The level
        // sent to them is the one in the reply.
        if (building.upgradetime() == BuildingDataInfo::kUpgradeFinished) {
            TaskSystem::getInstance()->updataTask(TaskId::FinishBuilding);
            TaskSystem::getInstance()->upgradCastleTask(building.castleid(), building.level());
        }
        // The whole record is replaced. The stamp is taken only while an upgrade runs, as
        // upgradeTime means the seconds left at that moment; a finished or absent upgrade gets 0.
        m_buildingMap[building.castleid()] = {
            .castleId = building.castleid(),
            .level = building.level(),
            .upgradeTime = building.upgradetime(),
            .upgradeGold = building.upgradegold(),
            .totalTime = Global::getInstance()->getCasleUpgrade(building.castleid(), building.level()).upgradeTime,
            .stamp = building.upgradetime() > 0 ? Global::millisecondNow() : 0,
        };
    }
    // Ends this service's part of the login chain and starts the loading of the heroes.
    UpGradeSystem::getInstance()->sendHeroDataRequest();
}

// Battles and sweeps

void SingleSystem::sendGameVictoryQequestMessage(int life, int stage, int /*extra*/, bool isWipe, bool isVectory)
{
    Logicstagevictoryrequest request;
    request.set_life(life);
    request.set_stage(stage);
    // The kills come from DataModel at the moment of sending, so its counters must not be reset
    // before this call.
    request.set_monsterkill(killList());
    request.set_iswipe(isWipe);
    request.set_isvectory(isVectory);
    send(MessageId::VictoryRequest, request);
}

void SingleSystem::onResult(const Clientstagevictoryresponse& reply)
{
    removeWaitOverlay();
    const int level = Global::getInstance()->m_level;
    GameMainScene* battle = GameMainScene::m_instance;
    if (!reply.isvictory()) {
        // A lost battle gives back the stamina cost of its level. The return below keeps it from
        // reaching the tasks, the drop and the experience.
        UserInfo::getInstance()->m_stamina += HeartSystem::staminaCost(level);
        if (battle) {
            battle->onEndGame(0, 0, 0, 0, 0);
        }
        return;
    }

    // Before the battle records the win, which would hide that it is the first.
    TaskSystem* tasks = TaskSystem::getInstance();
    if (!LoginSystem::getInstance()->m_stages.contains(level)) {
        tasks->checkOpenNoviceTask(level);
    }
    tasks->updataLevelTask(level);

    // The reply's `level` is the number of stars.
    if (reply.iswipe()) {
        // A sweep settles its ticket, gold and stars there. The drop, the task and the experience
        // after this branch are common to sweeps and battles.
        onSweepWon(reply);
    } else if (battle) {
        changeGold(reply.gold());
        battle->onEndGame(reply.gold(), reply.level(), reply.itemtype(), reply.mainheroexp(), reply.sectionheroexp());
    }
    grantDrop(reply.itemtype(), reply.itemcount());
    tasks->updataTask(TaskId::WinLevel);
    // The main hero and the chosen second hero each have their own experience and their own level
    // mark in the reply.
    grantExperience(HeroId::Main, reply.mainheroexp(), reply.mainheroupgrade());
    grantExperience(Global::getInstance()->m_heroId, reply.sectionheroexp(), reply.sectionheroupgrade());
}

void SingleSystem::onSweepWon(const Clientstagevictoryresponse& reply)
{
    // The ticket is taken off the local count here, after a won sweep, and not when the request is
    // sent.
    if (Item* tickets = findIn(m_itemMap, ItemId::SweepTicket)) {
        --tickets->count;
    }
    if (auto* map = runningSceneAs<WorldMapScene>()) {
        map->onEndGame(reply.gold(), reply.level(), reply.itemtype(), reply.mainheroexp(), reply.sectionheroexp());
    } else {
        // The back key has left the map while the reply was awaited.
        changeGold(reply.gold());
    }
    // Every sweep adds its stars again; the server counts the same way.
    const LevelInfo* level = Global::getInstance()->getLevelInfo(Global::getInstance()->m_level);
    // Only a level known to be starless is left out; one without level info still counts. A reply
    // with 3 stars raises the total by 3.
    if (!level || level->levelType != LevelStyle::Starless) {
        UserInfo::getInstance()->m_star += reply.level();
    }
}

void SingleSystem::grantDrop(int itemType, int pieceCount)
{
    // Ids above ItemId::PieceBase are pieces of a unit, and the count applies to them alone. An
    // ordinary item drops once whatever the count says, and a type of 0 or less means no drop.
    if (itemType > ItemId::PieceBase) {
        UpGradeSystem::getInstance()->addPieces(ItemId::unitOfPiece(itemType), pieceCount);
    } else if (itemType > 0) {
        addItem(itemType, 1);
    }
}
