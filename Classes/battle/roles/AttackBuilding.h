#pragma once

#include "battle/roles/Role.h"

namespace BuildingSide {

inline constexpr int Castle = 0;
inline constexpr int GoldMine = 1;

} // namespace BuildingSide

/// The states that a castle or gold mine takes. Destroyed is final.
namespace AttackBuildingState {

inline constexpr int Idle = RoleState::Stand;
inline constexpr int Hit = RoleState::Attack;
inline constexpr int Destroyed = RoleState::Dead;

} // namespace AttackBuildingState

/// The castle or the gold mine of a defence map. In an attack monsters besiege it, and its gold becomes loot in step
/// with the damage.
class AttackBuilding : public Role {
public:
    static AttackBuilding* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void setState(int state) override;
    void onDamage(int damage, int kind) override;
    void onFrameEvent(const std::string& event) override;
    void onEndDead() override;

    /// Smokes for a while: the replay of an attack on the own map.
    void setDamageState();
    void onEndDamage();

    int m_heldGold = 0; // at the start of the attack
    int m_lootTaken = 0;
    int m_buildingSide = BuildingSide::Castle;

private:
    void loadHeroData();
    void checkRangeMonster();
    int& defenderGold() const;
    void handOverLoot();
    void collapse();
    void addSmoke(engine::Vec2 place);

    int m_siegeSlot = 0;
    engine::Strong<engine::Armature> m_smokeArmature;
    engine::Strong<engine::Armature> m_blastArmature;
};
