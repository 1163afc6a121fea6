// One cast of a boss's skill: the boss calls one operation and adds the object to the registry. Most act at once and
// leave again. The plague and the weakening stay, and may first run ahead of the boss along its way.
#pragma once

#include "app/SceneObject.h"

#include <string>

class Monster;
class Role;

class BossSkill : public SceneObject {
public:
    static BossSkill* create();
    BossSkill();

    void update(float dt) override;

    // Durations are in seconds.
    void onUseSwarmSkill(engine::Vec2 point, int radius, int damage);
    void onUseSleepSkillRole(engine::Vec2 point, int radius, int duration);
    void onUseSingleFrozenSkill(Role* unit, float duration, int damage);
    void onUseGroupFrozenSkill(engine::Vec2 point, float duration, int radius, int damage);
    void onUseFrozenTowerSkill(engine::Vec2 point, float duration, int radius);
    void onWeakenedTowerAttack(const Monster& boss, int duration, int radius, float ratio);
    /// At (0, 0) the cloud is sent ahead of the boss.
    void onUsePlagueSkill(const Monster& boss, engine::Vec2 point, int radius, float ticks, int damage);
    void onUseSummonSkeletons(int wayId, engine::Vec2 point, int level, int count, int monsterId, int lifeBonus,
                              int attackBonus);
    void onUseConversionRoleSkill(Monster& boss, int radius, int lifeBonus, int count, int attackBonus);
    void onUseMeteoriteStorm();

private:
    enum class BossSkillType { Immediate = 0, Plague = 2, Weakening = 6 };

    void runAheadOf(const Monster& boss);
    void checkedMove(float dt);
    void placeCloud();
    void tickPlague(float dt);
    void weakenTowers();
    void onFrameEvent(const std::string& event);
    void onDead();

    BossSkillType m_skillType = BossSkillType::Immediate;
    int m_radius = 0;
    int m_damage = 0;
    float m_ratio = 0;
    float m_duration = 0;
    float m_ticks = 0;
    float m_timer = 0;

    bool m_moving = false;
    /// Seconds that it still runs ahead.
    float m_moveTime = 0;
    int m_wayId = 0;
    int m_waypointIndex = 0;
    engine::Vec2 m_to;
};
