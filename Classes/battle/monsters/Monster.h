// The base of every enemy unit. It walks a lane from waypoint to waypoint, fights the unit that blocks it, shoots at
// units in range and carries the effects that towers and skills put on it. Its hits land on its armature's events.
#pragma once

#include "app/SceneObject.h"
#include "battle/monsters/MonsterState.h"
#include "battle/scene/Way.h"
#include "engine/armature/Armature.h"

#include <string>

class Role;
struct MonsterInfo;
struct MonsterSkillData;

/// Tags of a monster's children, besides its life bar's.
namespace MonsterTag {

inline constexpr int TeleportEffect = 1002;
inline constexpr int HealEffect = 2002;
inline constexpr int SwarmEffect = 551023;
inline constexpr int FrostEffect = 551047;

} // namespace MonsterTag

class Monster : public SceneObject {
public:
    enum class Sound { Attack = 1, Death = 2 };

    /// What an attack's monster has on top of its speed until its first waypoint.
    static constexpr int kDeployBoost = 100;

    Monster();

    virtual void onFrameEvent(const std::string& event) = 0;
    virtual void setState(int state) = 0;
    virtual void onDamage(int damage, int kind) = 0;
    virtual void setStealth(bool /*hidden*/) {}
    virtual void onAddHp(int amount);
    /// Leaves the battle.
    virtual void onDead();
    /// Sets an ordinary monster up ahead of its entry.
    virtual void initAwake() {}
    /// Makes every unit, tower and projectile that aims at this monster let it go.
    virtual void checkDeadClearTargetObject();
    virtual void clearTargetRole() {}
    /// The cooldown of a boss's skill 1 or 2, in seconds.
    virtual int getSkillDurationTime(int /*skill*/) const { return 0; }

    /// The touch box, at the map's scale.
    virtual engine::Rect rect() const;
    virtual void touchBeganResponse();
    virtual void touchEndResponse();

    bool isDead() const { return m_state == MonsterState::Dead; }
    float getArmatureWidth() const;
    /// Measured from the figure's width; the offsets of those who aim at a monster are tuned to that.
    float getArmatureHeight() const;
    void playEffect(Sound sound) const;

    // Way following. Without a way for m_wayId and m_wayType these do nothing.

    const Way* way() const;
    void getCurrentWaypoint();
    void getNextWaypoint();
    /// Puts the monster on that waypoint, heading for the next.
    void placeAtWaypoint(int index);
    void measureSegment() { m_segmentLength = engine::distance(m_from, m_to); }
    /// Faces and measures the segment from m_from to m_to.
    virtual void initArmatureDir();
    /// Faces the segment without measuring it.
    virtual void onSetMonsetrDir();
    /// Leaves the way and walks straight to `point`, facing it.
    void walkTo(engine::Vec2 point);
    void checkedMove(float dt);

    int m_monsterId = 0;
    int m_level = 0;
    int m_starLevel = 0;
    int m_skill1Level = 0;
    int m_skill2Level = 0;

    int m_state = MonsterState::Stand;
    engine::Strong<engine::Armature> m_armature;
    /// The armature's scale when it faces right.
    float m_scale = 1;
    int m_facing = Facing::Up;

    int m_hp = 0;
    int m_maxHp = 0;
    int m_attack = 0;
    int m_buildingAttack = 0;
    int m_attackBonus = 0;
    int m_attackMode = 1;
    float m_attackInterval = 0;
    /// 0: never attacks from range.
    int m_range = 0;
    /// Points a second.
    int m_speed = 0;
    /// What its escape costs the player.
    int m_lives = 1;
    int m_gold = 0;
    /// The share, and then the amount, that it ignores of each hit.
    float m_damageRatio = 0;
    int m_damageFlat = 0;

    int m_wayId = 0;
    int m_wayType = Lane::Middle;
    /// The waypoint that it walks to.
    int m_waypointIndex = 0;
    int m_lastWaypointIndex = 0;
    engine::Vec2 m_from;
    engine::Vec2 m_to;
    float m_segmentLength = 0;

    int m_flying = 0;
    int m_hideMode = HideMode::None;
    bool m_stealth = false;
    bool m_hiddenWay = false;
    bool m_inTunnel = false;
    bool m_priorityTarget = false;

    engine::Weak<Role> m_blocker;
    engine::Weak<Role> m_rangedTarget;
    /// 1 while an attack animation runs.
    int m_attacking = 0;
    /// A flier that has felled a hero stops for no hero again.
    bool m_passesHeroes = false;
    float m_attackTimer = 0;
    bool m_taunted = false;
    /// It has left its way for a place beside its target.
    bool m_engaged = false;
    /// In an attack: walk on when the engagement ends, instead of holding.
    bool m_resumeWay = false;

    /// 1 while a HandleMonsterBuff works on it.
    int m_dotApplied = 0;
    bool m_silenced = false;
    float m_silenceTime = 0;
    float m_silenceDuration = 0;
    /// The speed that a slow has taken and will give back.
    int m_slowAmount = 0;
    float m_slowTime = 0;
    float m_slowDuration = 0;
    int m_dotDamage = 0;
    int m_dotTicks = 0;
    /// The speed that shrinking has taken and will give back.
    int m_shrinkAmount = 0;
    int m_shrinkTicks = 0;
    /// Shared by the ticks of damage over time and of shrinking.
    float m_effectTimer = 0;

    bool m_touched = false;
    bool m_infoShown = false;

protected:
    struct SkillValues {
        float radius = 0;
        float amount = 0;
        float coolDown = 0;
        float duration = 0;
    };

    /// An attack timer that exceeds every interval, so that the first blow comes at once.
    static constexpr float kReadyToStrike = 5;

    // Monster.cpp
    void takeNumbers(const MonsterInfo& row);
    SkillValues loadSkill(int skill) const;
    void attachArmature(const std::string& name);
    void showLife();
    /// Takes a hit off the life, less what the monster ignores. False when nothing is left of it.
    bool absorbHit(int damage);
    void dropCoin(int amount) const;
    /// Counts an attack's loss against the first army slot from `begin` up to `end` that holds its kind.
    void countLoss(int begin, int end) const;
    /// Lets go of all links and leaves the battle two seconds later.
    void finishDying();
    /// False while it is playing already.
    bool playTeleportEffect();
    void onCoolingSkillTime(float dt);
    void onMovementSpeed(float dt);
    void onContinuedHurt(float dt);
    void onNothingness(float dt);

    // MonsterWalk.cpp
    /// Takes the segment that starts at m_waypointIndex.
    void startSegment();
    /// The way to look along the segment; `level` is for one without length.
    int segmentFacing(int level) const;
    /// Plays the walk of `facing`, unless it runs already.
    void showWalk(int facing);
    void faceTowards(float targetX);
    /// Heads for the next waypoint from wherever it stands.
    void resumeWay();

    // MonsterFight.cpp
    void updateDepth();
    void updateSelection();
    void select();
    void stepHold();
    void onTaunt();
    /// False when the frame ends here.
    bool stepEngagement();
    void stepState(float dt);
    /// Walks on, or turns to the target or blocker that it has by now.
    void advance(float dt);
    /// False when it has stopped to attack.
    bool approachRangedTarget();
    /// Runs the attack timer and starts `animation` against `target` when it is due.
    bool tickAttack(float dt, std::string_view animation, const Role& target);
    void endAttack();
    /// Stands still for good, unless something sends it on.
    void hold();
    /// The hit that a waiting monster takes from its blocker starts their fight.
    void answerBlocker();
    int damageAgainst(const Role& target) const;
    void getClosestRemoteRole();
    void flyBeside(const Role& target, float gap);
    static bool isAlive(const Role* unit);
    /// Alive, and not teleporting.
    static bool isPresent(const Role* unit);

    virtual void stepBlocked(float dt) = 0;
    virtual void stepWalk(float dt) = 0;
    virtual void stepMelee(float dt) = 0;
    virtual void onDelivery() = 0;
    virtual void setFlightAttackRole() = 0;
    virtual std::string_view rangedAnimation() const = 0;
    /// Whether it walks on after an engagement with this ranged target, even in an attack.
    virtual bool walksOnAfter(const Role& target) const;
    void noteFelledHero();
    /// Whether `target` still keeps it from its way.
    virtual bool holdsEngagement(const Role* target) const = 0;
    /// Called within three points of the place to which it was taunted or sent. False when it stops there.
    virtual bool reachFightingPlace();

    SkillValues m_skill1;
    SkillValues m_skill2;
    /// Where the target stood when the last shot began.
    engine::Vec2 m_shotPoint;

private:
    void reachWaypoint();
    void passWaypoint(int type);
    void escape();
    void leaveSoon();
    void onEnterTunnel();
    void stepRanged(float dt);
    float distanceTo(const Role& unit) const;
    Role* getClosestTarget() const;
    Role* getNeutralBoss() const;
    bool isRemoteAtttack();

    const WayPoint* m_currentWaypoint = nullptr;
    const WayPoint* m_nextWaypoint = nullptr;
    int m_shownHp = 0;
};
