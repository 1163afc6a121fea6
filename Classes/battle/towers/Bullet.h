#pragma once

#include "app/SceneObject.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"

class Monster;

namespace BulletType {

inline constexpr int Arrow = 0;
inline constexpr int Shell = 1;
inline constexpr int Water = 2;
inline constexpr int HeroShot = 3;
inline constexpr int RapidArrow = 4;
inline constexpr int Slowing = 6;
inline constexpr int LightBlade = 7;
inline constexpr int HeavyBolt = 8;
inline constexpr int Fireball = 9;
inline constexpr int FrostBolt = 10;

} // namespace BulletType

/// A shot of a tower, a hero or a water elemental. Arrows and shells fly in an arc, the rest in a straight line.
/// The shooter sets the position and the public fields and adds it to the registry.
class Bullet : public SceneObject {
public:
    static Bullet* create(int type);
    bool init(int type);

    void awake() override;
    void update(float dt) override;
    virtual void onFrameEvent(const std::string& event);

    engine::Vec2 targetPoint() const { return {m_targetX, m_targetY}; }
    void setTargetPoint(engine::Vec2 point);
    void clearTargetMonster();
    void onDelete();
    int calculateAtk() const { return m_attack; }

    engine::Weak<Monster> m_targetMonster;
    float m_targetX = 0;
    float m_targetY = 0;
    int m_attack = 0; // of a slowing shot: the percentage of speed that it takes
    int m_bulletType = BulletType::Arrow;
    int m_splashRadius = 0;
    int m_shooterLevel = 0;
    float m_debuffDuration = 0;
    bool m_hasDebuff = false;
    int m_debuffValue = 0; // percentage of the life per second

private:
    bool fliesInArc() const;
    void buildLook();
    void aimStraight(int speed);
    engine::Vec2 straightEndPoint() const;
    void checkedMove(float dt);

    void onBezier();
    engine::Vec2 getTargetMovetPosition() const;
    void onArrowLogic();

    void arrowFlyOverCallBack();
    void checkMonsterAttacked();

    engine::Strong<engine::Sprite> m_sprite;
    engine::Strong<engine::Armature> m_armature; // in an arc it is this that moves, not the bullet
    bool m_isHit = false;
    bool m_arcStarted = false;
    float m_lastX = 0;
    float m_lastY = 0;
    float m_flightDistance = 0;
    engine::Vec2 m_startPoint;
    engine::Vec2 m_endPoint;
    int m_flightSpeed = 0;
};
