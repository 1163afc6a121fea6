// The HUD of an attack: both players, the clock, and the buttons that keep sending monsters.
#include "battle_ui/GameUI.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "app/SettingsKey.h"
#include "app/TimeText.h"
#include "app/UserInfo.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/TutorialSteps.h"
#include "battle_ui/BattleUiHelpers.h"

#include <cmath>

using namespace engine;

namespace {

// A send button's two pictures of its monster.
constexpr int kOffPictureTag = 0;
constexpr int kOnPictureTag = 1;

/// `lead` is the player's honour less the opponent's.
int honourAtStake(int lead)
{
    constexpr struct {
        int leastLead;
        int stake;
    } kBands[] = {{20, 24}, {10, 27}, {0, 30}, {-10, 33}};
    for (const auto& band : kBands) {
        if (lead >= band.leastLead) {
            return band.stake;
        }
    }
    return 36;
}

} // namespace

void GameUI::initAttackPanel(Widget* panel)
{
    // This writes the account's gold into the same label that is bound below as the attack
    // resource, so that amount stands there until setAtkRes replaces it.
    initAttackFixedUI(panel);
    // Clears the stored amount, so that a value left by an earlier attack does not carry over into
    // this one.
    Global::setIntegerForKey(SettingsKey::UnsettledAttackGold, 0);

    m_attackResourceLabel = panel->find<DigitLabel>("AtlasLabel_atk_ziji");
    m_attackTimeLabel = panel->find<DigitLabel>("AtlasLabel_time");
    Widget* exitButton = panel->find("Button_exit");
    onTap(exitButton, [this, exitButton] { touchButton_attack(*exitButton); });
    initBossControls(panel);

    const DataModel* data = DataModel::getInstance();
    for (int slot = 0; slot < kMonsterSlots; ++slot) {
        // An id of 0 marks an empty slot. It gets no widgets, which is why the auto-send code
        // tests the button before it uses a slot.
        if (data->m_armySlots[slot] != 0) {
            addAutoSendButton(panel, slot, data->m_armySlots[slot]);
        }
    }
    m_monsterCountLabel = panel->find<DigitLabel>("AtlasLabel_battlemonster");
    m_monsterCountLabel->setNumber(data->m_armyUnitsLeft);
}

void GameUI::initAttackFixedUI(Widget* panel)
{
    const UserInfo* user = UserInfo::getInstance();
    const DataModel* data = DataModel::getInstance();
    // One stake is worked out for both sides and shown in both places. With 1200 against 1185 the
    // lead is 15 and both labels carry 27.
    const int stake = honourAtStake(user->m_medal - data->m_defenderMedal);

    addImage(panel->find("Image_head_ziji"), heroPortrait(user->m_iconId), {}, 0.8f, 1);
    panel->find<Label>("Label_name_ziji")->setText(user->m_nickname);
    panel->find<DigitLabel>("AtlasLabel_atk_ziji")->setNumber(user->m_gold);
    panel->find<DigitLabel>("AtlasLabel_honor_win")->setNumber(user->m_medal);
    panel->find<DigitLabel>("AtlasLabel_honor_lose")->setText(format(">%d", stake));

    addImage(panel->find("Image_head_pvp"), heroPortrait(data->m_defenderIconId), {}, 0.8f, 1);
    panel->find<Label>("Label_name_pvp")->setText(data->m_defenderName);
    panel->find<DigitLabel>("AtlasLabel_honor_pvp")->setNumber(stake);
    m_defenderGoldLabel = panel->find<DigitLabel>("AtlasLabel_atk_pvp");
    // Has to come after the label is bound, or setAtkGold would do nothing.
    setAtkGold();
}

void GameUI::touchButton_attack(Widget& exitButton)
{
    // A second tap would set the end timer back to its full delay, so the button goes dead first.
    // The battle is ended through its state and timer and not closed from here.
    exitButton.setTouchable(false);
    battle().m_state = BattleState::Ended;
    battle().m_endTimer = GameMainScene::kReportDelay;
}

void GameUI::setAtkRes(int resource)
{
    if (m_attackResourceLabel) {
        DataModel::getInstance()->m_battleGold = resource;
        m_attackResourceLabel->setNumber(resource);
    }
}

void GameUI::setAtkGold()
{
    // The amount is the sum of two DataModel fields, so whoever takes gold from either must change
    // the field before calling this.
    if (m_defenderGoldLabel) {
        const DataModel* data = DataModel::getInstance();
        m_defenderGoldLabel->setNumber(data->m_defenderGoldBoxGold + data->m_defenderCastleGold);
    }
}

void GameUI::setAtkTime(int seconds)
{
    // A negative time is ignored and the label keeps its last text.
    if (m_attackTimeLabel && seconds >= 0) {
        m_attackTimeLabel->setText(minutesSecondsText(seconds));
    }
}

void GameUI::addAutoSendButton(Widget* panel, int slot, int monsterId)
{
    // Cost and period come from the monster's level 1 entry; without an entry both stay 0.
    if (const MonsterInfo* monster = Global::getInstance()->getMonsterInfo(monsterId, 1)) {
        m_autoSendCost[slot] = monster->mercenary;
        m_autoSendPeriod[slot] = monster->value10;
    }
    const int x = 940 + 90 * slot;

    auto* button = make<Button>("atlas_box4.png", "atlas_box4.png");
    button->setName(format("monsterbutton_%d", slot));
    button->setPosition({x, 50});
    button->setScale(0.6f);
    onTap(button, [this, slot] { toggleAutoSend(slot); });
    panel->addChild(button);
    m_autoSendButton[slot] = button;

    // The two pictures lie on the same spot, one in colour and one grey, and setAutoSend shows one
    // of them at a time.
    addImage(button, monsterPortrait(monsterId))->setTag(kOnPictureTag);
    ImageView* offPicture = addImage(button, monsterPortrait(monsterId));
    offPicture->setTag(kOffPictureTag);
    offPicture->setColor(kDisabledGrey);
    // A cost of three digits or more needs room, so the coin moves left from -20 to -25 and the
    // number from 0 to -10.
    const bool wide = m_autoSendCost[slot] > 99;
    addImage(button, "icon_coin.png", {wide ? -25 : -20, -35}, 0.6f);
    addDigits(button, std::to_string(m_autoSendCost[slot]), {wide ? -10 : 0, -35}, 0.6f)->setAnchor({0, 0.5f});

    m_autoSendBack[slot] = addImage(panel, "addloading_bg.png", {x, 10});
    m_autoSendBar[slot] = make<LoadingBar>("addloading.png");
    m_autoSendBar[slot]->setPosition({x, 10});
    panel->addChild(m_autoSendBar[slot]);
    // Must stay last, since it touches the button, both pictures and the bar. It also clears a
    // flag that DataModel may still hold from before.
    setAutoSend(slot, false);
}

// Keeps the flag, the pictures, the bar and the elapsed time in step, so switch a slot through
// here and not by its flag alone. The slot must have its widgets. Elapsed time starts again from 0
// on each call, so a slot switched on waits one full period before its first monster.
void GameUI::setAutoSend(int slot, bool on)
{
    DataModel::getInstance()->m_autoSend[slot] = on ? 1 : 0;
    m_autoSendButton[slot]->childByTag(kOnPictureTag)->setVisible(on);
    m_autoSendButton[slot]->childByTag(kOffPictureTag)->setVisible(!on);
    m_autoSendBack[slot]->setVisible(on);
    m_autoSendBar[slot]->setVisible(on);
    m_autoSendBar[slot]->setPercent(0);
    m_autoSendElapsed[slot] = 0;
}

void GameUI::toggleAutoSend(int slot)
{
    if (DataModel::getInstance()->m_battlePaused) {
        return;
    }
    if (tutorialIsRunning()) {
        if (slot != 0 && battle().m_teachPvpAttackStep != AttackStep::SendMonster) {
            return;
        }
        battle().hidePVPAttackTeach(AttackStep::SendMonster);
    }
    // The current state is read from the visible picture, so a tap flips what the player sees.
    setAutoSend(slot, !m_autoSendButton[slot]->childByTag(kOnPictureTag)->isVisible());
}

void GameUI::stepAutoSend(float dt)
{
    for (int slot = 0; slot < kMonsterSlots; ++slot) {
        if (!m_autoSendButton[slot] || DataModel::getInstance()->m_autoSend[slot] == 0) {
            continue;
        }
        m_autoSendElapsed[slot] += dt;
        // With a period of 4 and 1 elapsed the bar stands at 25. A period of 0 fails this test, so
        // the division below is not reached with it.
        if (m_autoSendElapsed[slot] < m_autoSendPeriod[slot]) {
            m_autoSendBar[slot]->setPercent(std::floor(m_autoSendElapsed[slot] / m_autoSendPeriod[slot] * 100));
            continue;
        }
        // Starts again from 0 and drops the overshoot: with a period of 4, reaching 4.1 does not
        // shorten the next wait by 0.1.
        m_autoSendElapsed[slot] = 0;
        m_autoSendBar[slot]->setPercent(0);
        battle().onPVPAttackAutoAddMonster(slot);
    }
}

void GameUI::retireAutoSend(int slot)
{
    // Empty slots have no button, and changeBattleMonsterNumber runs through all slots without
    // checking. Switching off comes first, so the bar does not stay on screen beside a dead
    // button.
    if (m_autoSendButton[slot]) {
        setAutoSend(slot, false);
        m_autoSendButton[slot]->setTouchable(false);
    }
}

void GameUI::changeBattleMonsterNumber()
{
    // The count is read from DataModel, so it must be lowered there before this call.
    const int unitsLeft = DataModel::getInstance()->m_armyUnitsLeft;
    if (m_monsterCountLabel) {
        m_monsterCountLabel->setNumber(unitsLeft);
    }
    if (unitsLeft < 1) {
        for (int slot = 0; slot < kMonsterSlots; ++slot) {
            retireAutoSend(slot);
        }
    }
}

void GameUI::changeBattleMonsterNumber(int slot)
{
    // The slot must be from 0 to 2, as it indexes the arrays unchecked. A slot that is still
    // sending keeps its button, so a caller that wants it retired clears the flag first.
    if (DataModel::getInstance()->m_autoSend[slot] == 0) {
        retireAutoSend(slot);
    }
}
