// The heads of the heroes or bosses, and the skill panel that slides out from them.
#include "battle_ui/GameUI.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/MonsterId.h"
#include "app/SoundManager.h"
#include "app/WidgetHelpers.h"
#include "battle/monsters/BossMonster.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/TutorialSteps.h"
#include "battle_ui/BattleUiHelpers.h"
#include "battle_ui/SkillButton.h"

#include <utility>

using namespace engine;

namespace {

// The frames and buttons of both units of a side share this one spot, so one head has to be hidden
// whenever the other is shown.
constexpr Vec2 kHeadPosition{74, 70};
constexpr Vec2 kHpBarPosition{72, 10};
constexpr std::array<Vec2, GameUI::kHeroSkills> kHeroSkillPositions{{{13, 139}, {110, 104}, {142, 9}}};
constexpr std::array<Vec2, GameUI::kBossSkills> kBossSkillPositions{{{172, 8}, {277, 8}}};
// The panel lies below the heads, which are its siblings, so its animation slides out from behind
// them.
constexpr int kSkillPanelZ = 2;
constexpr int kHeadZ = 3;
constexpr const char* kHeadBack = "menu_head_box1.png";

ImageView* addHead(Node* hud, bool visible)
{
    ImageView* head = addImage(hud, kHeadBack, kHeadPosition, 1, kHeadZ);
    head->setVisible(visible);
    return head;
}

void addPortrait(ImageView* head, const std::string& picture)
{
    addImage(head, picture, {}, 0.8f, 1);
    addImage(head, "menu_head_box.png", {}, 1, 3);
}

/// Between the portrait and its frame; hidden at first.
ImageView* addShadow(ImageView* head)
{
    ImageView* shadow = addImage(head, "hero_head_shadow.png", {}, 1, 2);
    shadow->setVisible(false);
    return shadow;
}

// Stopping the actions also drops the pending end call of an earlier cool-down. Scale and position
// are restored because heroCoolDown animates both. A null shadow is accepted, since there may be
// no second hero.
void resetDeathShadow(ImageView* shadow)
{
    if (shadow) {
        shadow->stopAllActions();
        shadow->setVisible(false);
        shadow->setScale(1);
        shadow->setPosition({});
    }
}

Button* addHeadButton(Widget* panel, const char* name, std::function<void()> action)
{
    auto* button = make<Button>(kHeadBack, kHeadBack);
    button->setName(name);
    button->setPosition(kHeadPosition);
    onTap(button, std::move(action));
    panel->addChild(button, kHeadZ);
    return button;
}

bool heroCommandsAreBlocked()
{
    return DataModel::getInstance()->m_battlePaused || battle().m_touchLocked;
}

// A boss that does not exist counts as not alive, so callers need no null check of their own.
bool isAlive(const BossMonster* boss)
{
    return boss && !boss->isDead();
}

/// The army's first or second boss; 0 for none.
int armyBoss(bool second)
{
    // The two boss slots follow directly after the monster slots: index MonsterSlots is the first
    // boss, MonsterSlots + 1 the second.
    return DataModel::getInstance()->m_armySlots[DataModel::MonsterSlots + (second ? 1 : 0)];
}

// Serves the hero and the boss arrays alike. Panel events can arrive for a side whose skill
// buttons were not made, so empty entries are skipped.
template <class Buttons, class Operation>
void forEachMade(const Buttons& buttons, Operation operation)
{
    for (SkillButton* button : buttons) {
        if (button) {
            operation(*button);
        }
    }
}

} // namespace

// Visibility and touch are set apart, because a head can be on show while tapping it must do
// nothing: during a switch, or when there is no one to switch to.
void GameUI::Head::show(bool touchable) const
{
    frame->setVisible(true);
    button->setVisible(true);
    button->setTouchable(touchable);
}

void GameUI::Head::hide() const
{
    frame->setVisible(false);
    setOffered(button, false);
}

// The new head appears at once but shaded and deaf to taps until the panel animation reports its
// end. A Head is only a short-lived handle, so the pending flag has to live in GameUI and outlast
// this call.
void GameUI::Head::beginSwitch() const
{
    show(false);
    switchShadow->setVisible(true);
    switchPending = true;
}

// Does nothing unless beginSwitch came first. The callers rely on this: they end the switch on
// both heads, and without the flag the hidden one would become touchable too.
void GameUI::Head::endSwitch() const
{
    if (std::exchange(switchPending, false)) {
        switchShadow->setVisible(false);
        button->setTouchable(true);
    }
}

// Bundles the members of one hero as they are now, so call it after the head and button have been
// created, and do not keep the result.
GameUI::Head GameUI::heroHead(bool second)
{
    return second ? Head{m_hero2Head, m_hero2Button, m_hero2SwitchShadow, m_hero2SwitchPending}
                  : Head{m_hero1Head, m_hero1Button, m_hero1SwitchShadow, m_hero1SwitchPending};
}

GameUI::Head GameUI::bossHead(bool second)
{
    return second ? Head{m_boss2Head, m_boss2Button, m_boss2SwitchShadow, m_boss2SwitchPending}
                  : Head{m_boss1Head, m_boss1Button, m_boss1SwitchShadow, m_boss1SwitchPending};
}

void GameUI::initHpBar(Widget* panel)
{
    m_hpBarBack = addImage(panel, "loading_herohp_bg.png", kHpBarPosition);
    m_hpBar = make<LoadingBar>("loading_herohp.png");
    m_hpBar->setPosition(kHpBarPosition);
    panel->addChild(m_hpBar);
}

void GameUI::hideHpBar()
{
    m_hpBarBack->setVisible(false);
    m_hpBar->setVisible(false);
}

// The cast comes before the division, so fractions survive: 150 of 600 gives 25. maxHp must not be
// zero. Without a bar the call is ignored.
void GameUI::setHeroHp(int maxHp, int hp)
{
    if (m_hpBar) {
        m_hpBar->setPercent(100 * static_cast<float>(hp) / static_cast<float>(maxHp));
    }
}

// The panel

void GameUI::initSkillPanel()
{
    m_skillPanel = makeArmature("anim_jineng_tanchudonghua", "Animation5");
    m_skillPanel->setEventHandler([this](const std::string& event) { onSkillPanelEvent(event); });
    m_skillPanel->setPosition({70, 70});
    addChild(m_skillPanel, kSkillPanelZ);
}

// The animation's own events move the skill buttons, which keeps them in step with the panel.
// Names ending in _1 belong to the heroes, those ending in _2 to the bosses. The "Closing" events
// use closeingButton, the "Close" events closeButton.
void GameUI::onSkillPanelEvent(const std::string& event)
{
    const auto open = [](SkillButton& button) { button.openButton(); };
    const auto closeForSwitch = [](SkillButton& button) { button.closeingButton(); };
    const auto close = [](SkillButton& button) { button.closeButton(); };

    if (event == "onOpeningSkill_1") {
        // Of the four events that open buttons, only this one plays the sound here.
        playSound(UiSound::SkillPanel);
        forEachMade(m_heroSkillButton, open);
    } else if (event == "onOpenSkill_1") {
        forEachMade(m_heroSkillButton, open);
    } else if (event == "onClosingSkill_1") {
        forEachMade(m_heroSkillButton, closeForSwitch);
    } else if (event == "onCloseSkill_1") {
        forEachMade(m_heroSkillButton, close);
    } else if (event == "onOpeningSkill_2" || event == "onOpenSkill_2") {
        forEachMade(m_bossSkillButton, open);
    } else if (event == "onClosingSkill_2") {
        forEachMade(m_bossSkillButton, closeForSwitch);
    } else if (event == "onCloseSkill_2") {
        forEachMade(m_bossSkillButton, close);
    } else if (event == "onHeroSkillPopEnd") {
        // The event does not say which head is switching, so both are told and the pending one
        // reacts.
        heroHead(false).endSwitch();
        heroHead(true).endSwitch();
    } else if (event == "onBossSkillPopEnd") {
        bossHead(false).endSwitch();
        bossHead(true).endSwitch();
    }
}

void GameUI::servePanelRequest(bool hero)
{
    // The heroes' panel keeps a request that does not fit its state until it does.
    const bool waits = hero && m_panelRequest == (m_panelOut ? PanelRequest::PopOut : PanelRequest::Close);
    // For the heroes, PopOut waits while the panel is out and Close waits while it is not; Switch
    // goes through in either state. The bosses' requests are not held back this way. Without a
    // panel the request also stays stored.
    if (waits || !m_skillPanel) {
        return;
    }
    // The request is cleared as it is read, so one request starts one animation. There is a single
    // slot: a new request replaces one that has not been served yet.
    switch (std::exchange(m_panelRequest, PanelRequest::None)) {
    case PanelRequest::None: break;
    case PanelRequest::Switch: changeSkillButton(hero); break;
    case PanelRequest::PopOut: popSkillButton(hero); break;
    case PanelRequest::Close:
        backSkillButton(hero);
        m_panelOut = false;
        // The bar belongs to the bosses' controls here, so it leaves with their panel; closing the
        // heroes' panel does not touch it.
        if (!hero) {
            hideHpBar();
        }
        break;
    }
}

// Both sides share one armature and differ by animation: the heroes use 1 to pop out, 6 to switch
// and 2 to go back, the bosses 3, 7 and 4.
void GameUI::popSkillButton(bool hero)
{
    m_skillPanel->play(hero ? "Animation1" : "Animation3");
}

void GameUI::changeSkillButton(bool hero)
{
    playSound(UiSound::SkillPanel);
    m_skillPanel->play(hero ? "Animation6" : "Animation7");
}

void GameUI::backSkillButton(bool hero)
{
    m_skillPanel->play(hero ? "Animation2" : "Animation4");
}

// Heroes

void GameUI::initHeroButton(Widget* panel)
{
    // The flag names the hero to switch to, not the one on the button: a tap on the first hero's
    // head asks for the second.
    m_hero1Button = addHeadButton(panel, "hero_1", [this] { changeHeroByButton(true); });
    m_hero2Button = addHeadButton(panel, "hero_2", [this] { changeHeroByButton(false); });
    setOffered(m_hero2Button, false);

    // The layout counts its buttons from 1, so slot 0 is "Button_1". These widgets take the taps,
    // while the SkillButton of the same slot is opened, clicked and closed alongside.
    for (int slot = 0; slot < kHeroSkills; ++slot) {
        m_heroSkillButtonWidget[slot] = panel->find<Button>(format("Button_%d", slot + 1));
        onTap(m_heroSkillButtonWidget[slot], [this, slot] { castHeroSkill(slot); });
    }
}

void GameUI::initHeroHead()
{
    initSkillPanel();

    m_hero1Head = addHead(this, true);
    addPortrait(m_hero1Head, heroPortrait(HeroId::Main));
    m_hero1DeathShadow = addShadow(m_hero1Head);
    m_hero1SwitchShadow = addShadow(m_hero1Head);

    m_hero2Head = addHead(this, false);
    // Without a second hero the frame still exists but stays empty, and both shadows stay null.
    // heroCoolDown and resetDeathShadow allow for that.
    if (const int secondHero = Global::getInstance()->m_heroId; secondHero > 0) {
        addPortrait(m_hero2Head, heroPortrait(secondHero));
        m_hero2DeathShadow = addShadow(m_hero2Head);
        m_hero2SwitchShadow = addShadow(m_hero2Head);
    }
}

void GameUI::setHeroSkillCoolTime(const HeroCoolTimes& first, const HeroCoolTimes& second)
{
    m_heroSkillCoolTime = {first, second};
}

// Slots count from 0 but units from 1, so unit 1 reads the first hero's times.
float GameUI::getHeroSkillCoolTime(int slot, int unit) const
{
    return m_heroSkillCoolTime[unit - 1][slot];
}

// The arguments come grouped by hero and are regrouped by slot: button 1 receives first2 and
// second2, so one button can stand for either hero's skill.
void GameUI::initSkillButton(int first1, int first2, int first3, int second1, int second2, int second3)
{
    const std::array first{first1, first2, first3};
    const std::array second{second1, second2, second3};
    for (int slot = 0; slot < kHeroSkills; ++slot) {
        m_heroSkillButton[slot] = SkillButton::create(slot, first[slot], second[slot], true);
        m_heroSkillButton[slot]->setPosition(kHeroSkillPositions[slot]);
        addChild(m_heroSkillButton[slot]);
    }
}

void GameUI::castHeroSkill(int slot)
{
    Button* button = m_heroSkillButtonWidget[slot];
    // The order matters: heroReleaseSkill acts on the battle, so it comes last, after every other
    // condition holds. If it refuses, the button stays touchable. initSkillButton must have filled
    // the slot by then.
    if (!heroCommandsAreBlocked() && battle().isHeroLive() && button->isTouchable() && m_panelOut &&
        battle().heroReleaseSkill(slot)) {
        button->setTouchable(false);
        m_heroSkillButton[slot]->clickButton();
    }
}

void GameUI::changeHeroByButton(bool toSecond)
{
    // A request for the hero who is already active is dropped, as is any switch while the panel is
    // not out.
    if (heroCommandsAreBlocked() || battle().m_heroSwapped == toSecond || !battle().m_hero2 || !m_panelOut) {
        return;
    }
    if ((toSecond ? battle().m_hero2 : battle().m_hero1)->isDead()) {
        return;
    }
    // The old head goes and the new one stays locked until "onHeroSkillPopEnd" arrives.
    heroHead(!toSecond).hide();
    heroHead(toSecond).beginSwitch();
    changeHero();
}

// With nobody left to take over, the panel is asked to close and the heads stay as they are.
// Otherwise the other hero's head is touchable at once, without the shaded wait of a switch by
// tap.
void GameUI::changeHeroByDeath()
{
    if (!battle().m_hero2 || (battle().m_hero1->isDead() && battle().m_hero2->isDead())) {
        m_panelRequest = PanelRequest::Close;
        return;
    }
    // m_heroSwapped is read here while it still describes the hero who fell; changeHero has to
    // come after both lines.
    heroHead(battle().m_heroSwapped).hide();
    heroHead(!battle().m_heroSwapped).show(true);
    changeHero();
}

// The battle swaps heroes immediately, but the panel is only asked to follow, and plays its
// animation when servePanelRequest runs.
void GameUI::changeHero()
{
    battle().replaceHero();
    m_panelRequest = PanelRequest::Switch;
}

void GameUI::heroCoolDown(int hero, float seconds)
{
    // Heroes also die in the defence editor, whose HUD has no heads.
    ImageView* shadow = hero == HeroId::Main ? m_hero1DeathShadow : m_hero2DeathShadow;
    if (!shadow) {
        return;
    }
    changeHeroByDeath();

    // Clears what an earlier cool-down left behind, so that the new one starts from a full-sized
    // shadow in its place.
    resetDeathShadow(shadow);
    shadow->setVisible(true);
    // Moving down by half the height while shrinking to nothing keeps the lower edge still, so the
    // shadow drains from the top. For a centred picture 100 high, halfway through the centre is at
    // -25 and the height is 50: it covers -50 to 0.
    const Vec2 bottom{0, -shadow->contentSize().height / 2};
    const auto end = hero == HeroId::Main ? &GameUI::coolDownCallBack_hero1 : &GameUI::coolDownCallBack_hero2;
    shadow->run(act::sequence(act::spawn(act::moveTo(seconds, bottom), act::scaleTo(seconds, 1, 0)),
                              act::call([this, end] { (this->*end)(); })));
}

void GameUI::coolDownCallBack_hero1()
{
    resetDeathShadow(m_hero1DeathShadow);
}

void GameUI::coolDownCallBack_hero2()
{
    resetDeathShadow(m_hero2DeathShadow);
}

// Bosses

void GameUI::initBossControls(Widget* panel)
{
    initHpBar(panel);
    // The second slot is looked at first: if it is filled the count is 2, whatever the first one
    // holds.
    m_bossCount = armyBoss(true) != 0 ? 2 : armyBoss(false) != 0 ? 1 : 0;
    for (int slot = 0; slot < kBossSkills; ++slot) {
        m_bossSkillButtonWidget[slot] = panel->find<Button>(format("Button_boss_skill_%d", slot + 1));
        onTap(m_bossSkillButtonWidget[slot], [this, slot] { castBossSkill(slot); });
        setOffered(m_bossSkillButtonWidget[slot], m_bossCount > 0);
    }
    // Without bosses no head, head button or panel is made, so code that handles boss heads must
    // check m_bossCount first, as changeBossByDeath does.
    if (m_bossCount == 0) {
        hideHpBar();
        return;
    }
    initBossHeadButton(panel, m_bossCount == 2);
    initBossHead();
}

void GameUI::initBossHeadButton(Widget* panel, bool twoBosses)
{
    m_boss1Button = addHeadButton(panel, "boos_1", [this] { changeBossByButton(true); });
    m_boss2Button = addHeadButton(panel, "boos_2", [this] { changeBossByButton(false); });
    // A single boss has nobody to switch to, so its head is only a picture.
    m_boss1Button->setTouchable(twoBosses);
    setOffered(m_boss2Button, false);
}

void GameUI::initBossHead()
{
    initSkillPanel();

    m_boss1Head = addHead(this, true);
    m_boss2Head = addHead(this, false);
    for (const bool second : {false, true}) {
        // The frame is taken from bossHead, so both heads must have been added before this loop.
        ImageView* head = bossHead(second).frame;
        // A slot without a boss keeps an empty frame, but its switch shadow is made all the same,
        // unlike that of a missing second hero.
        if (MonsterId::isBoss(armyBoss(second))) {
            addPortrait(head, monsterPortrait(armyBoss(second)));
        }
        (second ? m_boss2SwitchShadow : m_boss1SwitchShadow) = addShadow(head);
    }
}

void GameUI::setBossSkillCoolTime(const BossCoolTimes& first, const BossCoolTimes& second)
{
    m_bossSkillCoolTime = {first, second};
}

// Units count from 1 here as well, slots from 0.
float GameUI::getBossSkillCoolTime(int slot, int unit) const
{
    return m_bossSkillCoolTime[unit - 1][slot];
}

void GameUI::initBossSkillButton(int first1, int first2, int second1, int second2)
{
    const std::array first{first1, first2};
    const std::array second{second1, second2};
    for (int slot = 0; slot < kBossSkills; ++slot) {
        m_bossSkillButton[slot] = SkillButton::create(slot, first[slot], second[slot], false);
        m_bossSkillButton[slot]->setPosition(kBossSkillPositions[slot]);
        addChild(m_bossSkillButton[slot]);
    }
    // The request comes after the buttons are made, so they exist when the animation's events
    // start to open them.
    m_panelRequest = PanelRequest::PopOut;
}

void GameUI::castBossSkill(int slot)
{
    if (tutorialIsRunning()) {
        // In the tutorial only the first skill may be cast, and only at the step that asks for it.
        // That cast also takes the hint away.
        if (slot != 0 || battle().m_teachPvpAttackStep != AttackStep::CastSkill) {
            return;
        }
        battle().hidePVPAttackTeach(AttackStep::CastSkill);
    }
    Button* button = m_bossSkillButtonWidget[slot];
    if (button->isTouchable() && m_bossSkillButton[slot]) {
        button->setTouchable(false);
        // The battle counts boss skills from 1, so slot 0 is sent as 1.
        battle().onBossMonsterUseSkill(slot + 1);
        m_bossSkillButton[slot]->clickButton();
    }
}

void GameUI::changeBossByButton(bool toSecond)
{
    // The battle decides first. If it refuses, heads and panel stay untouched. The argument runs
    // opposite to the flag: 0 asks for the second boss, 1 for the first.
    if (battle().onReplaceBossMonster(toSecond ? 0 : 1)) {
        bossHead(!toSecond).hide();
        bossHead(toSecond).beginSwitch();
        m_panelRequest = PanelRequest::Switch;
    }
}

void GameUI::changeBossByDeath()
{
    if (m_bossCount == 0) {
        return;
    }
    // A lone boss has no successor, and with two the controls go once neither is alive.
    if (m_bossCount == 1 || !(isAlive(battle().m_boss1) || isAlive(battle().m_boss2))) {
        hideBossControls();
        return;
    }
    m_bossDied = true;
    // True when the first boss is the survivor. Since bossHead takes "second", the same value
    // picks the head to hide: with boss 1 alive, bossHead(true) hides the second head.
    m_boss1Current = isAlive(battle().m_boss1);
    bossHead(m_boss1Current).hide();
    // The survivor's head is not touchable, because there is no longer anyone to switch to.
    bossHead(!m_boss1Current).show(false);
    m_panelRequest = PanelRequest::Switch;
}

void GameUI::hideBossControls()
{
    m_panelRequest = PanelRequest::Close;
    bossHead(false).hide();
    bossHead(true).hide();
    for (Button* button : m_bossSkillButtonWidget) {
        setOffered(button, false);
    }
    // The skill buttons are closed right here instead of waiting for the panel's closing events.
    forEachMade(m_bossSkillButton, [](SkillButton& button) { button.closeButton(); });
}
