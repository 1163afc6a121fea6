// The shot of a monster or boss. It is lobbed along a curve or flies straight, strikes its target once and leaves.
#pragma once

#include "app/SceneObject.h"

#include <string>

class Monster;
class Role;

enum class MonsterBulletKind { Arrow = 0, Axe = 2, Skull = 4, Orb = 5, Ember = 6, Boulder = 7, Shard = 8, Bolt = 9 };

class MonsterBullet : public SceneObject {
public:
    /// The shooter then sets the position and the fields, and adds it to the registry.
    static MonsterBullet* create(MonsterBulletKind kind);
    bool init(MonsterBulletKind kind);

    void awake() override;
    void update(float dt) override;

    engine::Weak<Role> m_target;
    /// Takes the target's rebound. A boss leaves it unset.
    engine::Weak<Monster> m_shooter;
    int m_damage = 0;
    /// Where a lobbed shot lands when it has no target.
    float m_aimX = 0;
    float m_aimY = 0;

private:
    void createLook();
    void checkedMove(float dt);
    void onBezier();
    void onArrowLogic();
    void arrowFlyOverCallBack();
    void onFrameEvent(const std::string& event);
    void onDelete();

    MonsterBulletKind m_kind = MonsterBulletKind::Arrow;
    /// The picture or armature. A lobbed shot stays where it was fired, and only its look moves.
    engine::Strong<engine::Node> m_look;
    bool m_launched = false;
    bool m_done = false;
    /// Where the arrow's look was a frame ago.
    float m_lastX = 0;
    float m_lastY = 0;

    engine::Vec2 m_from;
    engine::Vec2 m_to;
    float m_distance = 0;
    /// Points a second; 0 for a lobbed shot.
    float m_speed = 0;
};
