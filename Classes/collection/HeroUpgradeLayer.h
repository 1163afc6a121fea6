#pragma once

#include "app/Popup.h"
#include "engine/armature/Armature.h"

#include <vector>

class TeachHand;

/// The hero hall: heroes on one tab and bosses on the other, each with a card, bars, skills, and a panel that raises
/// the hero's weapon or the boss's grade. It owns no progress; the upgrade service changes the records and calls back.
class HeroUpgradeLayer : public Popup {
public:
    static HeroUpgradeLayer* create();
    HeroUpgradeLayer();
    ~HeroUpgradeLayer() override;
    bool init();

    void setHero(int heroId);
    /// `bossIndex` counts from 0.
    void setBoss(int bossIndex);

    // After a potion.
    void heroUpgradeLevelCallBack();
    void bossUpgradeLevelCallBack();
    /// After a weapon upgrade; this charges its price.
    void heroEquipUpgradeCallBack();
    /// After a grade upgrade.
    void bossClassUpgradeCallBack(int bossId);
    /// After the store service has sold the selected boss's pieces and credited their gold. The marks stay as they
    /// are until the next upgrade.
    void bossPiecesSoldCallBack();

    void removePopups(int tag);
    /// Fades the string "tip_heroupgrade_<number>" in and out, unless a tip is showing.
    void displayTip(int number);
    /// Takes stars from the player.
    void changeStarNum(int spent);

private:
    using Armatures = std::vector<engine::Strong<engine::Armature>>;

    int heroId() const;
    int bossId() const;

    // Frame
    void initHeroTab();
    void initBossTab();
    void addFigures();
    void onOpened();
    void showTab(bool heroes);
    void onTabTapped(engine::Widget* tab, bool heroes);
    void showHeroCardFront(bool shown);
    void showBossCardFront(bool shown);
    void turnCardToBack(bool hero);
    void turnCardToFront(bool hero);

    // Level, bars and skills
    void showHeroLevel();
    void showBossLevel();
    void showHeroHp();
    void showHeroAttack();
    void showBossHp();
    void showBossAttack();
    void addSkillMarks();
    void showHeroSkills();
    void showBossSkills();
    void onSkillTouch(bool isHero, int skill, engine::TouchEvent event);
    void upgradeSkill(bool isHero, int skill);

    // Weapon
    void initWeaponCard();
    void showWeaponFront(bool shown);
    void showWeaponLevel();
    void fillPieceGrid();
    void showPieceGrid(bool shown);
    void onWeaponUpgradeTapped();
    void turnWeaponToBack();
    void turnWeaponToFront();
    void checkHeroMarks();

    // Grade
    void initGradePanel();
    void showGrade();
    void showDropLevels();
    void onGradeUpgradeTapped();
    void onExchangeTapped();
    void checkBossMarks();

    // Tutorials
    void initTeachHands();
    void updateHeroTeach(int heroId);
    void updateBossTeach();
    void finishHeroTeach();
    void finishBossTeach();

    engine::Strong<engine::Widget> m_background;
    engine::Strong<engine::Widget> m_heroPanel;
    engine::Strong<engine::Widget> m_bossPanel;
    engine::Strong<engine::Widget> m_heroCard;
    engine::Strong<engine::Widget> m_bossCard;
    engine::Strong<engine::Widget> m_heroInfoButton;
    engine::Strong<engine::Widget> m_bossInfoButton;
    engine::Strong<engine::Widget> m_heroExpButton;
    engine::Strong<engine::Widget> m_bossExpButton;
    engine::Strong<engine::Widget> m_mainHeroTip;
    engine::Strong<engine::Widget> m_weaponCard;
    engine::Strong<engine::Widget> m_weaponUpgradeButton;
    engine::Strong<engine::Widget> m_pieceGrid;
    Armatures m_heroArmatures;
    Armatures m_bossArmatures;
    // Empty until the popup has opened.
    Armatures m_heroSkillMarks;
    Armatures m_bossSkillMarks;

    int m_savedStars = 0;
    int m_heroIndex = 0;
    int m_bossIndex = 0;
    int m_heroFreePoints = 0;
    int m_bossFreePoints = 0;
    bool m_opened = false; // the opening bounce is over
    bool m_cardFlipping = false;
    bool m_weaponFlipping = false;
    bool m_tipShowing = false;

    engine::Strong<TeachHand> m_heroHand;
    engine::Strong<TeachHand> m_bossHand;
    engine::Strong<TeachHand> m_bossTabHand;
    bool m_heroTeachDone = false;
    bool m_bossTeachDone = false;
    bool m_bossTabHandShown = false;
};
