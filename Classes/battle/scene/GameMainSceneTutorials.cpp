// The one-time tutorial of each mode: a row of pointing hands, shown one after the other.
#include "battle/scene/GameMainScene.h"

#include "app/Global.h"
#include "app/LevelId.h"
#include "app/SettingsKey.h"
#include "app/TeachHand.h"
#include "app/UserInfo.h"

namespace {

using Hands = GameMainScene::List<TeachHand>;

constexpr int kHandZ = 50001;
/// The editor's tutorial has the player buy a tower.
constexpr int kDefenceTutorialGold = 10000;

// A hand's place in its array is its step number, so inserting one shifts every later step.
constexpr engine::Vec2 kCampaignHands[] = {{565, 470}, {540, 70}, {490, 80}, {640, 635}};
constexpr engine::Vec2 kDefenceHands[] = {{670, 370}, {540, 70}, {640, 70},  {670, 370}, {640, 70},
                                          {575, 370}, {510, 40}, {870, 435}, {50, 50}};
constexpr engine::Vec2 kAttackHands[] = {{60, 200}, {943, 50}, {217, 55}};

/// A tutorial that was once begun is never resumed.
void finishIfBegun(bool& done, const char* begunKey, const char* doneKey)
{
    // Has to run before begin, which sets the very flag that is read here.
    if (Global::getBoolForKey(begunKey)) {
        done = true;
        Global::setBoolForKey(doneKey, true);
    }
}

Hands begin(engine::Node& layer, const char* begunKey, int type, std::span<const engine::Vec2> places)
{
    // The flag is stored before the first hand appears, so leaving halfway still counts as having
    // begun.
    Global::setBoolForKey(begunKey, true);
    Hands hands;
    for (const engine::Vec2 place : places) {
        // The size before adding is the number of the new hand, so they count 0, 1, 2 and so on.
        // All start hidden until show picks one.
        TeachHand* hand = TeachHand::create(type, static_cast<int>(hands.size()));
        hand->setPosition(place);
        hand->setVisible(false);
        layer.addChild(hand, kHandZ);
        hands.emplace_back(hand);
    }
    return hands;
}

/// Only the tutorial that runs has hands, so both of these leave the others alone.
void show(const Hands& hands, int current, int step)
{
    if (step == current && step < std::ssize(hands)) {
        hands[step]->setVisible(true);
    }
}

void finishStep(const Hands& hands, int& current, int step, bool& done, const char* doneKey)
{
    // Only the current step can be finished, so a call that comes early, late or twice has no
    // effect.
    if (done || step != current || step >= std::ssize(hands)) {
        return;
    }
    // Hides the hand and moves on in one go. With the three attack hands, finishing step 2 makes
    // current 3, which equals the size and stores the tutorial as done.
    hands[current++]->setVisible(false);
    if (current == std::ssize(hands)) {
        done = true;
        Global::setBoolForKey(doneKey, true);
    }
}

} // namespace

void GameMainScene::initPVETeach()
{
    // On other levels the tutorial is off for this scene only. This line stores nothing, so it can
    // still run when the first level is played.
    m_teachPveDone = m_teachPveDone || m_levelId != LevelId::First;
    finishIfBegun(m_teachPveDone, SettingsKey::TeachCampaignBegun, SettingsKey::TeachCampaign);
    if (!m_teachPveDone) {
        m_teachPveHands = begin(*this, SettingsKey::TeachCampaignBegun, TeachType::Campaign, kCampaignHands);
        displayPVETeach(0);
    }
}

void GameMainScene::initPVPTeach()
{
    // Too little gold switches the tutorial off without storing that, so it gets another chance in
    // a later scene.
    if (m_teachPvpDone || UserInfo::getInstance()->m_gold < kDefenceTutorialGold) {
        m_teachPvpDone = true;
        return;
    }
    finishIfBegun(m_teachPvpDone, SettingsKey::TeachDefenceBegun, SettingsKey::TeachDefence);
    // A player who already has a tower needs no lesson in buying one, and this time the result is
    // stored for good.
    if (m_towerPlaced) {
        m_teachPvpDone = true;
        Global::setBoolForKey(SettingsKey::TeachDefence, true);
    }
    if (!m_teachPvpDone) {
        m_teachPvpHands = begin(*this, SettingsKey::TeachDefenceBegun, TeachType::Defence, kDefenceHands);
        displayPVPTeach(0);
    }
}

// Does not depend on the level or on gold. While this tutorial runs, updateAttack holds back the
// attack clock.
void GameMainScene::initPVPAttackTeach()
{
    finishIfBegun(m_teachPvpAttackDone, SettingsKey::TeachAttackBegun, SettingsKey::TeachAttack);
    if (!m_teachPvpAttackDone) {
        m_teachPvpAttackHands = begin(*this, SettingsKey::TeachAttackBegun, TeachType::Attack, kAttackHands);
        displayPVPAttackTeach(0);
    }
}

void GameMainScene::displayPVETeach(int step)
{
    show(m_teachPveHands, m_teachPveStep, step);
}

void GameMainScene::displayPVPTeach(int step)
{
    show(m_teachPvpHands, m_teachPvpStep, step);
}

void GameMainScene::displayPVPAttackTeach(int step)
{
    show(m_teachPvpAttackHands, m_teachPvpAttackStep, step);
}

void GameMainScene::hidePVETeach(int step)
{
    // Finishing comes first because it moves m_teachPveStep on. The call after it then shows the
    // next hand, or none if the current step is a different one.
    finishStep(m_teachPveHands, m_teachPveStep, step, m_teachPveDone, SettingsKey::TeachCampaign);
    displayPVETeach(step + 1);
}

void GameMainScene::hidePVPTeach(int step)
{
    finishStep(m_teachPvpHands, m_teachPvpStep, step, m_teachPvpDone, SettingsKey::TeachDefence);
    // After the last of the nine hands this asks for step 9, which show turns down as out of
    // range.
    displayPVPTeach(step + 1);
}

void GameMainScene::hidePVPAttackTeach(int step)
{
    // Finishing the last step sets m_teachPvpAttackDone, and with that updateAttack starts to
    // count the time.
    finishStep(m_teachPvpAttackHands, m_teachPvpAttackStep, step, m_teachPvpAttackDone, SettingsKey::TeachAttack);
    displayPVPAttackTeach(step + 1);
}
