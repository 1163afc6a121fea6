/*
 * Flies a shot to its target and applies its effect on arrival. awake() builds the look and fixes
 * the path of a straight shot, so position, target and shooter level must be set before it.
 * update() then moves the bullet along that path or, for an arc, starts a curve on the armature
 * while the bullet itself stays in place. Both ways end in arrowFlyOverCallBack(), which m_isHit
 * allows to act once. A shell does its damage later, through the frame events of its explosion.
 */
#include "battle/towers/Bullet.h"

#include "app/SoundManager.h"
#include "battle/props/Looks.h"
#include "battle/roles/Combat.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/Stride.h"
#include "engine/core/Text.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFlyingHeight = 60;
constexpr float kArrowFlightSeconds = 0.4f;
constexpr float kShellFlightSeconds = 0.5f;
constexpr float kSpentArrowSeconds = 5;

struct BulletLook {
    int type;
    const char* armature;  // null: a plain picture
    const char* animation; // null: the arrow of the shooter's level
    Vec2 anchor;
    int speed; // 0: flies in an arc
};

// The rows with speed 0 have to match the types that fliesInArc() names, since the two are kept
// separately. A type without a row makes init() return false.
constexpr BulletLook kLooks[] = {
    {BulletType::Arrow, "Arrow_bullet", nullptr, kAnchorCenter, 0},
    {BulletType::Shell, "Turret_Bullet_1", "move", kAnchorFoot, 0},
    {BulletType::Water, "Role_3_attack", "Animation1", kAnchorTail, 400},
    {BulletType::HeroShot, nullptr, nullptr, kAnchorTail, 300},
    {BulletType::RapidArrow, "Arrow_bullet", nullptr, kAnchorTail, 400},
    {BulletType::Slowing, "ArchmageBullet", "move", kAnchorCenter, 350},
    {BulletType::LightBlade, "hero_1_attack3", "Animation1", kAnchorTail, 400},
    {BulletType::HeavyBolt, "Arrow_bullet", nullptr, kAnchorTail, 500},
    {BulletType::Fireball, "hero_3_attack_1", "Animation1", kAnchorTail, 400},
    {BulletType::FrostBolt, "hero_5_attack_1", "Animation1", kAnchorTail, 400},
};

const BulletLook* lookOf(int type)
{
    const auto* found = std::ranges::find(kLooks, type, &BulletLook::type);
    return found == std::end(kLooks) ? nullptr : found;
}

// Cuts the fraction towards zero: (-3.7, 3.7) becomes (-3, 3).
Vec2 truncated(Vec2 point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

// The body is a box 40 wide that reaches from 20 below the monster's position to 30 above it,
// edges excluded. An offset of (19, 29) hits, (20, 0) misses.
bool touchesBody(Vec2 point, const Monster& monster)
{
    const Vec2 offset = point - truncated(monster.position());
    return std::abs(offset.x) < 20 && offset.y > -20 && offset.y < 30;
}

// Keeps a value from passing `end`, in whichever direction the way leads. From 100 to 60, a value
// of 50 is held at 60.
float stopAt(float value, float start, float end)
{
    return end >= start ? std::min(value, end) : std::max(value, end);
}

} // namespace

Bullet* Bullet::create(int type)
{
    return make<Bullet>(type);
}

bool Bullet::init(int type)
{
    m_objectKind = SceneObjectKind::Projectile;
    m_bulletType = type;
    // awake() and buildLook() use the row without a check, so an unknown type has to be turned
    // away here.
    return lookOf(type) != nullptr;
}

bool Bullet::fliesInArc() const
{
    return m_bulletType == BulletType::Arrow || m_bulletType == BulletType::Shell;
}

void Bullet::awake()
{
    buildLook();
    if (!fliesInArc()) {
        aimStraight(lookOf(m_bulletType)->speed);
    } else if (m_bulletType == BulletType::Arrow) {
        m_armature->setRotation(90);
        // The arrow stays hidden until onBezier() has started its arc.
        m_armature->setVisible(false);
        playSound(BulletSound::Arrow, SoundTable::Bullet);
    }
}

void Bullet::buildLook()
{
    const BulletLook& look = *lookOf(m_bulletType);
    if (!look.armature) {
        // The picture points to the left. Mirrored about its other end, it starts at the bullet's position.
        m_sprite = make<Sprite>("prestessBullet.png");
        m_sprite->setAnchor({1 - look.anchor.x, look.anchor.y});
        m_sprite->setScaleX(-1);
        addChild(m_sprite);
        return;
    }
    // A null animation takes the arrow of the shooter's level, such as "arrow_bullet_3" for level
    // 3.
    const std::string animation = look.animation ? look.animation : format("arrow_bullet_%d", m_shooterLevel);
    m_armature = addArmature(*this, {look.armature, animation, look.anchor});
    reportEventsTo(m_armature, this);
}

// The result is taken once, in awake(), and the path is not corrected when the monster walks on.
// HeroShot and Slowing aim at the monster itself, the others at the stored target point.
Vec2 Bullet::straightEndPoint() const
{
    const Monster* target = m_targetMonster;
    const float height = target && target->m_flying ? kFlyingHeight : 0;
    switch (m_bulletType) {
    case BulletType::HeroShot: return target ? target->position() + Vec2{0, 15} : Vec2{};
    case BulletType::Slowing: return target ? target->position() + Vec2{0, 20} : Vec2{};
    case BulletType::RapidArrow:
    case BulletType::HeavyBolt: return targetPoint() + Vec2{5, height - 5};
    default: return targetPoint() + Vec2{5, height + 15};
    }
}

void Bullet::aimStraight(int speed)
{
    m_startPoint = position();
    m_endPoint = straightEndPoint();
    const Vec2 path = m_endPoint - m_startPoint;
    m_flightDistance = path.length();
    m_flightSpeed = speed;
    Node* picture = m_sprite ? static_cast<Node*>(m_sprite) : m_armature;
    // The sign is turned round: a path of (100, 100) has an angle of 45 degrees and gives a
    // rotation of -45.
    picture->setRotation(-toDegrees(std::atan2(path.y, path.x)));
}

void Bullet::update(float dt)
{
    // Comes first, so that the steps below read the target only while it lives.
    if (!isLiving(m_targetMonster)) {
        clearTargetMonster();
    }
    if (m_isHit) {
        return;
    }
    if (!fliesInArc()) {
        checkedMove(dt);
        return;
    }
    // This may already register a hit, in which case the check below keeps the arc from starting.
    if (m_bulletType == BulletType::Arrow) {
        onArrowLogic();
    }
    if (!m_arcStarted && !m_isHit) {
        onBezier();
    }
}

void Bullet::checkedMove(float dt)
{
    // The lower a bullet is on the map, the higher its order: y 300 gives -280, y 100 gives -80.
    setZOrder(-static_cast<int>(y() - 20));
    // A target point of (0, 0) counts as not set, and the bullet is removed.
    if (targetPoint() == Vec2{}) {
        onDelete();
        return;
    }
    // A teleporting monster is let go, and the shot flies on to its fixed end point.
    if (m_targetMonster && m_targetMonster->m_state == MonsterState::Teleport) {
        clearTargetMonster();
    }
    const bool arrived = stride(*this, m_startPoint, m_endPoint, m_flightDistance, m_flightSpeed * dt);
    if (arrived || (m_targetMonster && touchesBody(position(), *m_targetMonster))) {
        arrowFlyOverCallBack();
    }
}

void Bullet::onBezier()
{
    m_arcStarted = true;
    Vec2 aim = targetPoint();
    if (const Monster* target = m_targetMonster) {
        // A walking monster is led, any other is aimed at where it stands. Without a monster the
        // stored target point is used.
        aim = target->m_state == MonsterState::Walk ? getTargetMovetPosition() : target->position();
        aim += {target->m_facing == Facing::Right ? 20 : 0, target->m_flying ? kFlyingHeight : 0};
    }
    const bool shell = m_bulletType == BulletType::Shell;
    const int dx = static_cast<int>(aim.x - x());
    const int dy = static_cast<int>(aim.y - y());
    // The curve rises higher when the aim lies above. For an arrow with dx 90 and dy 40 the height
    // is 60 + 60 = 120, so the curve bends by (30, 120) and (60, 140) and ends at (90, 40).
    const int height = (shell ? 80 : 60) + (aim.y > y() ? dy + 20 : 0);
    const float seconds = shell ? kShellFlightSeconds : kArrowFlightSeconds;
    m_armature->run(act::sequence(act::bezierBy(seconds, {dx / 3, height}, {dx - dx / 3, height + 20}, {dx, dy}),
                                  act::call([this] { arrowFlyOverCallBack(); })));
    m_armature->setVisible(true);
}

Vec2 Bullet::getTargetMovetPosition() const
{
    const Monster& target = *m_targetMonster;
    const Vec2 now = target.position();
    // Avoids a division by zero below.
    if (target.m_segmentLength <= 0) {
        return now;
    }
    // The lead is a share of the way still left. With speed 50 and a segment of 100 the share is
    // 40 / 100, so 50 left gives a lead of 20. At speed 200 the share is 1.6, and stopAt() holds
    // the point at the segment's end.
    const Vec2 ahead = now + (target.m_to - now) * (2 * target.m_speed * kArrowFlightSeconds / target.m_segmentLength);
    return {stopAt(ahead.x, now.x, target.m_to.x), stopAt(ahead.y, now.y, target.m_to.y)};
}

void Bullet::onArrowLogic()
{
    const Vec2 place = m_armature->position();
    // Each exchange stores the new place and returns the previous one, so `step` is the movement
    // since the last frame.
    const Vec2 step = place - Vec2{std::exchange(m_lastX, place.x), std::exchange(m_lastY, place.y)};
    // The picture points to the left, so the slope's angle serves both directions.
    m_armature->setScaleX(m_targetX < x() ? 1 : -1);
    if (step.x != 0) {
        m_armature->setRotation(-toDegrees(std::atan(step.y / step.x)));
    } else {
        // A vertical step has no slope to divide by, so its angle is set directly.
        m_armature->setRotation(step.y >= 0 ? 90 : 270);
    }
    // The bullet stays where it was fired; adding the armature's offset gives the place of the
    // visible arrow.
    if (m_targetMonster && touchesBody(truncated(position() + truncated(place)), *m_targetMonster)) {
        arrowFlyOverCallBack();
    }
}

void Bullet::arrowFlyOverCallBack()
{
    // An arrow that hits early still has its arc running.
    if (std::exchange(m_isHit, true)) {
        return;
    }
    // The shell ignores its target here. The explosion animation reports onAttack for the damage
    // and its end event for the removal.
    if (m_bulletType == BulletType::Shell) {
        playSound(BulletSound::ShellBurst, SoundTable::Bullet);
        m_armature->setRotation(0);
        m_armature->play("explosion");
        return;
    }
    Monster* target = m_targetMonster;
    if (!isLiving(target) || target->m_state == MonsterState::Teleport) {
        // Arrows that find no victim stay for five seconds; other shots go on to the removal
        // below.
        if (m_bulletType == BulletType::Arrow || m_bulletType == BulletType::RapidArrow) {
            after(kSpentArrowSeconds, [this] { onDelete(); });
            return;
        }
    } else if (m_bulletType == BulletType::Slowing) {
        // For this type m_attack is a percentage of speed, so it must not reach onDamage().
        slowDown(*target, m_attack, m_debuffDuration);
    } else {
        target->onDamage(calculateAtk(), AttackKind::Projectile);
    }
    onDelete();
}

void Bullet::checkMonsterAttacked()
{
    // The armature has travelled, not the bullet, so the impact is the sum of both positions.
    // Flying monsters are spared.
    const Vec2 impact = position() + m_armature->position();
    for (Monster* monster : registry().m_monsters) {
        if (monster->isDead() || monster->m_flying || !isWithin(*monster, impact, m_splashRadius)) {
            continue;
        }
        monster->onDamage(calculateAtk(), AttackKind::Area);
        if (m_hasDebuff) {
            // The float divisor keeps the fraction: a value of 5 becomes 0.05, where integer
            // division would give 0.
            applyDamageOverTime(*monster, m_debuffValue / 100.f, m_debuffDuration);
        }
    }
}

void Bullet::onFrameEvent(const std::string& event)
{
    if (event == "onDelete" || event == "onDead") {
        onDelete();
    } else if (event == "onAttack") {
        checkMonsterAttacked();
    }
}

void Bullet::setTargetPoint(Vec2 point)
{
    m_targetX = point.x;
    m_targetY = point.y;
}

void Bullet::clearTargetMonster()
{
    m_targetMonster = nullptr;
}

void Bullet::onDelete()
{
    registry().removeObjectFromScene(this);
}
