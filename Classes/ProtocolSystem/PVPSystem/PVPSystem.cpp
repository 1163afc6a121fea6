// The service as a whole, and its attack half: the match and the report.
#include "ProtocolSystem/PVPSystem/PVPSystem.h"

#include "ProtocolSystem/HeartSystem/HeartSystem.h"
#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "ProtocolSystem/RankingSystem/RankingSystem.h"
#include "ProtocolSystem/TaskSystem/TaskSystem.h"
#include "ProtocolSystem/UpGradeSystem/Experience.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/ConfirmId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/LevelId.h"
#include "app/ListText.h"
#include "app/MapLookup.h"
#include "app/MessageId.h"
#include "app/MonsterId.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/TaskId.h"
#include "app/TowerType.h"
#include "app/UserInfo.h"
#include "battle/roles/AttackBuilding.h"
#include "battle/scene/GameMainScene.h"
#include "proto/client_defencemap_change_response.pb.h"
#include "proto/client_defencemap_delete_response.pb.h"
#include "proto/client_defencemap_finishupgrade_response.pb.h"
#include "proto/client_defencemap_getmap_response.pb.h"
#include "proto/client_defencemap_upgradetower_response.pb.h"
#include "proto/client_fight_fight_response.pb.h"
#include "proto/client_fight_fightend_response.pb.h"
#include "proto/client_fight_fightgold_response.pb.h"
#include "proto/client_fight_obtainkillgold_response.pb.h"
#include "proto/logic_fight_fight_request.pb.h"
#include "proto/logic_fight_fightend_request.pb.h"
#include "proto/logic_fight_fightgold_request.pb.h"
#include "pvp/SearchScene.h"

#include <algorithm>

namespace {

constexpr int AttackSeconds = 300;
/// The statues of the arrow, soldier and shell lines stand on this site and the next two.
constexpr int FirstStatueSite = 11;

/// Until the first boss has been in a fight, the tutorial is still to come.
bool attackTutorialIsDue()
{
    // Both conditions must hold: the TeachAttack key is still unset and the first boss has no
    // experience. If the boss list lacks the first boss, the answer is false and the real opponent
    // is stored.
    const BossDataInfo* boss = findIn(UpGradeSystem::getInstance()->m_bosses, MonsterId::FirstBoss);
    return !Global::getBoolForKey(SettingsKey::TeachAttack) && boss && boss->exp == 0;
}

int lootOf(const AttackBuilding* building)
{
    // A missing building counts as no loot, so the caller can add up both sides without checking
    // either.
    return building ? building->m_lootTaken : 0;
}

/// The reply's gold is the loot less the army, which the counter has shown as paid already: the spoils are the loot
/// alone, the gold that the defender loses.
void showResult(GameMainScene& battle, const Clientfightfightendresponse& reply, int loot)
{
    // The popup has room for two bosses: the first and the last.
    const int count = reply.bossexp_size();
    // With one gain the second place stays an empty message, so the same boss is not shown twice.
    // With three gains, entries 0 and 2 are shown and entry 1 is left out, although
    // onFightEndReply credits all three.
    const bossExp first = count > 0 ? reply.bossexp(0) : bossExp();
    const bossExp second = count > 1 ? reply.bossexp(count - 1) : bossExp();
    battle.onPVPEndGame(reply.medal(), loot, reply.rankgold(), reply.resultstar(), first.bossid(), first.exp(),
                        second.bossid(), second.exp());
}

} // namespace

void choosePvpMap(int gameMode)
{
    // Only the selection is stored here. Changing the scene is left to the caller, which must call
    // this first so that the next scene finds the mode and level set.
    Global* global = Global::getInstance();
    global->m_gameMode = gameMode;
    global->m_chapter = 0;
    global->m_level = LevelId::PvpMap;
}

PVPSystem* PVPSystem::getInstance()
{
    static auto* instance = new PVPSystem();
    return instance;
}

PVPSystem::PVPSystem()
{
    // The handlers are registered on the first getInstance(). The send methods need the instance,
    // so a reply to one of them finds its handler in place.
    onReply(MessageId::DefenceMapReply, &PVPSystem::onMapReply);
    onReply(MessageId::MatchReply, &PVPSystem::onMatchReply);
    onReply(MessageId::FightGoldReply, &PVPSystem::onFightGoldReply);
    onReply(MessageId::FightEndReply, &PVPSystem::onFightEndReply);
    onReply(MessageId::UpgradeTowerReply, &PVPSystem::onUpgradeTowerReply);
    onReply(MessageId::FinishTowerUpgradeReply, &PVPSystem::onFinishUpgradeReply);
    onReply(MessageId::ChangeDefenceMapReply, &PVPSystem::onChangeReply);
    onReply(MessageId::KillGoldReply, &PVPSystem::onKillGoldReply);
    onReply(MessageId::DeleteTowerReply, &PVPSystem::onDeleteReply);
    // These four run in the background: no wait overlay, and a failure passes without a retry
    // dialog. The other requests sent here do raise the overlay, so their reply chains have to
    // take it down.
    markQuiet({MessageId::UpgradeTowerRequest, MessageId::FinishTowerUpgradeRequest, MessageId::ChangeDefenceMapRequest,
               MessageId::KillGoldRequest});
}

GameMainScene* PVPSystem::runningBattle()
{
    // The result can be null at any reply, because the player may have left the battle while the
    // request was under way. Callers must test it.
    return runningSceneIs(SceneTag::Battle) ? GameMainScene::m_instance : nullptr;
}

engine::Vec2 PVPSystem::subTowerPosition(const std::string& text)
{
    // The last two numbers count: "120,45" gives {120, 45}, and a lone "45" gives {0, 45}.
    const std::vector<int> numbers = splitInts(text, ',');
    return {numbers.size() > 1 ? numbers[numbers.size() - 2] : 0, numbers.back()};
}

void PVPSystem::sendMatchingAttackUserMessage(int matchMode)
{
    // Kept until the reply, where it decides which kind of monster data request follows the match.
    m_matchMode = matchMode;
    // A balance equal to the cost is enough. Nothing is deducted yet, so a request that fails
    // costs the player nothing.
    if (UserInfo::getInstance()->m_gold < m_searchCost) {
        showMessage(ConfirmId::NotEnoughGold, SearchScene::DialogZ);
        return;
    }
    send(MessageId::MatchRequest, Logicfightfightrequest());
}

void PVPSystem::onMatchReply(const Clientfightfightresponse& reply)
{
    // The opponent goes into DataModel because sendEndGameMessage reads the id, name and medals
    // back from there after the battle. The statue levels are reset since storeOpponentDefence
    // writes only the sites that the reply lists, and the last opponent's levels would otherwise
    // remain.
    DataModel* model = DataModel::getInstance();
    model->m_defenderName = reply.name();
    model->m_defenderId = reply.defencerid();
    model->m_defenderCastleLevel = reply.basecitylevel();
    model->m_attackTime = AttackSeconds;
    model->m_defenderMedal = reply.medal();
    model->m_defenderGoldBoxGold = reply.goldboxgold();
    model->m_defenderIconId = reply.iconid();
    model->m_defenderCastleGold = reply.basecitygold();
    model->m_statueLevels = {};
    m_defenderServerId = reply.serverid();

    // Both maps must be emptied first. The own map shares m_defencePoints, and try_emplace would
    // keep an old entry in place of the new one with the same id.
    m_defencePoints.clear();
    m_defenderHeroes.clear();
    // The tutorial replaces only the towers and heroes. Name, medals and gold are still those of
    // the matched opponent.
    if (attackTutorialIsDue()) {
        storeTutorialDefence();
    } else {
        storeOpponentDefence(reply);
    }
    choosePvpMap(GameMode::Attack);

    UserInfo* user = UserInfo::getInstance();
    // Only one branch runs, so the fee is applied once. With 900 gold and a cost of 200, the
    // search scene gets the balance 900 and the change -200, while elsewhere the balance is set to
    // 700.
    if (auto* search = runningSceneAs<SearchScene>()) {
        search->setCoin(user->m_gold, -m_searchCost);
    } else {
        user->setGold(user->m_gold - m_searchCost);
    }
    // The wait overlay stays up: the reply to this request removes it and shows the opponent.
    UpGradeSystem::getInstance()->sendMonsterDataRequest(
        m_matchMode == MatchMode::NewScene ? MonsterDataMode::NewSearch : MonsterDataMode::RepeatedSearch);
}

void PVPSystem::storeOpponentDefence(const Clientfightfightresponse& reply)
{
    auto& statueLevels = DataModel::getInstance()->m_statueLevels;
    for (const defencePointInfo& point : reply.pointinfo()) {
        // Point 1003 is hero stand 3, and its towerid then holds a hero id. A hero without an
        // entry in heroinfo is skipped, because there would be no level or equipment to fight
        // with.
        if (point.pointid() > PVPDefenseInfo::HeroPointBase) {
            const auto hero = std::ranges::find(reply.heroinfo(), point.towerid(), &defenceHeroInfo::heroid);
            if (hero != reply.heroinfo().end()) {
                m_defenderHeroes.try_emplace(hero->heroid(),
                                             PVPAttackHeroInfo{.heroId = hero->heroid(),
                                                               .slot = point.pointid() - PVPDefenseInfo::HeroPointBase,
                                                               .heroLevel = hero->herolevel(),
                                                               .equip = hero->equip(),
                                                               .skill1 = hero->skill1(),
                                                               .skill2 = hero->skill2(),
                                                               .skill3 = hero->skill3()});
            }
            continue;
        }

        // The owner placed the rally point on the mirrored map.
        const engine::Vec2 rally = subTowerPosition(point.position());
        // A level of 0 is raised to 1. On a map 1000 wide, a rally point stored at x 300 is
        // mirrored to 700, while y stays the same.
        const PVPDefenseInfo tower{.pointId = point.pointid(),
                                   .towerId = point.towerid(),
                                   .level = std::max(point.towerlevel(), 1),
                                   .upgradeTime = point.isbuilding() ? 1 : 0,
                                   .position = {engine::kScreenSize.width - rally.x, rally.y}};
        m_defencePoints.try_emplace(tower.pointId, tower);
        // Site 11 fills index 0, site 12 index 1 and so on. The upper bound follows the array's
        // size, so other sites cannot write outside it.
        if (tower.pointId >= FirstStatueSite && tower.pointId < FirstStatueSite + std::ssize(statueLevels)) {
            statueLevels[tower.pointId - FirstStatueSite] = tower.level;
        }
    }
}

void PVPSystem::storeTutorialDefence()
{
    // Slot 7 is a hero stand and pointId 7 below is a tower site, so the two do not clash. The
    // towers keep the default level 1.
    m_defenderHeroes[HeroId::Main] = {.heroId = HeroId::Main, .slot = 7, .heroLevel = 1};
    for (const PVPDefenseInfo& tower : {PVPDefenseInfo{.pointId = 2, .towerId = TowerType::Arrow},
                                        PVPDefenseInfo{.pointId = 7, .towerId = TowerType::Turret}}) {
        m_defencePoints[tower.pointId] = tower;
    }
}

void PVPSystem::sendEndGameMessage(const std::string& monster, const std::string& defencerHero, int baseCityType,
                                   int goldBoxType, int goldBoxGold, int baseCityGold, int damagePoint)
{
    // The opponent's data is still that of the last match, so this has to be sent before another
    // match reply overwrites it.
    const DataModel* model = DataModel::getInstance();
    const UserInfo* user = UserInfo::getInstance();
    Logicfightfightendrequest request;
    request.set_monster(monster);
    request.set_defenceid(model->m_defenderId);
    request.set_basecitytype(baseCityType);
    request.set_goldboxtype(goldBoxType);
    // The stored amount goes out with its sign turned: -350 is reported as 350. It is cleared only
    // when the reply arrives, so a failed report does not lose it.
    request.set_usedgold(-Global::getIntegerForKey(SettingsKey::UnsettledAttackGold));
    request.set_defenceserverid(m_defenderServerId);
    request.set_fromworldserver(false);
    // The two boss slots are neighbours and are joined by an ampersand: ids 3 and 5 give "3&5".
    request.set_bossid(
        engine::format("%d&%d", model->m_armySlots[FirstBossSlot], model->m_armySlots[FirstBossSlot + 1]));
    request.set_defencemedal(model->m_defenderMedal);
    request.set_attackermedal(user->m_medal);
    request.set_basecitygold(baseCityGold);
    request.set_goldboxgold(goldBoxGold);
    request.set_defencename(model->m_defenderName);
    request.set_attackername(user->m_nickname);
    request.set_defencerhero(defencerHero);
    request.set_damagepoint(damagePoint);
    send(MessageId::FightEndRequest, request);

    // The request holds its own copy, so the id can be cleared. The next match reply sets a new
    // one.
    m_defenderServerId.clear();
    // The attack can change the standings, so the next opening of the ranking fetches it again.
    RankingSystem::getInstance()->m_needRefresh = true;
}

void PVPSystem::onFightEndReply(const Clientfightfightendresponse& reply)
{
    Global::setIntegerForKey(SettingsKey::UnsettledAttackGold, 0);
    removeWaitOverlay();

    GameMainScene* battle = runningBattle();
    // Without a battle scene the mail and the result popup are skipped, but experience, task, gold
    // and medals below are still booked.
    const int loot = battle ? lootOf(battle->m_leftBuilding) + lootOf(battle->m_rightBuilding) : 0;
    if (battle) {
        MailSystem::getInstance()->insertAttackerMail(loot, reply.medal(), reply.resultstar(),
                                                      battle->m_attackHeroList);
    }
    for (const bossExp& gain : reply.bossexp()) {
        addExperience(findIn(UpGradeSystem::getInstance()->m_bosses, gain.bossid()), gain.exp());
    }
    // A gain in medals is what counts as a win for the task.
    if (reply.medal() > 0) {
        TaskSystem::getInstance()->updataTask(TaskId::WinAttack);
    }
    if (battle) {
        showResult(*battle, reply, loot);
    }

    // The reply's gold is net of the army's cost, and the server never lets it take the balance below 0.
    UserInfo* user = UserInfo::getInstance();
    // The gold stops at the limit: 9800 plus 300 plus 100 with a limit of 10000 gives 10000.
    // Medals have no limit here, and a negative figure lowers them.
    user->m_gold = std::min(user->m_gold + reply.gold() + reply.rankgold(), Global::getInstance()->m_goldLimit);
    user->m_medal += reply.medal();
}

void PVPSystem::sendRequestGoldMessage()
{
    send(MessageId::FightGoldRequest, Logicfightfightgoldrequest());
}

void PVPSystem::onFightGoldReply(const Clientfightfightgoldresponse& reply)
{
    // sendMatchingAttackUserMessage compares the balance with this cost, so it should be fetched
    // before a search. The chain then goes on with the heart request, and the wait overlay is not
    // removed here.
    m_searchCost = reply.gold();
    HeartSystem::getInstance()->sendIsRewardHeartRequest();
}
