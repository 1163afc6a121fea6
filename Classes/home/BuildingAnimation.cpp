/*
 * Draws one home-scene building and drives its taps, idle animations and upgrade countdown.
 * BuildingLook supplies the pictures and positions, while level and remaining time come from the
 * record in SingleSystem's map, which the countdown also writes back to. A touch goes from
 * touchBeganResponse to touchEndResponse, then through a bounce to the pulse and the assist
 * buttons. update runs the idle timers and, while m_upgrading is set, the countdown, which ends in
 * raiseLevel. The parent must be a MenuScene, as home() casts to it without a check.
 */
#include "home/BuildingAnimation.h"

#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/DigitSheet.h"
#include "app/Global.h"
#include "app/MapLookup.h"
#include "app/TeachHand.h"
#include "app/TimeText.h"
#include "app/WidgetHelpers.h"
#include "home/BuildingLook.h"
#include "home/MenuScene.h"
#include "home/PlayerCard.h"

#include <utility>

using namespace engine;

namespace {

/// From this level on, the monster building's captive calls out by himself.
constexpr int kNoisyDenLevel = 4;

template <class T>
T* addHidden(Node& parent, T* child, Vec2 position = {}, int z = 0)
{
    child->setPosition(position);
    child->setVisible(false);
    parent.addChild(child, z);
    return child;
}

void playEffect(Armature* effect)
{
    effect->setVisible(true);
    effect->play("Animation1");
}

} // namespace

bool BuildingAnimation::IdleTimer::advance(float dt, float longestNextWait)
{
    elapsed += dt;
    // With a limit of 8, frames add up until 8 seconds have gone; then the timer fires once,
    // starts from 0 and draws a new limit.
    if (elapsed < limit) {
        return false;
    }
    elapsed = 0;
    limit = longestNextWait * randomUnit();
    return true;
}

bool BuildingAnimation::init(int kind)
{
    m_kind = kind;
    m_look = &BuildingLook::of(kind);

    m_clickArmature = addHidden(*this, makeArmature("changjing_dianjiyan"));
    m_clickArmature->setScale(kind == BuildingKind::Castle ? 2.0f : 1.0f);
    m_redPoint = addHidden(*this, make<Sprite>("menu_tip.png"), m_look->redPoint, 5);
    m_redPoint->setScale(0.6f);
    initBody();
    m_arrow = addHidden(*this, makeArmature("anim_zhucheng_zhishijiantou", "Animation1"), {0, m_look->arrowY});
    m_hand = addHidden(*this, TeachHand::create(TeachType::HandOnly, 0), m_look->hand, 6);
    initUpgradeDisplay();

    // Comes after the display is built, because it writes to the label, bar, worker and wood piles
    // created above.
    setDisplayInfo();
    startUpdates();
    return true;
}

void BuildingAnimation::initBody()
{
    // The gate is a still picture, so m_mainArmature stays null for it and must not be played.
    if (m_kind == BuildingKind::CampaignGate) {
        m_body = make<Sprite>(m_look->body);
    } else {
        m_mainArmature = makeArmature(m_look->body, "Animation1");
        m_body = m_mainArmature.get();
    }
    addChild(m_body);

    // Only the hero hall has a finish effect of its own; the other kinds reuse the tap effect.
    m_finishArmature = m_kind == BuildingKind::HeroHall ? addHidden(*this, makeArmature("changjing_jitanshengjiyan"))
                                                        : m_clickArmature.get();
    m_idleTimer.limit = (m_kind == BuildingKind::WorkersLodge ? 10.0f : 40.0f) * randomUnit();

    if (m_kind == BuildingKind::MonsterBuilding) {
        m_bubbleArmature = addHidden(*this, makeArmature("changjing_qiulong2"), {-10, 55});
        m_bubbleTimer.limit = 40 * randomUnit();
        // One handler serves both armatures: the onfinish events start a bubble, and the two end
        // events hide it again.
        const auto onEvent = [this](const std::string& event) { onFrameEvent(event); };
        m_mainArmature->setEventHandler(onEvent);
        m_bubbleArmature->setEventHandler(onEvent);
    }
}

void BuildingAnimation::initUpgradeDisplay()
{
    for (const BuildingLook::WoodPile& pile : m_look->woodPiles) {
        m_woodPiles.emplace_back(addHidden(*this, make<Sprite>(pile.picture), pile.position));
    }
    m_farmer = addHidden(*this, makeArmature("farmer", "farmerAttack_3"), m_look->worker);
    // A facing of -1 mirrors the worker through a negative horizontal scale.
    m_farmer->setScale(0.35f * m_look->workerFacing, 0.35f);
    m_progressBack = addHidden(*this, make<Sprite>("upgrade_time_jindu.png"), {0, m_look->barY});
    m_progress = addHidden(*this, make<ProgressTimer>("upgrade_time_jindu1.png"), {0, m_look->barY});
    m_timeLabel = addHidden(*this, DigitSheet::makeLabel(DigitSheet::Plus, ""), {0, m_look->barY + 20});
    m_timeLabel->setAdvance(30);
    m_timeLabel->setScale(0.5f);
}

void BuildingAnimation::setDisplayInfo()
{
    const BuildingDataInfo* building = record();
    // Without a record the building stays at level 1 with its countdown hidden.
    if (!building) {
        return;
    }
    m_level = building->level;
    playLevel();
    m_upgrading = building->upgradeTime > 0;
    showCountdown(building->upgradeTime, building->totalTime);
}

MenuScene* BuildingAnimation::home() const
{
    return static_cast<MenuScene*>(parent());
}

BuildingDataInfo* BuildingAnimation::record() const
{
    return findIn(SingleSystem::getInstance()->m_buildingMap, BuildingId::fromKind(m_kind));
}

void BuildingAnimation::update(float dt)
{
    updateIdle(dt);
    if (m_upgrading) {
        updateCountdown(dt);
    }
}

void BuildingAnimation::playLevel()
{
    if (m_look->hasLevels()) {
        m_mainArmature->play(m_look->animationAt(m_level));
    }
}

void BuildingAnimation::playBubble()
{
    m_bubbleArmature->setVisible(true);
    m_bubbleArmature->play(randomBelow(2) == 0 ? "help" : "hooo");
}

void BuildingAnimation::onFrameEvent(const std::string& event)
{
    if (event == "onfinish1" || event == "onfinish2" || event == "onfinish3") {
        playBubble();
    } else if (event == "onhoend" || event == "onhelpend") {
        m_bubbleArmature->setVisible(false);
    }
}

void BuildingAnimation::updateIdle(float dt)
{
    const bool isDen = m_kind == BuildingKind::MonsterBuilding;
    // The kind is tested first, so the timer doesn't run here for other buildings; the arena
    // advances the same timer below with its own range.
    if ((isDen || m_kind == BuildingKind::WorkersLodge) && m_idleTimer.advance(dt, 20)) {
        playLevel();
    }
    if (isDen && m_level >= kNoisyDenLevel && m_bubbleTimer.advance(dt, 20)) {
        playBubble();
    }
    if (m_kind == BuildingKind::Arena && m_idleTimer.advance(dt, 40)) {
        m_mainArmature->play("Animation1");
    }
}

Rect BuildingAnimation::rect() const
{
    const Size size = m_look->touchSize;
    // The box is centred sideways and starts touchDrop below the position: a 240 by 240 box with a
    // drop of 120 is centred both ways.
    return {position() - Vec2{size.width / 2, m_look->touchDrop}, size};
}

void BuildingAnimation::touchEndResponse()
{
    // Reading the flag also clears it, so one touch is answered at most once.
    if (!std::exchange(m_touched, false)) {
        return;
    }
    if (m_chosen) {
        recoverNormalState();
    } else if (m_kind == BuildingKind::GoldMine && home()->canGatherCoin()) {
        home()->gatherCoin();
    } else {
        // m_chosen is set only after the home scene's cancel call, so that call finds this
        // building not yet chosen.
        home()->cancleBuildingChooseState();
        m_chosen = true;
        setChooseState();
    }
}

void BuildingAnimation::setChooseState()
{
    playEffect(m_clickArmature);
    bounce(m_body, [this] { anctionCallBack(); });
}

void BuildingAnimation::anctionCallBack()
{
    m_body->run(act::forever(act::sequence(act::tintTo(1.5f, {100, 100, 100}), act::tintTo(1.5f, kWhite))));
    m_arrow->setVisible(m_kind != BuildingKind::CampaignGate && m_kind != BuildingKind::Arena);
    home()->displayAssistButton(m_kind);
}

void BuildingAnimation::cancleChooseState()
{
    m_chosen = false;
    // Ends the endless tint loop, which would otherwise go on and fight the return to white.
    m_body->stopAllActions();
    m_body->setScale(1); // the bounce may have been cut short
    m_body->run(act::tintTo(0.1f, kWhite));
    m_arrow->setVisible(false);
}

void BuildingAnimation::recoverNormalState()
{
    cancleChooseState();
    home()->hideAssistButton();
}

void BuildingAnimation::updateCountdown(float dt)
{
    BuildingDataInfo* building = record();
    if (!building) {
        return;
    }
    // Time already at zero here was cleared by something other than this countdown, so the display
    // is put away without raising the level.
    if (building->upgradeTime <= 0) {
        m_upgrading = false;
        showCountdown(0, building->totalTime);
        return;
    }
    m_secondTimer += dt;
    if (m_secondTimer >= 1) {
        m_secondTimer = 0;
        --building->upgradeTime;
    }
    building->stamp = Global::millisecondNow();
    showCountdown(building->upgradeTime, building->totalTime);
    // Reached on the step from 1 to 0: the request goes out, and the level rises here without
    // waiting for a reply.
    if (building->upgradeTime == 0) {
        UpGradeSystem::getInstance()->sendUpgradeCastleFinishRequest(building->castleId);
        raiseLevel(*building);
    }
}

void BuildingAnimation::upgradeSuceess()
{
    // Zeroes the time itself and sends no finish request, unlike the end of the countdown.
    if (BuildingDataInfo* building = record()) {
        building->upgradeTime = 0;
        showCountdown(0, building->totalTime);
        raiseLevel(*building);
    }
}

void BuildingAnimation::raiseLevel(BuildingDataInfo& building)
{
    m_upgrading = false;
    m_secondTimer = 0;
    // The record and the display rise together, so a caller must come here once per upgrade.
    m_level = ++building.level;
    playLevel();
    playEffect(m_finishArmature);
    recoverNormalState();
}

void BuildingAnimation::showCountdown(int remaining, int total)
{
    const bool running = remaining > 0;
    timeChange(remaining);
    prograssChange(remaining, total);
    m_timeLabel->setVisible(running);
    m_farmer->setVisible(running);
    for (Node* pile : m_woodPiles) {
        pile->setVisible(running);
    }
}

void BuildingAnimation::timeChange(int seconds)
{
    m_timeLabel->setText(durationText(seconds));
}

void BuildingAnimation::prograssChange(int remaining, int total)
{
    // The bar shows time spent, not time left: with 15 of 60 seconds remaining it is worked out
    // from 45 of 60.
    m_progress->setPercent(barPercent(total - remaining, total));
    m_progress->setVisible(remaining > 0);
    m_progressBack->setVisible(remaining > 0);
}
