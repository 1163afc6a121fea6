// The arena's course: the search, the decision and the start of the attack.
#include "pvp/SearchScene.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/BuildingId.h"
#include "app/ConfirmId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/MonsterId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/SoundId.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "pvp/BattleTiLilayer.h"
#include "pvp/BuySearchTimeLayer.h"
#include "pvp/ChooseMonsterLayer.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace {

// The clouds start at z 1 as well. When time runs out they rise to 3, above an open army chooser
// at 2 but below the tutorial's hands.
constexpr int WidgetsZ = 1;
constexpr int PopupZ = 2;
constexpr int TimeoutCloudsZ = 3;
constexpr int HandZ = 5;

// Seconds left of the decision.
constexpr int FightButtonsGoAt = 4;
// The fight buttons go at 4, one second before the first big number, so no tap on them competes
// with the final countdown.
constexpr int BigCountdownFrom = 3;
constexpr int LastChanceToLeave = 2;

/// By SearchTeachStep.
constexpr std::array<Vec2, 5> HandPlaces{{{640, 350}, {640, 140}, {340, 420}, {340, 270}, {640, 170}}};

/// "1;05": the minutes are not padded.
std::string clockText(int seconds)
{
    return format("%d;%02d", seconds / 60, seconds % 60);
}

void showPanel(Widget* panel, bool shown)
{
    panel->setVisible(shown);
    panel->setEnabled(shown);
}

// Having exactly the cost is enough. The cost must have been worked out by init before this is
// asked.
bool goldCoversSearch()
{
    return UserInfo::getInstance()->m_gold >= PVPSystem::getInstance()->m_searchCost;
}

} // namespace

SearchScene* SearchScene::create(bool matched)
{
    return make<SearchScene>(matched);
}

// The header only declares TeachHand, so the members that hold the hands are set up and released
// here, where the full type is known.
SearchScene::SearchScene() = default;
SearchScene::~SearchScene() = default;

bool SearchScene::init(bool matched)
{
    registerArmatures("xiujiandonghua.ExportJson");
    m_isMatched = matched;
    setTag(SceneTag::Search);

    PVPSystem* pvp = PVPSystem::getInstance();
    const BuildingDataInfo* mine = findIn(SingleSystem::getInstance()->m_buildingMap, BuildingId::GoldMine);
    // A mine of level 4 at 50 per level makes a search cost 200; without a mine the level counts
    // as 1. This must come before initUI, which writes the cost on two labels.
    pvp->m_searchCost = (mine ? mine->level : 1) * pvp->m_searchCostPerLevel;

    initMap(matched);
    initUI(matched);
    startUpdates();
    cheackTeach();
    return true;
}

void SearchScene::initUI(bool matched)
{
    m_uiLayer = addLayout(this, "UI_PvpSearch.ExportJson", WidgetsZ);
    m_matchedPanel = find("Panel_search_yes");
    m_searchPanel = find("Panel_search_no");
    m_fightButton = find("Button_fight");
    m_searchButton = find("Button_search");
    m_cooldownLabel = find<TextWidget>("AtlasLabel_time_no");
    m_coinLabel = find<TextWidget>("AtlasLabel_coin");
    m_diamondLabel = find<TextWidget>("AtlasLabel_diamond");
    m_coinBar = find<LoadingBar>("ProgressBar_coin");

    showPanel(matched ? m_matchedPanel : m_searchPanel, true);
    bindButtons();
    // The fight button starts withdrawn. For a matched scene loadDate, further down, offers it
    // again if the army has a monster, so this line has to run first.
    setOffered(m_fightButton, false);
    setOffered(m_searchButton, !matched);
    for (const char* name : {"AtlasLabel_coin_search", "AtlasLabel_coin_next"}) {
        find<TextWidget>(name)->setNumber(PVPSystem::getInstance()->m_searchCost);
    }
    find("AtlasLabel_coin_search")->setVisible(!matched);
    addAttackPips();
    setCoin();
    setDiamonds();

    // The flag, not the label, decides what a tap on the search button does: while it is set,
    // onSearchTapped offers to buy off the wait.
    m_cooldownShown = !matched && UserInfo::getInstance()->m_pvpCountdown > 0;
    m_cooldownLabel->setVisible(m_cooldownShown);
    updateCooldown();
    if (matched) {
        loadDate();
    }
}

void SearchScene::bindButtons()
{
    onTap(m_searchButton, UiSound::Click, [this] { onSearchTapped(); });
    onTap(m_fightButton, UiSound::Click, [this] { onFightTapped(); });
    onTap(find("Button_exchangemonster"), UiSound::Click, [this] {
        // The chooser is found again by this tag in updateDecision, which has to act on it as time
        // runs out.
        addChild(ChooseMonsterLayer::create(), PopupZ, PopupTag::ArmyChooser);
        hideTeachHand(SearchTeachStep::ChangeArmy);
        displayTeachHand(SearchTeachStep::PickBoss);
    });
    onTap(find("Button_next"), UiSound::Click, [this] { onNextTapped(); });
    onTap(find("Button_back"), UiSound::Close, [this] { onBackTapped(); });
    // Before a match no decision is running, so this way out needs none of the checks in
    // onBackTapped.
    onTap(find("Button_back_no"), UiSound::Close, [] { GoldMineSystem::getInstance()->sendGoldMineData(); });
    onTap(find("Button_coin"), [this] { onCoinTapped(); });
}

void SearchScene::update(float dt)
{
    updateCooldown();
    updateDecision(dt);
    updateCoin();
    updateDiamonds();
}

// The search

void SearchScene::updateCooldown()
{
    const int seconds = UserInfo::getInstance()->m_pvpCountdown;
    // The seconds are read from UserInfo and not reduced here. At 0 the label is hidden and the
    // flag cleared, after which a tap goes straight to the search; later calls return at once.
    if (!m_cooldownShown || seconds < 0) {
        return;
    }
    m_cooldownLabel->setText(clockText(seconds));
    if (seconds == 0) {
        m_cooldownShown = false;
        m_cooldownLabel->setVisible(false);
    }
}

void SearchScene::onSearchTapped()
{
    // The shield is asked about first, even while the cooldown runs, and a search follows only
    // when neither stands in the way.
    if (Global::getInstance()->m_avoidTime > 0) {
        showMessage(ConfirmId::SearchEndsShield, DialogZ);
    } else if (m_cooldownShown) {
        addChild(BuySearchTimeLayer::create(), DialogZ, PopupTag::BuySearchTime);
    } else {
        onSearchButton();
    }
}

void SearchScene::onSearchButton()
{
    // Attacks are checked before gold, so a player short of both is first offered more attacks.
    if (UserInfo::getInstance()->m_pvpCount < 1) {
        addChild(BattleTiLilayer::create(), PopupZ, PopupTag::BuyAttacks);
    } else if (!goldCoversSearch()) {
        showMessage(ConfirmId::NotEnoughGold, DialogZ);
    } else {
        searchFinish();
    }
}

void SearchScene::searchFinish()
{
    // Short of gold, the service sends nothing and says so; the button must then stay.
    if (goldCoversSearch()) {
        find("AtlasLabel_coin_search")->setVisible(false);
        setOffered(m_searchButton, false);
        m_cooldownLabel->setVisible(false);
        hideTeachHand(SearchTeachStep::Search);
    }
    PVPSystem::getInstance()->sendMatchingAttackUserMessage(MatchMode::RunningScene);
}

void SearchScene::buySearchTimeCallBack()
{
    UserInfo* user = UserInfo::getInstance();
    // The countdown and the flag are both cleared, or the next updateCooldown would still treat
    // the wait as running.
    user->m_pvpCountdown = 0;
    user->m_pvpTimerOn = false;
    m_cooldownShown = false;
    m_cooldownLabel->setVisible(false);
    searchFinish();
}

void SearchScene::buyBattleTiLiCallBack()
{
    changeTili();
    searchFinish();
}

void SearchScene::searchCallBack()
{
    // The towers are put in place while the clouds still cover the map; only then does the
    // animation start that parts them. Setting m_isMatched lets updateDecision begin to count.
    initTower();
    m_isMatched = true;
    m_cloudArmature->play("Animation2");
}

// The cloud events are named for the curtain of the battle: "onClose" comes as the clouds part, "onOpen" once they
// cover the screen.
void SearchScene::onFrameEvent(const std::string& event)
{
    // Both the clouds and the countdown figure report here: "onFinish" belongs to the countdown,
    // the other two to the clouds. The opponent's card is filled before its panel is shown.
    if (event == "onClose") {
        showPanel(m_searchPanel, false);
        loadDate();
        showPanel(m_matchedPanel, true);
        displayTeachHand(SearchTeachStep::ChangeArmy);
    } else if (event == "onFinish") {
        attackOnTimeout();
    } else if (event == "onOpen") {
        // Both ways of starting an attack, by button and by timeout, close the clouds and so meet
        // at this request.
        PVPHeartSystem::getInstance()->sendUsePVPHeartRequest();
    }
}

// The decision

void SearchScene::updateDecision(float dt)
{
    // Time stands still until an opponent is there and the tutorial is done, and it stops for good
    // once the player attacks, asks for another opponent or taps back.
    if (!m_isMatched || m_isStopped || !m_teachDone || m_decisionCountdown <= 0) {
        return;
    }
    m_secondTimer += dt;
    if (m_secondTimer < 1) {
        return;
    }
    m_secondTimer = 0;
    // Counting down from 30, the first tick shows "0;29". At 4 the fight buttons go, at 3, 2 and 1
    // a big number plays, and at 0 only the small clock changes.
    const int left = --m_decisionCountdown;
    find<TextWidget>("AtlasLabel_time")->setText(clockText(left));

    auto* chooser = childByTag<ChooseMonsterLayer>(PopupTag::ArmyChooser);
    if (left == FightButtonsGoAt) {
        setOffered(m_fightButton, false);
        if (chooser) {
            // The figure is made in loadDate, so it is null until the clouds have parted.
            chooser->hideFightButton();
        }
    } else if (left >= 1 && left <= BigCountdownFrom && m_countdownArmature) {
        // The last of these ends in "onFinish".
        m_countdownArmature->setVisible(true);
        m_countdownArmature->play(format("Animation%d", left));
        if (left == 1 && chooser) {
            // This runs as the last number starts, ahead of the "onFinish" that makes
            // attackOnTimeout read the stored army.
            chooser->setAddMonsterData();
        }
    }
}

void SearchScene::onNextTapped()
{
    if (m_teachDone && !m_attackBegun) {
        // Stopping the clock keeps further numbers from starting while the request is under way.
        m_isStopped = true;
        PVPSystem::getInstance()->sendMatchingAttackUserMessage(MatchMode::NewScene);
    }
}

void SearchScene::onBackTapped()
{
    m_isStopped = true;
    // With 2 seconds left the player can still leave. At 1 the last number is already playing, and
    // its "onFinish" brings on the attack.
    if (m_decisionCountdown >= LastChanceToLeave) {
        GoldMineSystem::getInstance()->sendGoldMineData();
    }
}

void SearchScene::beginAttack()
{
    // The first flag shuts out a second attack from the button, the timeout or the chooser's
    // caller, and blocks a new search; the second halts the countdown.
    m_attackBegun = true;
    m_isStopped = true;
}

void SearchScene::onFightTapped()
{
    if (m_attackBegun) {
        return;
    }
    // The army is handed over before the checks. If they fail, no attack has begun and the button
    // can be tapped again.
    DataModel::getInstance()->m_armySlots = m_shownArmy;
    if (UserInfo::getInstance()->m_pvpCount < 1) {
        showMessage(ConfirmId::NoEnergy, DialogZ);
    } else if (m_armyMonsterCount > 0) {
        beginAttack();
        // A scene that was opened with its opponent has kept the clouds hidden until now.
        m_cloudArmature->setVisible(true);
        m_cloudArmature->setZOrder(ClosingCloudsZ);
        m_cloudArmature->play("Animation1");
    }
}

void SearchScene::attackOnTimeout()
{
    if (m_attackBegun) {
        return;
    }
    beginAttack();
    // The army is read afresh, as it may have changed since the portraits were last drawn.
    m_shownArmy = storedArmy();

    // A player who has chosen nothing is lent an army, for this attack only.
    Army army = m_shownArmy;
    // The loan goes into a local copy, so neither m_shownArmy nor the stored army changes. A boss
    // already in its slot is kept.
    if (monsterCountOf(army) == 0) {
        army[0] = MonsterId::FirstAttacker;
        if (army[FirstBossSlot] == 0) {
            army[FirstBossSlot] = MonsterId::FirstBoss;
        }
    }
    DataModel::getInstance()->m_armySlots = army;
    m_cloudArmature->setZOrder(TimeoutCloudsZ);
    m_cloudArmature->play("Animation1");
}

// The tutorial

void SearchScene::cheackTeach()
{
    m_teachDone = Global::getBoolForKey(SettingsKey::TeachMenuPvp);
    // A stored army shows that the player has been through this before, so the tutorial is marked
    // done and no hands are made.
    if (storedArmy() != Army{}) {
        finishTeachHand();
    }
    if (m_teachDone) {
        return;
    }
    for (std::size_t index = 0; index < HandPlaces.size(); ++index) {
        TeachHand* hand = TeachHand::create(TeachType::HandOnly, 0);
        hand->setPosition(HandPlaces[index]);
        hand->setVisible(false);
        addChild(hand, HandZ);
        m_teachHands[index] = hand;
    }
    displayTeachHand(SearchTeachStep::Search);
}

TeachHand* SearchScene::teachHand(int step) const
{
    // Steps count from 1 and the array from 0, so step 3 is index 2. For a step out of range the
    // callers do nothing.
    const bool exists = !m_teachDone && step >= 1 && step <= std::ssize(m_teachHands);
    return exists ? m_teachHands[step - 1].get() : nullptr;
}

void SearchScene::displayTeachHand(int step)
{
    if (TeachHand* hand = teachHand(step)) {
        m_teachStep = step;
        hand->setVisible(true);
    }
}

void SearchScene::hideTeachHand(int step)
{
    if (TeachHand* hand = teachHand(step)) {
        hand->setVisible(false);
    }
}

void SearchScene::finishTeachHand()
{
    // The hand must be hidden before the flag is set, because teachHand returns null from then on.
    // The exchange makes sure the setting is written only on the first call.
    hideTeachHand(SearchTeachStep::Fight);
    if (!std::exchange(m_teachDone, true)) {
        Global::setBoolForKey(SettingsKey::TeachMenuPvp, true);
    }
}
