#pragma once

#include "app/SceneObject.h"

class Monster;
class Role;

/// Carries out one cast of a hero's skill and then leaves. Place it, add it to the registry, and call one operation.
class HeroSkill : public SceneObject {
public:
    static HeroSkill* create();
    bool init();

    void update(float dt) override;
    virtual void onFrameEvent(const std::string& event);

    void onLightRangeAttack(engine::Vec2 point, int radius, int damage);
    void onRecoveryHp(engine::Vec2 point, int radius, int amount);
    void onUseAddAtk(Role* hero, int seconds);
    void onUseTaunt(int radius, Role* hero);
    void onUseRebound(Role* hero, int seconds);
    void onUsePhoneix(engine::Vec2 point, int life, int eggLife, int facing, int hpBonus, int attackBonus);
    void onUseBurn(int radius, int ticks, int damage);
    void onUseNothingness(int radius, int percent, int seconds);
    void onUseMultipleArrows(int radius, int damage);
    /// `direction` is 0 for a hero who faces right.
    void onUseSnowstorm(int radius, int ticks, int damage, int direction);
    void onUseTeleport(int levelLimit, int radius, int count);

    /// Applies the skill to every living ground monster in the circle.
    void checkRangeMonster(int radius, engine::Vec2 point);
    void checkRangeNeutralBosss(int radius, engine::Vec2 point);
    void checkRangeRole(int radius, engine::Vec2 point);

private:
    void start(int skillId, int radius, int value, int count);
    void stepBuff(float dt);
    void stepBurnField(float dt);
    void affect(Monster& monster);
    void taunt(Monster& monster);
    void shrink(Monster& monster) const;
    void sendBack(Monster& monster);
    void finish();

    int m_skillType = 0;
    float m_elapsed = 0;
    int m_count = 0; // seconds, ticks or monsters left; a taunt's next place
    int m_radius = 0;
    int m_value = 0;
    engine::Weak<Role> m_owner;
    int m_levelLimit = 0;
};
