// A battle from frame to frame: when it ends, what is reported, and what follows the reply.
#include "battle/scene/GameMainScene.h"

#include "ProtocolSystem/LoginSystem/LoginSystem.h"
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/MonsterId.h"
#include "app/PopupTag.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "battle/monsters/Monster.h"
#include "battle/roles/AttackBuilding.h"
#include "battle/roles/LifeBar.h"
#include "battle/scene/SceneController.h"
#include "battle_ui/BuildButton.h"
#include "battle_ui/GameResultLayer.h"
#include "battle_ui/GameUI.h"
#include "battle_ui/NewUpdateButton.h"
#include "campaign/LevelStyle.h"
#include "engine/Engine.h"

#include <algorithm>

namespace {

constexpr float kStartCueSeconds = 4;
constexpr int kResultZ = 997;
constexpr int kCoinBurstZ = 5555;
constexpr int kMaxStars = 3;

// Each number completes an armature name in onThrough, so 14 loads anim_xinshouyindao_manhua14.
// The order here is the order in which the pages play.
constexpr std::array kComicPages{14, 16, 17, 18};
constexpr int kComicZ = 999999;
constexpr int kComicTag = 145556;
constexpr int kFirstComicPageTag = 10001;
constexpr float kComicFadeSeconds = 0.5f;
constexpr float kComicPauseSeconds = 1;

/// A building as the attack's report describes it.
struct BuildingReport {
    // The values are 0, 1 and 2, and reportAttack hands them on to PVPSystem, so reordering the
    // names would change what is reported.
    enum State { Destroyed, Damaged, Whole };

    // These defaults are what reportAttack sends for both buildings when either one is missing:
    // Damaged, with no loot.
    State state = Damaged;
    int loot = 0;
};

// Full health is tested first, then exactly 0. Of 100 points, 100 gives Whole, 40 gives Damaged
// and 0 gives Destroyed. The loot is passed on in each case.
BuildingReport reportOf(const AttackBuilding& building)
{
    if (building.m_hp == building.m_maxHp) {
        return {BuildingReport::Whole, building.m_lootTaken};
    }
    return {building.m_hp == 0 ? BuildingReport::Destroyed : BuildingReport::Damaged, building.m_lootTaken};
}

} // namespace

// Picks one path per frame. A cleared battle does nothing, and Defence only replays damage, so it
// reaches neither the wave code nor the end report. Otherwise the state decides between fighting
// and waiting to report.
void GameMainScene::update(float dt)
{
    if (m_state == BattleState::Cleared) {
        return;
    }
    if (m_mode == GameMode::Defence) {
        replayDamage();
    } else if (m_state == BattleState::Running) {
        onUpdataRunState(dt);
    } else {
        onUpdataEndState(dt);
    }
}

void GameMainScene::onStartGame()
{
    // The old music has to stop first, so that the start cue has four seconds to itself before
    // onPlayBgStartMusic runs.
    SoundManager::sharedGameSoundManager()->stopBackgroundMusic();
    playSound(UiSound::BattleStart);
    after(kStartCueSeconds, [this] { onPlayBgStartMusic(); });
}

void GameMainScene::onPlayBgStartMusic()
{
    SoundManager::sharedGameSoundManager()->playBackgroundMusic(Music::Battle);
}

// Writes both pause flags together so that they agree: onUpdataRunState reads the one in
// DataModel, the controller has its own. Without a controller neither flag changes.
void GameMainScene::setPaused(bool paused)
{
    if (m_sceneController) {
        DataModel::getInstance()->m_battlePaused = paused;
        m_sceneController->m_paused = paused;
    }
}

void GameMainScene::onUpdataRunState(float dt)
{
    const DataModel* model = DataModel::getInstance();
    if (model->m_battlePaused) {
        return;
    }
    // The wave advances before the checks below, so they judge the field as it stands after this
    // frame's step.
    runWave(dt);
    // Attack battles end by their own rules in updateAttack and skip the castle's life and the
    // marker.
    if (m_battleKind == BattleKind::Attack) {
        updateAttack();
        return;
    }
    // An empty field alone is no victory, because more monsters may still be due. The last wave
    // must have been reached and everything in it spawned as well.
    const bool won = m_waveIndex >= model->m_waveCount && m_allSpawned && m_sceneController->m_monsters.empty();
    // Victory and defeat lead to the same state. onUpdataEndState tells them apart later by the
    // castle's remaining life.
    if (won || model->m_castleLife < 1) {
        m_state = BattleState::Ended;
    }
    updateMarker();
}

// An attack ends in one of three ways, tested in this order: the army is spent, both buildings are
// down, or the clock runs out. Only the second pays a refund.
void GameMainScene::updateAttack()
{
    // all_of is true for an empty list, so with no units left to send the battle ends both when
    // the field is empty and when every monster on it is holding.
    const bool armySpent = DataModel::getInstance()->m_armyUnitsLeft <= 0 &&
                           std::ranges::all_of(m_sceneController->m_monsters, [](const Monster* monster) {
                               return monster->m_state == MonsterState::Hold;
                           });
    if (armySpent) {
        m_state = BattleState::Ended;
        return;
    }
    if (m_leftBuilding && m_rightBuilding && m_leftBuilding->m_hp == 0 && m_rightBuilding->m_hp == 0) {
        // This happens once per battle, because the state set next keeps update from coming back
        // here.
        refundSurvivors();
        m_state = BattleState::Ended;
        return;
    }
    // The clock stands still until the attack tutorial is done, so reading the hints costs no
    // time.
    if (!m_teachPvpAttackDone) {
        return;
    }

    // Zero means the clock has not started. The first second is therefore counted from this frame.
    if (m_lastTickMs == 0) {
        m_lastTickMs = Global::millisecondNow();
    }
    if (Global::millisecondsSince(m_lastTickMs) >= 1000) {
        // The stamp is set to now and not moved on by 1000, so a long gap costs a single second:
        // after 2500 ms the clock drops by 1, not 2.
        m_lastTickMs = Global::millisecondNow();
        m_gameUI->setAtkTime(--m_attackTimeLeft);
        if (m_attackTimeLeft <= 0) {
            m_state = BattleState::Ended;
        }
    }
}

// Gives back half the gold of the units still on the field when both buildings have fallen, and
// replaces each of those units with a burst of coins.
void GameMainScene::refundSurvivors()
{
    int carried = 0;
    for (Monster* monster : m_sceneController->m_monsters) {
        // Bosses and summoned monsters bring no refund, and they stay visible.
        if (monster->m_monsterId >= MonsterId::BossBase || MonsterId::isSummoned(monster->m_monsterId)) {
            continue;
        }
        carried += monster->m_gold;
        monster->setVisible(false);
        engine::Armature* burst = makeArmature("pvp_jinbibeng", "Animation2");
        burst->setAnchor({0.5f, 1});
        burst->setPosition(m_map->toWorld(monster->position()));
        addChild(burst, kCoinBurstZ);
    }
    // Integer division rounds down: three units worth 25 each carry 75 and return 37.
    const int refund = carried / 2;
    const char* spent = SettingsKey::UnsettledAttackGold;
    // The refund is taken off the stored gold that is still to be settled. The display adds it to
    // m_battleGold, which itself stays unchanged here.
    Global::setIntegerForKey(spent, Global::getIntegerForKey(spent) - refund);
    m_gameUI->setAtkRes(DataModel::getInstance()->m_battleGold + refund);
}

void GameMainScene::updateMarker()
{
    if (!m_marker || !m_marker->isVisible()) {
        return;
    }
    // The pointer is dropped once the monster is dead or the mark has moved to something else,
    // before it can be read below. With no unit left the marker stays where it was.
    if (m_markedKind != MarkedKind::Monster || (m_markedMonster && m_markedMonster->isDead())) {
        m_markedMonster = nullptr;
    }
    const engine::Node* unit = m_markedMonster;
    if (m_markedKind == MarkedKind::Role) {
        unit = m_markedRole;
    }
    if (const engine::Node* bar = unit ? unit->childByTag(LifeBar::BarTag) : nullptr) {
        // The marker sits 10 above the life bar, with the fraction cut off: a bar at 42.7 gives
        // 52.
        m_markerOffsetY = static_cast<int>(bar->y() + 10);
        m_marker->setPosition(unit->position() + engine::Vec2{0, m_markerOffsetY});
    }
}

void GameMainScene::stopForReport()
{
    m_state = BattleState::Ended;
    // This flag makes onUpdataEndState return at once from now on, so the result is sent a single
    // time.
    m_reported = true;
    m_touchEnabled = false;
    setPaused(true);
    if (m_buildButton->isVisible()) {
        m_buildButton->disappear();
    }
    if (m_updateButton->isVisible()) {
        m_updateButton->disappear();
    }
}

void GameMainScene::onUpdataEndState(float dt)
{
    if (m_reported) {
        return;
    }
    // Frame times add up until they exceed kReportDelay, which leaves a pause between the end of
    // the fight and the report.
    m_endTimer += dt;
    if (m_endTimer <= kReportDelay) {
        return;
    }
    m_endTimer = 0;
    // Input and battle are stopped before anything is sent, so the reported numbers no longer
    // move.
    stopForReport();

    if (m_mode == GameMode::Attack) {
        reportAttack();
    } else if (const int lives = DataModel::getInstance()->m_castleLife; lives > 0) {
        // Despite its name this message reports defeats too: with lives left it carries them and
        // the level, otherwise zeros and a final false.
        SingleSystem::getInstance()->sendGameVictoryQequestMessage(lives, m_levelId, 0, false, true);
    } else {
        SingleSystem::getInstance()->sendGameVictoryQequestMessage(0, 0, 0, false, false);
    }
}

void GameMainScene::reportAttack()
{
    DataModel* model = DataModel::getInstance();
    std::string army;
    for (int slot = 0; slot < DataModel::ArmySlots; ++slot) {
        // Only filled slots with units sent are listed, each as four numbers and an ampersand.
        // Slot value 7 with 3 sent, 2 kills and level 4 becomes "7,3,2,4&".
        if (model->m_armySentCounts[slot] > 0 && model->m_armySlots[slot] > 0) {
            army += engine::format("%d,%d,%d,%d&", model->m_armySlots[slot], model->m_armySentCounts[slot],
                                   model->m_killCounts[slot], model->m_armyLevels[slot]);
        }
        // The count is cleared for each slot, listed or not, and only after it was read above, so
        // the next battle starts from zero.
        model->m_killCounts[slot] = 0;
    }

    BuildingReport castle;
    BuildingReport mine;
    if (m_leftBuilding && m_rightBuilding) {
        castle = reportOf(*m_leftBuilding);
        mine = reportOf(*m_rightBuilding);
    }
    // Mind the order of the arguments: the states go castle first, the loot goes mine first.
    PVPSystem::getInstance()->sendEndGameMessage(army, m_attackHeroList, castle.state, mine.state, mine.loot,
                                                 castle.loot, m_damageCode);
}

void GameMainScene::onEndGame(int gold, int stars, int item, int heroExp, int secondHeroExp)
{
    // A reply may arrive after the battle was cleared, and then no result is shown.
    if (m_state == BattleState::Cleared) {
        return;
    }
    m_touchLocked = false;
    if (m_mode == GameMode::Campaign && stars > 0) {
        // More than three stars are recorded as 0, while the result layer below still receives the
        // number as it came.
        upgradeWolrdMapLevel(stars <= kMaxStars ? stars : 0);
    }
    addChild(GameResultLayer::create(m_levelId, stars, gold, item, heroExp, secondHeroExp, false), kResultZ,
             PopupTag::BattleResult);
}

void GameMainScene::upgradeWolrdMapLevel(int stars)
{
    // try_emplace adds an entry only if the level has none, so isFirstWin tells whether this level
    // was won before.
    const auto [entry, isFirstWin] = LoginSystem::getInstance()->m_stages.try_emplace(m_levelId);
    const int gained = stars - entry->second.stars;
    // A first win is recorded whatever its stars. A repeat counts only if it beats the old result:
    // going from 2 stars to 3 gains 1, while 2 again changes nothing.
    if (!isFirstWin && gained <= 0) {
        return;
    }
    entry->second = {m_levelId, stars, true, gained};
    // Starless levels are recorded but leave the player's total alone. A level without info counts
    // as an ordinary one.
    if (!m_levelInfo || m_levelInfo->levelType != LevelStyle::Starless) {
        UserInfo::getInstance()->m_star += gained;
    }
}

void GameMainScene::onPVPEndGame(int honour, int gold, int rankGold, int stars, int boss1, int exp1, int boss2,
                                 int exp2)
{
    if (m_state == BattleState::Cleared) {
        return;
    }
    m_touchLocked = false;
    addChild(GameResultLayer::create(honour, gold, rankGold, stars, boss1, exp1, boss2, exp2), kResultZ,
             PopupTag::BattleResult);
}

// Shows one comic page per call. The page's finish event advances m_comicStep and schedules the
// next call, until no page is left and onEndThrough takes over.
void GameMainScene::onThrough()
{
    engine::Node* backdrop = childByTag(kComicTag);
    if (!backdrop) {
        backdrop = engine::make<engine::ColorLayer>(engine::kBlack);
        // The HUD lies unseen beneath it.
        backdrop->addChild(engine::make<engine::ModalLayer>());
        addChild(backdrop, kComicZ, kComicTag);
    }
    // On the first call this looks for tag 10000, which no page carries, so nothing fades.
    if (engine::Node* previous = backdrop->childByTag(kFirstComicPageTag + m_comicStep - 1)) {
        previous->run(engine::act::fadeOut(kComicFadeSeconds));
    }
    // With four pages, step 4 means the last one is now fading, and the end waits for that fade.
    if (m_comicStep >= std::ssize(kComicPages)) {
        backdrop->after(kComicFadeSeconds, [this] { onEndThrough(); });
        return;
    }

    engine::Armature* page =
        makeArmature(engine::format("anim_xinshouyindao_manhua%d", kComicPages[m_comicStep]), "Animation1");
    page->setPosition(engine::kScreenCenter);
    page->setEventHandler([this, backdrop](const std::string& event) {
        if (event == "onfinish1") {
            ++m_comicStep;
            backdrop->after(kComicPauseSeconds, [this] { onThrough(); });
        }
    });
    // The tag is built from the step before the event raises it, which is how the next call finds
    // this page as the previous one.
    backdrop->addChild(page, 0, kFirstComicPageTag + m_comicStep);
}

// Needs the backdrop that onThrough created. Setting the state to Ended sends update on to the end
// report, just as after a battle that was fought out.
void GameMainScene::onEndThrough()
{
    m_state = BattleState::Ended;
    childByTag(kComicTag)->setVisible(false);
}
