// The five bosses. Each has two skills, which it casts by itself in the campaign and on the player's command in an
// attack. The last one's first defeat in the campaign is a scripted finale.
#pragma once

#include "battle/monsters/Monster.h"

class BossSkill;
struct BossSkillUpgradeData;

namespace BossSkillSlot {

inline constexpr int Waiting = 0; // for the first skill
inline constexpr int First = 1;   // being cast
inline constexpr int Second = 2;  // awaited or being cast
inline constexpr int Finale = 3;

} // namespace BossSkillSlot

class BossMonster : public Monster {
public:
    static BossMonster* create();
    BossMonster();

    void awake() override;
    void update(float dt) override;
    void onFrameEvent(const std::string& event) override;
    void setState(int state) override;
    void onDamage(int damage, int kind) override;
    void onDead() override;
    void clearTargetRole() override;
    int getSkillDurationTime(int skill) const override;

    /// Walks on from where the attack's other boss stands.
    void takeOverFrom(const BossMonster& other);

    int m_currentSkill = BossSkillSlot::Waiting;

private:
    // BossMonster.cpp
    void stepBlocked(float dt) override;
    void stepWalk(float dt) override;
    void stepMelee(float dt) override;
    void onDelivery() override;
    void setFlightAttackRole() override;
    std::string_view rangedAnimation() const override { return "attack1"; }
    bool walksOnAfter(const Role& target) const override;
    bool holdsEngagement(const Role* target) const override { return target != nullptr; }

    void loadMonsterData();
    int nextHitDamage(const Role* target);
    void strike();
    void shoot(Role& target, int damage);
    bool hasFinale() const;
    /// False when the finale's script takes the hit back.
    bool runFinale(int damage);
    void handOver() const;
    void onDeathAnimationEnd();

    // BossMonsterSkills.cpp
    void onSkillTime(float dt);
    /// False while an attack animation plays.
    bool isAttackState() const;
    void beginCast();
    void endCast();
    void setSkillMusicEffect();
    void onUserSkill();
    void castFirstSkill(BossSkill& skill);
    void castSecondSkill(BossSkill& skill);
    /// What a skill gains at that level; nothing at level 0.
    BossSkillUpgradeData upgradeAt(int level) const;
    engine::Armature* showSkillEffect(int tag, std::string_view armature, engine::Vec2 anchor);
    void onSkillFrameEvent(const std::string& event);

    /// Hits in a row since the last change of state.
    int m_combo = 0;
    float m_skill1Time = 0;
    float m_skill2Time = 0;
    /// The levels that its stars add to the two skills.
    int m_skill1Bonus = 0;
    int m_skill2Bonus = 0;
    bool m_stormSeen = false;
};
