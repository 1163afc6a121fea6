// The HUD of a battle, with one panel for each battle mode. The battle's money, lives and wave change through it.
#pragma once

#include "app/RollingCounter.h"
#include "engine/Engine.h"

#include <array>
#include <string>

class Base;
class Monster;
class Role;
class SkillButton;

class GameUI : public engine::Layer {
public:
    static constexpr int kHeroSkills = 3;
    static constexpr int kBossSkills = 2;
    static constexpr int kMonsterSlots = 3;
    static constexpr int kMaxPendingTowers = 3;
    /// Seconds, by skill slot.
    using HeroCoolTimes = std::array<float, kHeroSkills>;
    using BossCoolTimes = std::array<float, kBossSkills>;

    /// GameMainScene::m_instance and its mode must be set by now.
    static GameUI* create();
    GameUI();
    ~GameUI() override;
    bool init();
    void update(float dt) override;

    /// The one way to spend (below 0) or earn: battle gold in a campaign level, account gold in the defence editor,
    /// nothing in an attack. It never refuses.
    void setCoinChange(int delta);

    // Campaign. The setters show the value and store it in DataModel; in the other modes they do neither.
    void setLife(int life);
    void setLifeChange(int delta);
    void setCoin(int coin);
    void setCurWave(int wave);
    void startBattle();

    // The HUD has no bar for the selected unit or site, so these reports change nothing.
    void setRoleInfoBar(Role*) {}
    void setMonsterInfoBar(Monster*) {}
    void setTowerInfoBar(Base*) {}
    void setHeroInfoBar() {}
    void infoBarMoveDown() {}

    // Heroes and bosses. A `unit` is 1 or 2.
    void setHeroSkillCoolTime(const HeroCoolTimes& first, const HeroCoolTimes& second);
    float getHeroSkillCoolTime(int slot, int unit) const;
    void setBossSkillCoolTime(const BossCoolTimes& first, const BossCoolTimes& second);
    float getBossSkillCoolTime(int slot, int unit) const;
    /// The skill ids of the first hero's slots, then of the second's.
    void initSkillButton(int first1, int first2, int first3, int second1, int second2, int second3);
    /// Likewise; 0 for the skills of an absent second boss.
    void initBossSkillButton(int first1, int first2, int second1, int second2);
    void setHeroHp(int maxHp, int hp);
    /// A hero has died and revives in `seconds`. Any id but the main hero's means the second hero.
    void heroCoolDown(int hero, float seconds);
    void coolDownCallBack_hero1();
    void coolDownCallBack_hero2();
    void changeBossByDeath();
    void popSkillButton(bool hero);
    void changeSkillButton(bool hero);
    void backSkillButton(bool hero);

    // Defence editor. The forms with arguments change the account and roll the counter; the others only show it.
    void setDefenseCoin();
    void setDefenseCoin(int current, int delta);
    void setPVPDefenceDiamonds();
    void setPVPDefenceDiamonds(int current, int delta);
    /// Lists a tower that has been lifted off its site, until it is placed again.
    void addTowerButtonToListView(int siteIndex, int kind, int level, const std::string& towerKey);
    void removeTowerButton(int index);
    void displayPutTower();
    void displayPutHero();
    void sendTowerData();

    // Attack
    void setAtkRes(int resource);
    void setAtkGold();
    void setAtkTime(int seconds);
    /// The attack panel shows no lives.
    void setAtkLife(int) {}
    /// Shows how many monsters are left to send; with none left, retires every send button.
    void changeBattleMonsterNumber();
    /// Retires a slot's send button, unless its auto-send flag is still set.
    void changeBattleMonsterNumber(int slot);

    engine::Strong<engine::Widget> m_uiLayer;
    int m_bossCount = 0;
    /// Null outside the defence editor, and hidden until a hero's post is chosen.
    engine::Strong<engine::ListView> m_heroList;
    bool m_towerListShown = false;
    int m_towerListCount = 0;
    // The empty site that has been chosen for a pending tower; the site writes these.
    engine::Vec2 m_targetPoint;
    int m_targetSiteIndex = 0;
    int m_targetSiteId = 0;
    bool m_targetChosen = false;

private:
    friend class SkillButton;

    enum class PanelRequest { None = 0, Close = 1, Switch = 2, PopOut = 4 };

    /// The members that belong to one hero's or boss's head.
    struct Head {
        engine::ImageView* frame;
        engine::Button* button;
        engine::ImageView* switchShadow;
        bool& switchPending;

        void show(bool touchable) const;
        void hide() const;
        void beginSwitch() const;
        void endSwitch() const;
    };

    // GameUI.cpp
    void initCampaignPanel(engine::Widget* panel);
    void onFightButton();
    void onPauseButton();
    void beginFight();
    void stepCountdown();
    void stepLevelTimer();

    // GameUISkills.cpp
    void initHeroButton(engine::Widget* panel);
    void initHeroHead();
    void initBossControls(engine::Widget* panel);
    void initBossHeadButton(engine::Widget* panel, bool twoBosses);
    void initBossHead();
    void initHpBar(engine::Widget* panel);
    void initSkillPanel();
    Head heroHead(bool second);
    Head bossHead(bool second);
    void onSkillPanelEvent(const std::string& event);
    void servePanelRequest(bool hero);
    void castHeroSkill(int slot);
    void castBossSkill(int slot);
    void changeHeroByButton(bool toSecond);
    void changeHeroByDeath();
    void changeHero();
    void changeBossByButton(bool toSecond);
    void hideBossControls();
    void hideHpBar();

    // GameUIDefence.cpp
    void initDefencePanel(engine::Widget* panel);
    void addHeroChooseButton();
    void chooseHero(int index);
    void displayMoveTower();
    void touchButton_addTower(engine::Widget& item);
    void touchButton_defend(engine::Widget& button);
    void finishEditing();
    void showDefenceGold(int gold);
    void rollCounters();
    void showHint(const char* name, bool shown);

    // GameUIAttack.cpp
    void initAttackPanel(engine::Widget* panel);
    void initAttackFixedUI(engine::Widget* panel);
    void addAutoSendButton(engine::Widget* panel, int slot, int monsterId);
    void touchButton_attack(engine::Widget& exitButton);
    void toggleAutoSend(int slot);
    void setAutoSend(int slot, bool on);
    void retireAutoSend(int slot);
    void stepAutoSend(float dt);

    // Campaign
    engine::Strong<engine::DigitLabel> m_lifeLabel;
    engine::Strong<engine::DigitLabel> m_goldLabel;
    engine::Strong<engine::DigitLabel> m_waveLabel;
    engine::Strong<engine::DigitLabel> m_timeLabel;
    engine::Strong<engine::Button> m_fightButton;
    // The ticks are the clock at the last step, and 0 before the first.
    int m_countdownTick = 0;
    int m_countdown = 31;
    int m_levelTimerTick = 0;
    int m_levelTimeLeft = 0;

    // Skill panel
    engine::Strong<engine::Armature> m_skillPanel;
    bool m_panelOut = false;
    PanelRequest m_panelRequest = PanelRequest::None;
    engine::Strong<engine::ImageView> m_hpBarBack;
    engine::Strong<engine::LoadingBar> m_hpBar;

    engine::Strong<engine::ImageView> m_hero1Head, m_hero2Head;
    engine::Strong<engine::Button> m_hero1Button, m_hero2Button;
    engine::Strong<engine::ImageView> m_hero1DeathShadow, m_hero2DeathShadow;
    engine::Strong<engine::ImageView> m_hero1SwitchShadow, m_hero2SwitchShadow;
    bool m_hero1SwitchPending = false;
    bool m_hero2SwitchPending = false;
    std::array<HeroCoolTimes, 2> m_heroSkillCoolTime{};
    std::array<engine::Strong<engine::Button>, kHeroSkills> m_heroSkillButtonWidget;
    std::array<engine::Strong<SkillButton>, kHeroSkills> m_heroSkillButton;

    engine::Strong<engine::ImageView> m_boss1Head, m_boss2Head;
    engine::Strong<engine::Button> m_boss1Button, m_boss2Button;
    engine::Strong<engine::ImageView> m_boss1SwitchShadow, m_boss2SwitchShadow;
    bool m_boss1SwitchPending = false;
    bool m_boss2SwitchPending = false;
    std::array<BossCoolTimes, 2> m_bossSkillCoolTime{};
    std::array<engine::Strong<engine::Button>, kBossSkills> m_bossSkillButtonWidget;
    std::array<engine::Strong<SkillButton>, kBossSkills> m_bossSkillButton;
    bool m_bossDied = false;
    /// Which boss survived; it means nothing until one has died.
    bool m_boss1Current = false;

    // Defence editor
    engine::Strong<engine::DigitLabel> m_editorGoldLabel;
    engine::Strong<engine::LoadingBar> m_editorGoldBar;
    engine::Strong<engine::DigitLabel> m_diamondLabel;
    engine::Strong<engine::Button> m_finishButton;
    engine::Strong<engine::ListView> m_towerList;
    int m_heroCount = 0;
    int m_goldCapacity = 0;
    RollingCounter m_goldRoll;
    RollingCounter m_diamondRoll;

    // Attack
    engine::Strong<engine::DigitLabel> m_attackResourceLabel;
    engine::Strong<engine::DigitLabel> m_attackTimeLabel;
    engine::Strong<engine::DigitLabel> m_defenderGoldLabel;
    engine::Strong<engine::DigitLabel> m_monsterCountLabel;
    // By army slot; an empty slot has no widgets.
    std::array<engine::Strong<engine::Button>, kMonsterSlots> m_autoSendButton;
    std::array<engine::Strong<engine::ImageView>, kMonsterSlots> m_autoSendBack;
    std::array<engine::Strong<engine::LoadingBar>, kMonsterSlots> m_autoSendBar;
    std::array<int, kMonsterSlots> m_autoSendCost{};
    std::array<float, kMonsterSlots> m_autoSendPeriod{};
    std::array<float, kMonsterSlots> m_autoSendElapsed{};
};
