#pragma once

#include "app/SceneObject.h"
#include "battle/roles/RoleState.h"
#include "battle/scene/SceneController.h"
#include "engine/armature/Armature.h"

#include <array>

class Monster;
class NeutralBoss;

/// A unit that monsters fight: a hero, a soldier, a summoned unit, the neutral boss or a besieged building.
/// Each is a state machine switched by setState; its blows land on its armature's frame events.
class Role : public SceneObject {
public:
    static constexpr int kSkillSlots = 3;
    /// The m_facing of a unit that looks to the left.
    static constexpr int kFacingLeft = 2;

    Role();

    virtual void setState(int state) = 0;
    /// `kind` is an AttackKind; only the neutral boss minds it.
    virtual void onDamage(int damage, int kind) = 0;
    virtual void onFrameEvent(const std::string& event) = 0;
    /// A tower's assignment; `index` is the unit's place in that tower's list.
    virtual void setTargetMonster(Monster* /*monster*/, int /*index*/) {}
    virtual void setDeliveryPoint(engine::Vec2 point) { m_deliveryPoint = point; }
    /// The touch box, multiplied by the map's scale.
    virtual engine::Rect rect();
    virtual void touchBeganResponse() {}
    virtual void touchEndResponse() {}
    virtual void clearTargetMonster();
    virtual void clearTargetNeutralBoss();
    virtual void onEndDead() = 0;
    /// Seconds off the cooldown of skill slot 0, 1 or 2.
    virtual int getSkillReductionCoolTime(int /*slot*/) { return 0; }

    bool isDead() const { return m_state == RoleState::Dead; }
    bool isParked() const;
    /// Whether the unit may look for a new target.
    bool isGetTargetMonster() const;
    /// `mode` is a TargetMode.
    Monster* getClosestTarget(int mode) const;
    NeutralBoss* getTargetNeutralBoss() const;
    /// Forgets the target monster, and with it the claim to block it.
    void dropTarget();
    /// Lets the target monster walk on without a blocker, and forgets it.
    void releaseTarget();
    /// Never above the maximum.
    void heal(int amount);
    /// Raises the life along with its maximum.
    void addMaxHp(int amount);

    int m_state = RoleState::Stand;
    float m_stateTime = 0;
    int m_roleClass = RoleClass::Other;
    engine::Strong<engine::Armature> m_armature;
    engine::Vec2 m_homePoint;    // where it was created
    engine::Vec2 m_stationPoint; // where it idles and regenerates
    engine::Vec2 m_moveFrom;
    engine::Vec2 m_moveTo;
    engine::Vec2 m_deliveryPoint;
    float m_moveDistance = 0;
    engine::Weak<Monster> m_targetMonster;
    engine::Weak<Role> m_targetRole; // the hero that a neutral boss fights
    engine::Weak<NeutralBoss> m_targetNeutralBoss;
    int m_groupIndex = 0; // from 1
    float m_speed = 0;
    int m_attack = 0;
    int m_range = 0;
    int m_meleeRange = 0; // 0: always hand to hand
    float m_attackInterval = 0;
    bool m_attacking = false; // waiting for the attack animation's end
    int m_hp = 0;
    int m_maxHp = 0;
    bool m_blocking = false;
    int m_reviveTime = 0;
    float m_regenInterval = 0;
    int m_regenAmount = 0;
    PartitionIndex m_partitionIndex;
    int m_level = 0;
    std::array<bool, kSkillSlots> m_skillRequested{};
    std::array<float, kSkillSlots> m_skillCoolTime{};
    bool m_skillPlaying = false;
    int m_facing = 0; // a water elemental's place around its hero
    int m_heroId = 0; // 0 for all but heroes
    int m_roleType = 0;
    int m_teleportIndex = -1;
    int m_attackBonus = 0; // a percentage; a flat amount while transformed
    int m_strongAttacks = 0;
    float m_dazeTime = 0;
    bool m_touched = false;
    bool m_infoShown = false;
    int m_rebound = 0; // percentage of each hit that its attacker takes
    float m_plagueMark = 0;
    bool m_taunting = false;
    float m_disableTime = 0; // seconds frozen or asleep
    int m_pullSlot = 0;
    int m_attackMode = 1;
    int m_combo = 0;
    std::array<int, kSkillSlots> m_skillLevel{};
    std::array<int, kSkillSlots> m_skillEquipLevel{};
    int m_weaponLevel = 0;
    bool m_reviveGuard = false; // monsters' shots and group freezes pass it over
    int m_neutralIndex = 0;     // the group of sites that a neutral boss seals
    int m_deleteIndex = 0;

protected:
    /// Put into m_stateTime, these make the first blow of a fight, or the answer to a blow, come at once.
    static constexpr float kFirstBlowTime = 3;
    static constexpr float kCounterBlowTime = 5;

    /// Creates m_armature, standing on the unit's origin and reporting to onFrameEvent.
    void addFigure(std::string_view armature, std::string_view animation);
    /// Takes the figures of the table row of m_roleType and m_level; false when there is none.
    bool loadRoleInfo();
    void sortByDepth(float offset = 0);
    bool facesLeft() const { return m_armature->scaleX() < 0; }
    void faceLeft(bool left);
    void faceTowards(const engine::Node* target);
    void faceWalk();

    /// `state` is Engage or Return.
    void startWalk(engine::Vec2 destination, int state);
    /// Walks to the fighting place on this unit's side of `foe`, `dy` above it.
    void walkBeside(const engine::Node& foe, float dy);
    /// One step of the walk. The end of a return leads to Stand.
    void checkedMove(float dt);
    /// The step of Engage: walks, and attacks once it is there.
    void stepEngage(float dt);
    /// The step of Stand: walks back to the station or regenerates on it. True when life was regained.
    bool stepStation(float dt);
    /// Runs the regeneration timer; true when life was regained.
    bool regenerate(float dt);
    /// Lets a freeze or sleep wear off; true while the unit is under one.
    bool stepDisabled(float dt);
    /// Runs the attack timer; true when it has begun the next attack.
    bool attackIsDue(float dt);
    void resetAttack();

    /// Near enough, and low enough, to be fought hand to hand.
    bool isInMeleeRange(const Monster& monster) const;
    bool blocksTarget() const;
    /// Becomes the target's blocker if it has none.
    bool claimTarget();
    /// The same, also in place of a dead blocker.
    void keepBlocking();
    /// Lets the target monster walk on without a blocker; it stays the target.
    void letTargetWalkOn();
    /// Lets every monster walk on that this unit blocks or that shoots at it.
    void releaseAttackers();
    /// Makes the monster leave its way for the next of ten places around this unit, and fight it.
    void drawIn(Monster& monster);

    /// Takes life off and shows the rest; true when none is left.
    bool loseLife(int damage);
    /// Shows that word above the unit about every second time.
    void maybeShout(int shoutId);

private:
    void breakOffAttack();
};
