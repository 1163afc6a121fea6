#pragma once

#include "battle/roles/Role.h"

/// The states of a neutral boss. It fights only from Fighting, which a hit while Alerted brings.
namespace NeutralBossState {

inline constexpr int Resting = RoleState::Stand;
inline constexpr int Walking = RoleState::Engage;
inline constexpr int WalkingBack = RoleState::Return;
inline constexpr int Fighting = RoleState::Attack;
inline constexpr int Dead = RoleState::Dead;
inline constexpr int Alerted = RoleState::Hold;

} // namespace NeutralBossState

/// A guardian of neither side that seals a group of tower sites until it is killed. It draws passing monsters in and
/// faces the hero, but fights only once it has been hit.
class NeutralBoss : public Role {
public:
    static NeutralBoss* create();
    bool init();

    void update(float dt) override;
    void setState(int state) override;
    void onDamage(int damage, int kind) override;
    void onFrameEvent(const std::string& event) override;
    void onEndDead() override;

private:
    void loadBossData();
    void checkRangeRole();
    void checkRangeMonster();
    using Role::setTargetMonster;
    void setTargetMonster();
    void stepRest(float dt);
    void stepFight(float dt);
    void playAttack();
    void strike();
    void dropGold(int kind);
    void unsealSites();
    void vanish();
};
