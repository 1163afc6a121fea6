// An attack on another player's map: the defender's heroes, the bosses, the army and its deploy points.
#include "battle/scene/GameMainScene.h"

#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/MonsterId.h"
#include "app/SettingsKey.h"
#include "battle/monsters/BossMonster.h"
#include "battle/props/AddMonsterFlag.h"
#include "battle/props/Teleport.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/Parking.h"
#include "battle/scene/SceneController.h"
#include "battle/towers/Tower.h"
#include "battle_ui/GameUI.h"
#include "engine/Engine.h"

#include <algorithm>

namespace {

// Runs an attack: it posts the defender's heroes, brings in up to two bosses and sends the army
// out in batches paid from the battle gold. initFirstDeployPoint plants the flag and sets
// m_deployWay, which later batches and the jumps of the boss then follow. While two bosses exist,
// one waits at kParkingPoint; activeBoss finds the one in play and onReplaceBossMonster exchanges
// them. As the attack advances, onSetTeleport opens the next deploy point, removes the old one and
// takes flag and way along if the flag stood there.
constexpr int kDeployFlagZ = 999;
// Fills the places of a boss that is not there, so the interface still receives a full pair of
// times for it.
constexpr float kAbsentBossCoolDown = 6;

/// The army places that a monster building of this level gives.
int armyCapacity(int buildingLevel)
{
    // Level 2 gives 10 + 20 * 2 = 50 places and level 5 gives 110; a level outside 2 to 5 gives
    // 30.
    return buildingLevel >= 2 && buildingLevel <= 5 ? 10 + 20 * buildingLevel : 30;
}

/// The boss of an army slot, at the start of the first way; null for an empty slot.
BossMonster* addBoss(int slot)
{
    DataModel* model = DataModel::getInstance();
    if (!MonsterId::isBoss(model->m_armySlots[slot])) {
        return nullptr;
    }
    BossMonster* boss = BossMonster::create();
    boss->m_monsterId = model->m_armySlots[slot];
    boss->m_level = 1;
    boss->m_wayId = PvpWay::ToCastle;
    // Has to follow the way id and precede the next line, which takes the starting position from
    // m_from.
    boss->getCurrentWaypoint();
    boss->setPosition(boss->m_from);
    SceneController::getInstance()->addOjectToScene(boss);
    // A boss is sent once, at the start, so its slot is entered as one unit sent.
    model->m_armySentCounts[slot] = 1;
    return boss;
}

// Takes a boss out of play without removing it from the scene. Both the state and the place
// matter, since activeBoss looks at either, and the target is dropped so that the parked boss
// holds on to no opponent.
void park(BossMonster& boss)
{
    boss.setState(MonsterState::Parked);
    boss.setPosition(kParkingPoint);
    boss.clearTargetRole();
}

GameUI::BossCoolTimes coolTimesOf(const BossMonster* boss)
{
    if (!boss) {
        return {kAbsentBossCoolDown, kAbsentBossCoolDown};
    }
    return {static_cast<float>(boss->getSkillDurationTime(BossSkillSlot::First)),
            static_cast<float>(boss->getSkillDurationTime(BossSkillSlot::Second))};
}

/// The skills are numbered through, two to a boss; 0 for none.
int skillIdOf(const BossMonster* boss, int skill)
{
    // The first boss has skills 1 and 2, the next one 2 * 1 + 1 = 3 and 4. As 0 means no boss, the
    // numbering has to start at 1.
    return boss ? 2 * (boss->m_monsterId - MonsterId::FirstBoss) + skill : 0;
}

} // namespace

void GameMainScene::initArmyCapacity()
{
    // Without a monster building the number of places stays as it was.
    if (const auto* building = findIn(SingleSystem::getInstance()->m_buildingMap, BuildingId::MonsterBuilding)) {
        DataModel::getInstance()->m_armyUnitsLeft = armyCapacity(building->level);
    }
}

void GameMainScene::initSendSchedule()
{
    DataModel* model = DataModel::getInstance();
    for (int slot = 0; slot < DataModel::MonsterSlots; ++slot) {
        // An empty slot is passed over, so its interval and cost keep their earlier values.
        if (model->m_armySlots[slot] <= 0) {
            continue;
        }
        model->m_autoSend[slot] = 0;
        // Interval and cost come from the row of level 1, whatever the star level of the monster;
        // onPVPAttackAutoAddMonster looks up the row of the real level for seats and group size.
        if (const MonsterInfo* row = Global::getInstance()->getMonsterInfo(model->m_armySlots[slot], 1)) {
            m_slotInterval[slot] = static_cast<int>(row->value10);
            m_slotCost[slot] = row->mercenary;
        }
    }
}

void GameMainScene::createPVPAttackHero()
{
    const std::vector<TeleportInfo>& posts = DataModel::getInstance()->m_teleports;
    // The list is rebuilt from nothing as "id,level&" per hero, so a second call does not double
    // it.
    m_attackHeroList.clear();
    for (const auto& [id, defender] : PVPSystem::getInstance()->m_defenderHeroes) {
        m_attackHeroList += engine::format("%d,%d&", defender.heroId, defender.heroLevel);
        SectionHero* hero = SectionHero::create();
        hero->m_heroId = defender.heroId;
        hero->m_level = defender.heroLevel;
        // The parking point is the fallback: a hero whose slot matches no deploy point of this map
        // stays there.
        hero->setPosition(kParkingPoint);
        if (const auto post = std::ranges::find(posts, defender.slot, &TeleportInfo::neutralIndex);
            post != posts.end()) {
            hero->setPosition(post->position);
            hero->m_neutralIndex = post->neutralIndex;
            hero->m_deleteIndex = post->deleteIndex;
        }
        // Read back only after the post has been looked up, so that the station is the final
        // place, be it the post or the parking point.
        hero->m_stationPoint = hero->position();
        hero->m_teleportIndex = defender.slot;
        hero->m_facing = Facing::Right;
        m_sceneController->addOjectToScene(hero);
        m_pvpHeroes.emplace_back(hero);
    }
}

// Called by initTeleport for the main start point. The bosses take the two slots after the
// ordinary monsters: the first enters the way at once, the second is created as well but parked
// until onReplaceBossMonster fetches it.
void GameMainScene::initFirstDeployPoint(Teleport& point, const TeleportInfo& record)
{
    setFlagPos(record.position, record.neutralIndex, true);
    m_deployWay = record.wayId;
    m_boss1 = addBoss(DataModel::MonsterSlots);
    if (m_boss1) {
        point.showSelected(true);
    }
    m_boss2 = addBoss(DataModel::MonsterSlots + 1);
    if (m_boss2) {
        park(*m_boss2);
    }
}

void GameMainScene::initAttackUI()
{
    const bool pair = m_gameUI->m_bossCount == 2;
    // With neither one nor two bosses there is nothing to set up.
    if (!pair && m_gameUI->m_bossCount != 1) {
        return;
    }
    const BossMonster* first = m_boss1;
    const BossMonster* second = pair ? m_boss2.get() : nullptr;
    m_gameUI->setBossSkillCoolTime(coolTimesOf(first), coolTimesOf(second));
    // The buttons appear only if every boss that m_bossCount promises was really created. With a
    // single boss, second is null and its two skill ids are 0.
    if (first && (second || !pair)) {
        m_gameUI->initBossSkillButton(skillIdOf(first, 1), skillIdOf(first, 2), skillIdOf(second, 1),
                                      skillIdOf(second, 2));
    }
}

// Gives the first boss that is neither parked nor in the given state, or null. Callers name the
// state that rules a boss out for them, such as Dead for a jump to another waypoint.
BossMonster* GameMainScene::activeBoss(int unlessInState) const
{
    for (BossMonster* boss : {m_boss1.get(), m_boss2.get()}) {
        if (boss && !isParked(*boss) && boss->m_state != unlessInState) {
            return boss;
        }
    }
    return nullptr;
}

void GameMainScene::onBossMonsterUseSkill(int skill)
{
    if (BossMonster* boss = activeBoss(MonsterState::Parked)) {
        boss->m_currentSkill = skill;
        boss->setState(MonsterState::Skill);
    }
}

bool GameMainScene::onReplaceBossMonster(int which)
{
    // A nonzero value brings in m_boss1, zero brings in m_boss2. The exchange is refused unless
    // the incoming boss is alive and parked, so asking for the boss already in play changes
    // nothing.
    BossMonster* incoming = which != 0 ? m_boss1 : m_boss2;
    BossMonster* outgoing = which != 0 ? m_boss2 : m_boss1;
    if (!incoming || !outgoing || incoming->isDead() || !isParked(*incoming)) {
        return false;
    }
    // The takeover comes before the parking, because park overwrites the place, state and target
    // of the outgoing boss.
    incoming->takeOverFrom(*outgoing);
    park(*outgoing);
    return true;
}

void GameMainScene::setBossMonsterTeleport(engine::Vec2 point)
{
    BossMonster* boss = activeBoss(MonsterState::Dead);
    const Way* way = DataModel::getInstance()->getWayMapData(Way::key(m_deployWay, Lane::Middle));
    if (!boss || !way) {
        return;
    }
    // The boss can only walk from waypoint to waypoint, so the point is replaced by the nearest
    // one on the middle lane. If that is the fourth point of the way, the index passed on is 3.
    const auto nearest = std::ranges::min_element(
        way->m_points, {}, [point](const WayPoint& waypoint) { return engine::distance(waypoint.m_position, point); });
    // The way is set before the waypoint, as the index counts along the points of m_deployWay.
    boss->m_wayId = m_deployWay;
    boss->placeAtWaypoint(static_cast<int>(nearest - way->m_points.begin()));
    boss->setState(MonsterState::Walk);
    boss->onSetMonsetrDir();
    boss->clearTargetRole();
}

void GameMainScene::onPVPAttackAutoAddMonster(int slot)
{
    DataModel* model = DataModel::getInstance();
    // What remains after paying for one batch; a negative result means the batch cannot be paid
    // and nothing is sent.
    const int resource = model->m_battleGold - m_slotCost[slot];
    if (model->m_armyUnitsLeft <= 0 || resource < 0) {
        return;
    }
    const int kind = model->m_armySlots[slot];
    const auto* record = findIn(UpGradeSystem::getInstance()->m_monsters, kind);
    // A monster without an upgrade record is looked up at level 0.
    const MonsterInfo* row = Global::getInstance()->getMonsterInfo(kind, record ? record->starLevel : 0);
    if (!row) {
        return;
    }
    // Not even one more unit fits, so automatic sending is switched off for this slot and its
    // display refreshed.
    if (model->m_armyUnitsLeft < row->seat) {
        model->m_autoSend[slot] = 0;
        m_gameUI->changeBattleMonsterNumber(slot);
        return;
    }

    const char* spent = SettingsKey::UnsettledAttackGold;
    for (int sent = 0; sent < row->groupSize && model->m_armyUnitsLeft > 0; ++sent) {
        // The stored sum grows with each unit, while the resource pays once for the batch.
        Global::setIntegerForKey(spent, Global::getIntegerForKey(spent) + m_slotCost[slot]);
        // Groups of one or two take random lanes, while larger groups are dealt over the lanes in
        // turn by the remainder.
        addMonster(kind, m_deployWay, row->groupSize <= 2 ? Lane::Random : Lane::First + sent % Lane::Last);
        m_gameUI->setAtkRes(resource);
        // Each unit takes its seats separately and the count stops at 0. With 6 places, 4 seats
        // and a group of 3, the first unit leaves 2, the second leaves 0, and the third is not
        // sent.
        model->m_armyUnitsLeft = std::max(model->m_armyUnitsLeft - row->seat, 0);
        m_gameUI->changeBattleMonsterNumber();
    }
}

void GameMainScene::setFlagPos(engine::Vec2 point, int index, bool start)
{
    // There is one flag for the whole battle: the first call creates it, later ones only move it
    // and update the point it belongs to.
    if (!m_deployFlag) {
        m_deployFlag = AddMonsterFlag::create();
        m_sceneController->addOjectToScene(m_deployFlag, kDeployFlagZ);
    }
    m_deployFlag->m_flagPointId = index;
    m_deployFlag->m_onStartPoint = start;
    m_deployFlag->setPosition(point);
    m_deployFlag->playLayFlag();
}

void GameMainScene::onSetTeleport(int newIndex, int oldIndex, int wayId)
{
    if (m_teleportPoints.empty()) {
        return;
    }
    Teleport* opened = nullptr;
    for (Teleport* point : m_teleportPoints) {
        if (point->m_teleportID == newIndex) {
            point->setIsCanClick(true);
            opened = point;
        }
    }
    // The old point is fetched by its id while it is still in the list; if it is already gone,
    // flag and way stay as they are.
    if (Teleport* replaced = getTeleport(oldIndex)) {
        // The flag moves only if it stood on the replaced point, so a choice the player made
        // elsewhere is kept.
        if (opened && m_deployFlag && m_deployFlag->m_flagPointId == oldIndex) {
            opened->setSelectSprite();
            setFlagPos(opened->position(), newIndex, opened->m_isStartPoint);
            m_deployWay = opened->m_wayId;
        }
        std::erase(m_teleportPoints, replaced);
        m_sceneController->removeObjectFromScene(replaced);
    }

    if (wayId == PvpWay::ToCastle) {
        m_damageCode = newIndex * 10;
    } else if (wayId == PvpWay::ToGoldMine) {
        // Only the units digit is replaced here: 30 becomes 35 for point 5. replayDamage splits
        // its code into tens and units in the same manner.
        m_damageCode = m_damageCode / 10 * 10 + newIndex;
    }
    for (Tower* tower : m_sceneController->m_towers) {
        // The towers guarding the newly opened point are marked as captured; those in ruins keep
        // their state.
        if (tower->m_chainIndex == newIndex && tower->m_towerState != TowerState::Ruined) {
            tower->setDamageState(TowerDamage::Captured);
        }
    }
}
