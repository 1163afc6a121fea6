#pragma once

#include "battle/roles/Role.h"

#include <optional>
#include <vector>

class HeroSkill;
class WaterElementalRole;
struct ArmatureLook;

/// A hero in battle. The player moves it between teleport points and asks for its skills; the defender's heroes in an
/// attack draw monsters in and cast by themselves.
class SectionHero : public Role {
public:
    static SectionHero* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void setState(int state) override;
    void onDamage(int damage, int kind) override;
    void onFrameEvent(const std::string& event) override;
    void onEndDead() override;
    int getSkillReductionCoolTime(int slot) override;
    /// Frame events of the teleport effect and the skill effects.
    void onSkillEvent(const std::string& event);

    /// The weapon's bonus level, 0 to 3, for the hero's first, second or third skill.
    int getSkillEquipLevel(int position) const;
    void setSkillLevel(int first, int second, int third);
    /// A TargetMode.
    int getAttackType() const;
    void onUseSkill(int skillId, int learnedLevel, int weaponLevel);

    /// How far the player has trained that hero's first skill. Summoned units gain from it, whoever summons them.
    static int ownFirstSkillLevel(int heroId);

    bool m_ranged = true;
    std::vector<engine::Strong<WaterElementalRole>> m_elementals;
    int m_hasteCharges = 0;
    int m_hastePercent = 0;
    bool m_automatic = false;
    bool m_transformed = false;
    float m_transformTime = 0;
    int m_dodgeChance = 0; // percent, while taunting

private:
    struct SkillFigures;
    static constexpr int kNoStrongAttacks = -1;

    // Life and states (SectionHero.cpp)
    void loadSkillData();
    void loadHeroData();
    float figureHeight() const;
    void playMovement(const std::string& movement);
    void playStand();
    void stepState(float dt);
    void stepStand(float dt);
    void stepTeleport(float dt);
    void beginTeleport();
    void endTeleport();
    void stepDead(float dt);
    void die();
    void showLifeOnHud() const;

    // Fighting (SectionHeroFight.cpp)
    void chooseTarget();
    using Role::setTargetMonster;
    void setTargetMonster();
    void engage(const engine::Node& foe, float dy);
    NeutralBoss* livingNeutralBoss() const;
    void beginFight();
    void stepFight(float dt);
    void onAttack(float dt);
    void playAttack();
    int takeHitDamage();
    void strike();
    void shoot(int damage);
    void pullMonsters();

    // Casting (SectionHeroCast.cpp)
    void stepSkillCycle(float dt);
    void advanceCycle();
    bool startAutomaticCast(float dt);
    std::optional<int> firstSlot(bool requested) const;
    void stepCast(float dt);
    void useRequestedSkills();
    void onEndSkill();
    void endCast();

    // Skills (SectionHeroSkills.cpp)
    HeroSkill* addSkillObject(engine::Vec2 place, int z);
    engine::Armature* showEffect(const ArmatureLook& look);
    engine::Armature* showEffect(int tag, std::string_view armature, engine::Vec2 place);
    engine::Vec2 aimPoint() const;
    void useHeal(const SkillFigures& skill);
    void useTransformation(const SkillFigures& skill);
    void stepTransformation(float dt);
    void useAttackUp(const SkillFigures& skill);
    void useTaunt(const SkillFigures& skill);
    void useRebound(const SkillFigures& skill);
    void useVoid(const SkillFigures& skill);
    void useArrowRain(const SkillFigures& skill);
    void useStrongAttack(const SkillFigures& skill);
    void useHaste(const SkillFigures& skill);
    void useElementals(const SkillFigures& skill);

    std::array<std::array<int, 3>, kSkillSlots> m_skillValues{};
    std::array<int, kSkillSlots> m_skillIds{};
    float m_autoSkillTime = 0;
    float m_autoSkillPause = 0;
    int m_autoSkillIndex = 0;
    float m_armatureScale = 0.4f;
};
