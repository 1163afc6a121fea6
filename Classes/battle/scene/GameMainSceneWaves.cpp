// The wave clock, and how monsters enter the battle.
#include "battle/scene/GameMainScene.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "app/MonsterId.h"
#include "app/PopupTag.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "battle/monsters/BasicsMonster.h"
#include "battle/monsters/BossMonster.h"
#include "battle/props/Teleport.h"
#include "battle/props/Tip.h"
#include "battle/scene/SceneController.h"
#include "battle/scene/Wave.h"
#include "battle_ui/GameUI.h"
#include "battle_ui/NewMonsterTipLayer.h"
#include "engine/Engine.h"

#include <algorithm>

namespace {

constexpr engine::Vec2 kTipPosition{70, 550};
constexpr int kTipZ = 399;
constexpr int kMonsterCardZ = 600;

/// An attack's monster enters at the first waypoint as near as this to an open deploy point.
constexpr float kEntryDistance = 45;
// Exclusive limit of the random shift, in map units, that scatter() gives along one axis.
constexpr int kEntryScatter = 100;

/// A monster at the start of its lane, not yet set up.
Monster* createMonster(int kind, int level, int way, int lane)
{
    Monster* monster = MonsterId::isBoss(kind) ? static_cast<Monster*>(BossMonster::create()) : BasicsMonster::create();
    monster->m_monsterId = kind;
    monster->m_level = level;
    monster->m_wayId = way;
    monster->m_hiddenWay = lane == Lane::Hidden;
    // A lane of 0 or less draws one from First to Last for this monster alone. Lane 4 becomes lane
    // 2 with m_hiddenWay set, and lanes 1 to 3 are kept as given.
    if (lane <= Lane::Random) {
        monster->m_wayType = engine::randomInt(Lane::First, Lane::Last);
    } else {
        monster->m_wayType = monster->m_hiddenWay ? Lane::Middle : lane;
    }
    // Way and lane have to be set by now: this call finds the start of the lane, and the next line
    // reads it from m_from.
    monster->getCurrentWaypoint();
    monster->setPosition(monster->m_from);
    return monster;
}

// Picks a size below kEntryScatter, then a sign: scatter(40) is negative about 40 times in 100.
int scatter(int percentNegative)
{
    const int offset = engine::randomBelow(kEntryScatter);
    return engine::randomBelow(100) < percentNegative ? -offset : offset;
}

} // namespace

// Groups the level's rows into waves. Only neighbouring rows are compared, so the rows of one wave
// must stand together: wave numbers 1, 1, 2 with counts 3, 2, 4 give two waves with totals 5 and
// 4. The rows are copies, so progress never reaches DataModel, and a second call leaves running
// waves untouched.
void GameMainScene::changeWaveInfo()
{
    if (!m_battleWaves.empty()) {
        return;
    }
    for (const WaveInfo& row : DataModel::getInstance()->m_waves) {
        if (m_battleWaves.empty() || m_battleWaves.back().m_rows.back().waveNumber != row.waveNumber) {
            m_battleWaves.emplace_back();
        }
        m_battleWaves.back().m_rows.push_back(row);
        m_battleWaves.back().m_total += row.count;
    }
}

// Creates the level's monsters ahead of time, one for each count of each row. They wait in
// m_pendingMonsters until onSingleAddMonster() picks them out by kind, level and way.
void GameMainScene::initSingleCreateMonster()
{
    for (const WaveInfo& row : DataModel::getInstance()->m_waves) {
        for (int i = 0; i < row.count; ++i) {
            Monster* monster = createMonster(row.monsterKind, row.monsterLevel, row.wayId, row.lane);
            // The boss levels come from the row and are set before initAwake(), so that they are
            // in place when it sets the monster up.
            if (MonsterId::isBoss(row.monsterKind)) {
                monster->m_starLevel = row.bossStarLevel;
                monster->m_skill1Level = row.bossSkill1Level;
                monster->m_skill2Level = row.bossSkill2Level;
            }
            monster->initAwake();
            m_pendingMonsters.emplace_back(monster);
        }
    }
}

void GameMainScene::runWave(float dt)
{
    // During the countdown no wave's clock moves, not even that of an earlier wave with rows left
    // to send. The frame that ends the countdown still returns, so the waves resume a frame later.
    if (m_waitingNextWave) {
        if (m_nextWaveCountdown > 0) {
            m_nextWaveCountdown -= dt;
            m_waitingNextWave = m_nextWaveCountdown > 0;
        }
        return;
    }
    // Earlier waves keep running beside the newest one. The limit is read again on each pass,
    // because onWaveComplete() may raise it inside the loop.
    for (int index = 0; index < std::ssize(m_battleWaves) && index <= m_lastRunnableWave; ++index) {
        Wave& wave = m_battleWaves[index];
        wave.m_started = true;
        wave.m_elapsed += dt;
        for (WaveInfo& row : wave.m_rows) {
            runWaveRow(wave, row, dt);
        }
    }
}

// Takes one row a single step: wait for startDelay, send its monsters, then finish. Each change of
// stage uses up a frame. With a count of 3 and an interval of 1 second, monsters leave at about 0,
// 1 and 2 seconds after the row starts, and the step after the third marks it finished.
void GameMainScene::runWaveRow(Wave& wave, WaveInfo& row, float dt)
{
    if (row.finished) {
        return;
    }
    if (!row.started) {
        row.started = wave.m_elapsed >= row.startDelay;
        return;
    }
    if (row.spawned >= row.count) {
        row.finished = true;
        // onWaveComplete() counts m_waveIndex up once per wave, so it equals the wave count only
        // when the last total has been reached.
        m_allSpawned = m_allSpawned || m_waveIndex == DataModel::getInstance()->m_waveCount;
        return;
    }

    if (row.spawned == 0 || row.sinceLastSpawn >= row.spawnInterval) {
        // m_total is the sum of the row counts, so this holds exactly once, at the wave's last
        // monster, whichever row sends it.
        if (++wave.m_spawned >= wave.m_total) {
            onWaveComplete();
        }
        onSingleAddMonster(row.monsterKind, row.monsterLevel, row.wayId);
        ++row.spawned;
        row.sinceLastSpawn = 0;
    }
    row.sinceLastSpawn += dt;
}

void GameMainScene::onWaveComplete()
{
    const DataModel* model = DataModel::getInstance();
    // After the increment m_waveIndex is the index of the next wave, whose first row holds the
    // delay before it. A delay of 0 sets no countdown.
    if (++m_waveIndex >= model->m_waveCount) {
        return;
    }
    ++m_lastRunnableWave;
    m_nextWaveCountdown = m_waveIndex < std::ssize(m_battleWaves) ? m_battleWaves[m_waveIndex].m_rows[0].waveDelay : 0;
    m_waitingNextWave = m_nextWaveCountdown > 0;
    if (model->m_currentWave < model->m_waveCount) {
        m_gameUI->setCurWave(model->m_currentWave + 1);
    }
}

void GameMainScene::onSingleAddMonster(int kind, int level, int way)
{
    // The lane is not compared, so among monsters alike in kind, level and way the one created
    // first goes first. Without a match nothing enters.
    const auto next = std::ranges::find_if(m_pendingMonsters, [&](const Monster* monster) {
        return monster->m_monsterId == kind && monster->m_level == level && monster->m_wayId == way;
    });
    if (next == m_pendingMonsters.end()) {
        return;
    }
    m_sceneController->addOjectToScene(*next);
    announceIfNew(kind);
    // Erased last: `next` is invalid afterwards, and by now the registry's queue holds the monster
    // too.
    m_pendingMonsters.erase(next);
}

void GameMainScene::addMonster(int kind, int way, int lane)
{
    // Monsters added here have level 0 and do not come from the pending list.
    Monster* monster = createMonster(kind, 0, way, lane);
    m_sceneController->addOjectToScene(monster);
    if (m_mode != GameMode::Attack) {
        monster->initAwake();
        announceIfNew(kind);
        return;
    }

    // It hurries unseen to its first waypoint, so that a batch does not appear on one spot.
    monster->m_speed += Monster::kDeployBoost;
    monster->setVisible(false);
    enterAtOpenPoint(*monster);

    DataModel* model = DataModel::getInstance();
    // m_armySentCounts runs parallel to m_armySlots, so the slot's offset is also the index of its
    // count. A kind without a slot is not counted.
    if (const auto slot = std::ranges::find(model->m_armySlots, kind); slot != model->m_armySlots.end()) {
        ++model->m_armySentCounts[slot - model->m_armySlots.begin()];
    }
}

// Walks the lane from its start and takes the first waypoint near an open deploy point, one with
// either of its sprites visible. If there is none, or no way, the monster stays at the start of
// the lane.
void GameMainScene::enterAtOpenPoint(Monster& monster)
{
    const Way* way = monster.way();
    for (int index = 0; way && index <= way->lastIndex(); ++index) {
        const engine::Vec2 waypoint = way->m_points[index].m_position;
        const bool open = std::ranges::any_of(m_teleportPoints, [&](const Teleport* point) {
            return (point->m_normalSprite->isVisible() || point->m_selectedSprite->isVisible()) &&
                   engine::distance(point->position(), waypoint) < kEntryDistance;
        });
        if (open) {
            monster.placeAtWaypoint(index);
            // The shift changes where the segment begins, so the position is set again and the
            // segment measured after it.
            monster.m_from += {scatter(50), scatter(40)};
            monster.setPosition(monster.m_from);
            monster.measureSegment();
            return;
        }
    }
}

// A missing setting reads as true, so the first monster of a kind shows a tip, and the stored
// false keeps later ones quiet. Kinds from BossBase up are left out.
void GameMainScene::announceIfNew(int kind)
{
    const std::string key = SettingsKey::isNewMonster(kind);
    if (kind < MonsterId::BossBase && Global::getBoolForKey(key, true)) {
        displayTip(kind);
        playSound(UiSound::NewMonster);
        Global::setBoolForKey(key, false);
    }
}

void GameMainScene::displayTip(int kind)
{
    if (MonsterId::isBoss(kind)) {
        return;
    }
    // The earlier tips make room before the new one joins the list, so it is not moved itself. The
    // size passed to appear() is therefore the number of tips before it.
    for (Tip* earlier : m_tips) {
        earlier->moveDown();
    }
    Tip* tip = Tip::create(kind);
    tip->setPosition(kTipPosition);
    tip->appear(static_cast<int>(m_tips.size()));
    addChild(tip, kTipZ);
    m_tips.emplace_back(tip);
}

void GameMainScene::displayTipBoard(int kind)
{
    setPaused(true);
    addChild(NewMonsterTipLayer::create(kind), kMonsterCardZ, PopupTag::NewMonster);
}
