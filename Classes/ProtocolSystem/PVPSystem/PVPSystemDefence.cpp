// The player's own defence map. The editor applies each change at once and reports it; a refusal is not rolled back.
#include "ProtocolSystem/PVPSystem/PVPSystem.h"

#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "app/GameMode.h"
#include "app/Global.h"
#include "app/LoadingScene.h"
#include "app/MessageId.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/TaskId.h"
#include "battle/scene/GameMainScene.h"
#include "battle/towers/Base.h"
#include "battle/towers/Tower.h"
#include "battle_ui/GameUI.h"
#include "proto/client_defencemap_change_response.pb.h"
#include "proto/client_defencemap_delete_response.pb.h"
#include "proto/client_defencemap_finishupgrade_response.pb.h"
#include "proto/client_defencemap_getmap_response.pb.h"
#include "proto/client_defencemap_upgradetower_response.pb.h"
#include "proto/client_fight_obtainkillgold_response.pb.h"
#include "proto/logic_defencemap_change_request.pb.h"
#include "proto/logic_defencemap_delete_request.pb.h"
#include "proto/logic_defencemap_finishupgrade_request.pb.h"
#include "proto/logic_defencemap_getmap_request.pb.h"
#include "proto/logic_defencemap_upgradetower_request.pb.h"
#include "proto/logic_fight_obtainkillgold_request.pb.h"

#include <algorithm>
#include <utility>

void PVPSystem::sendRequestDefenseDataMessage(int /*level*/)
{
    // This request is not quiet, so the wait overlay is up until the reply, which itself opens the
    // loading scene.
    send(MessageId::DefenceMapRequest, Logicdefencemapgetmaprequest());
}

void PVPSystem::onMapReply(const Clientdefencemapgetmapresponse& reply)
{
    // A late reply must not touch a running battle: it would replace the points that the battle
    // was set up with and fade the player out of it.
    if (runningSceneIs(SceneTag::Battle)) {
        return;
    }
    // The points may still be those of an opponent. Without clearing, try_emplace would keep them
    // wherever the ids match.
    m_defencePoints.clear();
    for (const pointInfo& point : reply.pointinfo()) {
        // The time left is sent in seconds, so the local clock is noted to count it down: 90
        // seconds with 30000 ms gone leaves 60. A tower without a running upgrade gets the stamp
        // 0. The rally point is kept as sent, while storeOpponentDefence mirrors it.
        m_defencePoints.try_emplace(
            point.pointid(), PVPDefenseInfo{.pointId = point.pointid(),
                                            .towerId = point.towerid(),
                                            .level = std::max(point.towerlevel(), 1),
                                            .upgradeTime = point.upgradetime(),
                                            .position = subTowerPosition(point.position()),
                                            .towerKey = point.towerkey(),
                                            .upgradeStartMs = point.upgradetime() > 0 ? Global::millisecondNow() : 0});
    }
    choosePvpMap(GameMode::Defence);
    fadeToScene(LoadingScene::scene());
}

void PVPSystem::sendGetMonsterDeadGold(int creditedGold)
{
    // The amount has to be remembered because the reply handler needs it to undo the credit. A new
    // claim overwrites it.
    m_creditedDefenceGold = creditedGold;
    send(MessageId::KillGoldRequest, Logicfightobtainkillgoldrequest());
}

void PVPSystem::onKillGoldReply(const Clientfightobtainkillgoldresponse& reply)
{
    // Taking the amount out and leaving 0 means one credit can be taken back only once. If 120 was
    // credited and the claim is refused, the coin display gets -120, and m_defenceGold stays for
    // another claim.
    const int credited = std::exchange(m_creditedDefenceGold, 0);
    if (reply.success()) {
        m_defenceGold = 0;
        m_defenceKill = 0;
    } else if (const GameMainScene* battle = runningBattle(); battle && battle->m_gameUI) {
        battle->m_gameUI->setCoinChange(-credited);
    }
}

void PVPSystem::sendUpgreadTowerMessage(int pointId, int towerId, int level, const std::string& towerKey,
                                        engine::Vec2 position)
{
    Logicdefencemapupgradetowerrequest request;
    request.set_pointid(pointId);
    request.set_towerid(towerId);
    // The format is the one that subTowerPosition reads. Fractions are cut off: 120.9 becomes 120.
    request.set_position(engine::format("%d,%d", static_cast<int>(position.x), static_cast<int>(position.y)));
    request.set_level(level);
    // Level 1 means that the tower has just been built; a higher level is an upgrade.
    request.set_isnew(level == 1);
    request.set_towerkey(towerKey);
    send(MessageId::UpgradeTowerRequest, request);
}

void PVPSystem::onUpgradeTowerReply(const Clientdefencemapupgradetowerresponse& reply)
{
    const GameMainScene* battle = runningBattle();
    // A result of 0 means success. Without a battle there is no tower object left to receive the
    // key.
    if (reply.result() != 0 || !battle) {
        return;
    }
    // By its site: a quick reply comes before the registry lists a tower that has just been built.
    for (const Base* site : battle->m_bases) {
        Tower* tower = site->m_tower;
        // The type is compared as well as the site, so that a tower of another type, put there in
        // the meantime, does not get the old one's key. An empty site has no tower.
        if (tower && tower->m_pointId == reply.pointid() && tower->m_towerType == reply.towerid()) {
            // The finish and delete requests name the tower by this key, so it must be stored
            // before either can refer to it.
            tower->m_towerKey = reply.towerkey();
            return;
        }
    }
}

void PVPSystem::sendFinshUpgreadTowerMessage(const std::string& towerKey)
{
    Logicdefencemapfinishupgraderequest request;
    request.set_towerkey(towerKey);
    send(MessageId::FinishTowerUpgradeRequest, request);
}

void PVPSystem::onFinishUpgradeReply(const Clientdefencemapfinishupgraderesponse& /*reply*/)
{
    // The reply only advances the task; the tower itself is not touched here.
    TaskSystem::getInstance()->updataTask(TaskId::FinishDefenceTower);
}

void PVPSystem::sendChangeDataMessage(int pointType, const std::string& changeInfo, const std::string& soldierInfo)
{
    Logicdefencemapchangerequest request;
    // Both texts are passed on as the caller built them, and pointType tells the server how to
    // read changeInfo.
    request.set_changeinfo(changeInfo);
    request.set_pointtype(pointType);
    request.set_soldierinfo(soldierInfo);
    send(MessageId::ChangeDefenceMapRequest, request);
}

void PVPSystem::onChangeReply(const Clientdefencemapchangeresponse& reply)
{
    if (!reply.success()) {
        engine::log("======Mobile has a problem============");
    }
}

void PVPSystem::sendDeleteTowerMessage(const std::string& towerKey)
{
    Logicdefencemapdeleterequest request;
    // Set m_towerToDelete before calling: the reply handler takes the site from there, not from
    // the reply.
    request.set_towerkey(towerKey);
    send(MessageId::DeleteTowerRequest, request);
}

void PVPSystem::onDeleteReply(const Clientdefencemapdeleteresponse& reply)
{
    removeWaitOverlay();
    // The site is reset on a refusal too, so a later reply cannot remove a tower chosen earlier.
    const int site = std::exchange(m_towerToDelete, NoSite);
    if (GameMainScene* battle = runningBattle(); battle && reply.success()) {
        battle->removeTower(site);
    }
}

bool PVPSystem::sendSetMapMessage(int mapId) const
{
    return m_mapChoices.contains(mapId);
}
