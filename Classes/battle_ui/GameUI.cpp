// The HUD as a whole, and the campaign panel with its countdown and level timer.
#include "battle_ui/GameUI.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/PopupTag.h"
#include "app/SoundId.h"
#include "app/TimeText.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/TutorialSteps.h"
#include "battle_ui/BattleUiHelpers.h"
#include "battle_ui/OptionLayer.h"
#include "battle_ui/SkillButton.h"

#include <algorithm>

using namespace engine;

namespace {

// Picks the layout panel that fits the battle mode, builds it, and then drives it from update.
// Binding widgets is what switches a feature on: the setters test their label or button first, so
// calls meant for another mode's panel fall through. In a campaign level the preparation countdown
// or the fight button leads to beginFight, which hands over to the level timer. Values that the
// battle shares, such as lives, gold and the current wave, live in DataModel, while the clocks
// stay here.
constexpr int kPauseMenuZ = 4;

/// The whole seconds since `tick`, which then moves to now; 0 until one has passed. A tick of 0 starts now.
int takeSeconds(int& tick)
{
    // The fraction is dropped, not saved: 2700 ms after the last step this returns 2, and the next
    // second is counted from now.
    const int now = Global::millisecondNow();
    if (tick == 0) {
        tick = now;
    }
    const int seconds = elapsedMs(tick, now) / 1000;
    if (seconds < 1) {
        return 0;
    }
    tick = now;
    return seconds;
}

} // namespace

GameUI* GameUI::create()
{
    return make<GameUI>();
}

GameUI::GameUI() = default;
GameUI::~GameUI() = default;

// The layout must be loaded before the loop, because the builders and later lookups search in it.
// Just the panel of the current mode is built, so the widget members of the others stay null.
bool GameUI::init()
{
    m_uiLayer = addLayout(this, "UI_GameUI.ExportJson");

    const struct {
        int mode;
        const char* name;
        void (GameUI::*build)(Widget*);
    } panels[] = {
        {BattleMode::Campaign, "Panel_normal", &GameUI::initCampaignPanel},
        {BattleMode::Defence, "Panel_defend", &GameUI::initDefencePanel},
        {BattleMode::Attack, "Panel_attack", &GameUI::initAttackPanel},
    };
    for (const auto& [mode, name, build] : panels) {
        Widget* panel = m_uiLayer->find(name);
        const bool used = mode == battle().m_mode;
        setPresent(panel, used);
        if (used) {
            (this->*build)(panel);
        }
    }
    startUpdates();
    return true;
}

// The defence branch comes before the pause check, so its counters roll even while the battle is
// paused.
void GameUI::update(float dt)
{
    if (battleModeIs(BattleMode::Defence)) {
        rollCounters();
        return;
    }
    if (DataModel::getInstance()->m_battlePaused) {
        return;
    }
    if (battleModeIs(BattleMode::Attack)) {
        servePanelRequest(false);
        stepAutoSend(dt);
        return;
    }
    stepCountdown();
    if (battle().m_state == BattleState::Running) {
        stepLevelTimer();
    }
    // Served last, so the panel request that beginFight leaves during stepCountdown is seen in the
    // same update.
    servePanelRequest(true);
}

void GameUI::initCampaignPanel(Widget* panel)
{
    m_lifeLabel = panel->find<DigitLabel>("AtlasLabel_life");
    m_goldLabel = panel->find<DigitLabel>("AtlasLabel_wood");
    m_waveLabel = panel->find<DigitLabel>("AtlasLabel_wave");
    m_timeLabel = panel->find<DigitLabel>("AtlasLabel_game_time");
    // Must follow the binding of the wave label, since setCurWave stores nothing without it. The
    // stored 0 is what beginFight raises to 1 for the first wave.
    setCurWave(0);
    // Levels count from 0 inside the game and from 1 on screen.
    panel->find<DigitLabel>("AtlasLabel_gamelevel")->setNumber(Global::getInstance()->m_level + 1);

    m_fightButton = panel->find<Button>("Button_fight");
    onTap(m_fightButton, UiSound::Click, [this] { onFightButton(); });
    onTap(panel->find("Button_option"), UiSound::Click, [this] { onPauseButton(); });

    initHeroButton(panel);
    initHeroHead();
    initHpBar(panel);
}

void GameUI::setLife(int life)
{
    if (m_lifeLabel) {
        m_lifeLabel->setNumber(life);
        DataModel::getInstance()->m_castleLife = life;
    }
}

void GameUI::setLifeChange(int delta)
{
    // A loss larger than what is left stops at 0: 3 lives and a delta of -5 give 0.
    setLife(std::max(0, DataModel::getInstance()->m_castleLife + delta));
}

void GameUI::setCoin(int coin)
{
    if (m_goldLabel) {
        m_goldLabel->setNumber(coin);
        DataModel::getInstance()->m_battleGold = coin;
    }
}

void GameUI::setCoinChange(int delta)
{
    if (battleModeIs(BattleMode::Defence)) {
        setDefenseCoin(UserInfo::getInstance()->m_gold, delta);
    } else {
        // An attack comes here too, but setCoin finds no gold label there and changes nothing.
        setCoin(std::max(0, DataModel::getInstance()->m_battleGold + delta));
    }
}

void GameUI::setCurWave(int wave)
{
    if (m_waveLabel) {
        DataModel* data = DataModel::getInstance();
        m_waveLabel->setText(format("%d:%d", wave, data->m_waveCount));
        data->m_currentWave = wave;
    }
}

void GameUI::onFightButton()
{
    if (tutorialIsRunning()) {
        // During the tutorial a tap counts once the lesson has reached this step; earlier taps are
        // dropped.
        if (battle().m_teachPveStep < CampaignStep::StartBattle) {
            return;
        }
        battle().hidePVETeach(CampaignStep::StartBattle);
    }
    beginFight();
}

void GameUI::onPauseButton()
{
    if (tutorialIsRunning()) {
        return;
    }
    battle().setPaused(true);
    addChild(OptionLayer::create(), kPauseMenuZ, PopupTag::PauseMenu);
}

void GameUI::startBattle()
{
    // The button exists in a campaign level alone, so this test also covers the time label, which
    // is bound in the same place.
    if (m_fightButton) {
        m_timeLabel->setText(minutesSecondsText(0));
        beginFight();
    }
}

void GameUI::beginFight()
{
    setOffered(m_fightButton, false);
    const DataModel* data = DataModel::getInstance();
    // The wave number stops at the last wave: with 10 waves, 9 becomes 10 and 10 stays.
    if (data->m_currentWave < data->m_waveCount) {
        setCurWave(data->m_currentWave + 1);
    }
    // Ends the preparation time, so that stepCountdown cannot start the battle again after a tap
    // on the fight button.
    m_countdown = 0;

    // One more, so that the timer's first step shows the full limit.
    m_levelTimeLeft = battle().m_attackTimeLeft + 1;
    battle().m_waitingNextWave = false;
    battle().onStartGame();
    m_panelRequest = PanelRequest::PopOut;
}

void GameUI::stepCountdown()
{
    // The clock is read last on purpose: while the tutorial runs or the countdown is over, its
    // tick is left alone. The first read just sets the tick, so from 31 the label first shows 30,
    // one second later.
    if (tutorialIsRunning() || m_countdown <= 0 || takeSeconds(m_countdownTick) == 0) {
        return;
    }
    // A step costs one second however long it was in coming, so a pause costs no preparation time.
    if (--m_countdown > 0) {
        m_timeLabel->setText(minutesSecondsText(m_countdown));
    } else {
        startBattle();
    }
}

void GameUI::stepLevelTimer()
{
    // Holds the timer still until beginFight has set a limit, and again once time has run out, so
    // that the result below is sent once for each limit.
    if (m_levelTimeLeft <= 0) {
        return;
    }
    // This one follows the wall clock: the first step after a pause takes all of it.
    const int seconds = takeSeconds(m_levelTimerTick);
    if (seconds == 0) {
        return;
    }
    m_levelTimeLeft -= seconds;
    m_timeLabel->setText(minutesSecondsText(m_levelTimeLeft));
    if (m_levelTimeLeft <= 0) {
        battle().stopForReport();
        SingleSystem::getInstance()->sendGameVictoryQequestMessage(0, 0, 0, false, false);
    }
}
