/*
 * Splits the work of a tower between two entry points: step() chooses targets and starts attacks,
 * and the public onFrameEvent() answers the animations by rolling skills and releasing arrows. The
 * private fields carry the outcome from one to the other.
 */
#pragma once

#include "battle/towers/LineTower.h"

/// Two archers on a tower who shoot in turn, at fliers first. The statue of the line unlocks five skills.
class ArrowTower : public LineTower {
public:
    static ArrowTower* create();
    bool init();

    void awake() override;
    void buildTowerComplete() override;
    void setState(int state) override;
    void loadTowerData(int level) override;
    void setChooseState() override;
    void cancleChooseState() override;
    void setDamageState(int mode) override;
    void onFrameEvent(const std::string& event);

private:
    enum class ArcherFacing { RightDown, LeftDown, RightUp, LeftUp };
    static constexpr int kNoBurst = -1;

    void step(float dt) override;
    void showBody(bool shown) override;
    void addSmoke(engine::Armature* smoke) override;
    void onSold() override;
    void onEndDamage() override;

    void initSkillData();
    void checkTargetMonster();
    void stepAttack(float dt);
    void checkSkill();
    void onAttack();
    void applyArmedEffects(Monster& target);
    // Not a plain getter: it uses up an armed bonus, so call it once per arrow.
    int takeShotDamage();
    void advanceBurstOrTurn();
    void endBurst();

    engine::Armature* addArcher(float x, int tag);
    engine::Armature* nextArcher() const;
    void setRoleDir(bool attack);
    std::string archerAnimation(const char* action) const;
    void showStand();
    void showArchers(bool shown);

    // The archer who takes the next shot; also the one the arrow starts from.
    bool m_useLeftArcher = false;
    ArcherFacing m_archerFacing = ArcherFacing::RightDown;
    // Arrows released in the present burst, counted from 0 when it is armed; kNoBurst outside one.
    int m_burstShots = kNoBurst;
    int m_burstCount = 0;
    float m_poisonChance = 0;
    float m_silenceChance = 0;
    float m_burstChance = 0;
    float m_bonusChance = 0;
    float m_poisonValue = 0; // share of the target's life per second
    float m_burstDamage = 0; // first branch: a burst shot's damage; second branch: the bonus
    float m_poisonDuration = 0;
    float m_silenceDuration = 0;
    // Null until buildTowerComplete() adds the archers.
    engine::Strong<engine::Armature> m_rightArcher;
    engine::Strong<engine::Armature> m_leftArcher;
    // Successful rolls waiting for a shot. They outlast a change of target.
    bool m_poisonArmed = false;
    bool m_silenceArmed = false;
    bool m_burstArmed = false;
    bool m_bonusArmed = false;
};
