/*
 * Flies one shot and settles its hit. awake builds the look and reads the speed of its kind, which
 * splits the code into two paths. At speed 0 the node stays put, and the first update sends only
 * the look along a curve. At any other speed update strides the node itself along a line fixed in
 * awake. Both paths end in arrowFlyOverCallBack, which deals the damage and removes the shot, or
 * leaves a missed arrow lying for a while. The target, position and aim must therefore be set
 * before awake and the first update.
 */
#include "battle/monsters/MonsterBullet.h"

#include "app/WidgetHelpers.h"
#include "battle/monsters/Monster.h"
#include "battle/roles/Role.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/Stride.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace {

struct Style {
    MonsterBulletKind kind;
    std::string_view look;
    /// The scale of a picture; 0 when the look is an armature.
    float pictureScale;
    /// Points a second; 0 for a lobbed shot.
    float speed;
    /// How far above the target's feet a straight shot ends.
    float aimHeight;
};

// Every MonsterBulletKind has one row here. A speed of 0 selects the curve, and a pictureScale of
// 0 selects an armature.
constexpr Style kStyles[] = {
    {MonsterBulletKind::Arrow, "jian_s.png", 0.5f, 0, 0},
    {MonsterBulletKind::Axe, "Axe", 0, 0, 0},
    {MonsterBulletKind::Skull, "Boss1_bullet", 0, 350, 20},
    {MonsterBulletKind::Orb, "BossBullet", 0, 350, 20},
    {MonsterBulletKind::Ember, "monster_58_Bullet", 0, 250, 0},
    {MonsterBulletKind::Boulder, "monster_4_bullet", 0, 0, 0},
    {MonsterBulletKind::Shard, "Boss4_bullet.png", 0.2f, 350, 20},
    {MonsterBulletKind::Bolt, "monster_7_attack", 0, 350, 20},
};

constexpr float kLobSeconds = 0.45f;
constexpr float kSpentArrowSeconds = 5;

// The search result is dereferenced unchecked, so a new kind must get its row in kStyles first.
const Style& styleOf(MonsterBulletKind kind)
{
    return *std::ranges::find(kStyles, kind, &Style::kind);
}

engine::Vec2 truncated(engine::Vec2 point)
{
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

MonsterBullet* MonsterBullet::create(MonsterBulletKind kind)
{
    return engine::make<MonsterBullet>(kind);
}

bool MonsterBullet::init(MonsterBulletKind kind)
{
    m_objectKind = SceneObjectKind::Projectile;
    m_kind = kind;
    return true;
}

void MonsterBullet::awake()
{
    createLook();
    const Style& style = styleOf(m_kind);
    m_speed = style.speed;
    // A lobbed shot stays hidden until onBezier launches it from the first update.
    if (m_speed == 0) {
        m_look->setVisible(false);
        return;
    }

    m_from = position();
    // The end point is taken once, so a straight shot does not follow a target that moves;
    // checkedMove looks for the target on the way instead.
    if (m_target) {
        m_to = {m_target->x(), m_target->y() + style.aimHeight};
    }
    m_distance = engine::distance(m_from, m_to);
    const engine::Vec2 direction = truncated(m_to) - truncated(m_from);
    // The sign is turned because atan2 counts anticlockwise and the node's rotation clockwise: a
    // shot flying up and right by (10, 10) gets -45.
    m_look->setRotation(-engine::toDegrees(std::atan2(direction.y, direction.x)));
}

void MonsterBullet::createLook()
{
    const Style& style = styleOf(m_kind);
    if (style.pictureScale > 0) {
        m_look = engine::make<engine::Sprite>(style.look);
        m_look->setScale(style.pictureScale);
    } else {
        engine::Armature* armature = makeArmature(style.look, "move");
        armature->setEventHandler([this](const std::string& event) { onFrameEvent(event); });
        m_look = armature;
    }
    m_look->setAnchor({0.5f, 0.5f});
    if (m_kind == MonsterBulletKind::Arrow) {
        m_look->setPosition({-10, 20});
        m_look->setRotation(90);
    }
    addChild(m_look);
}

void MonsterBullet::update(float dt)
{
    // A spent arrow no longer moves, so without this onArrowLogic would see a step of 0 and turn
    // it to 90 while it lies there.
    if (m_done) {
        return;
    }
    if (m_speed > 0) {
        checkedMove(dt);
        return;
    }
    if (m_kind == MonsterBulletKind::Arrow) {
        // On the first frame this runs before the launch and stores the look's starting offset, so
        // the next step is measured from where the curve begins.
        onArrowLogic();
    }
    if (!m_launched) {
        m_launched = true;
        onBezier();
    }
}

void MonsterBullet::checkedMove(float dt)
{
    setZOrder(-static_cast<int>(y() - 20));
    bool strikes = stride(*this, m_from, m_to, m_distance, m_speed * dt);
    // The end of the line counts as a strike in any case. Before that, the shot strikes a target
    // that comes within 20 points sideways, and between 10 below and 20 above its feet.
    if (!strikes && m_target && m_target->m_state > RoleState::Stand) {
        const engine::Vec2 offset = position() - truncated(m_target->position());
        strikes = std::abs(offset.x) < 20 && offset.y > -10 && offset.y < 20;
    }
    if (strikes) {
        arrowFlyOverCallBack();
    }
}

void MonsterBullet::onBezier()
{
    const engine::Vec2 aim = m_target ? m_target->position() : engine::Vec2{m_aimX, m_aimY};
    const engine::Vec2 scatter =
        m_target ? engine::Vec2{engine::randomInt(0, 3), -engine::randomInt(1, 4)} : engine::Vec2{5, 0};
    engine::Vec2 end = truncated(aim - position() + scatter);
    if (m_kind != MonsterBulletKind::Arrow) {
        // An arrow's look already starts at this offset, the others at the node's own point.
        // Adding it here brings all looks down on the same spot.
        end += {-10, 20};
    }
    // A shot between different heights needs a higher arc.
    const float lift = std::abs(y() - aim.y) >= 21 ? 90 : 40;
    // The control points stand at one and two thirds of the way across. For an end of (100, 10)
    // and a lift of 40 they are (33, 50) and (67, 80).
    const float third = std::trunc(end.x / 3);

    m_look->setVisible(true);
    m_look->run(engine::act::sequence(
        engine::act::bezierBy(kLobSeconds, {third, end.y + lift}, {end.x - third, end.y + lift + 30}, end),
        engine::act::call([this] { arrowFlyOverCallBack(); })));
}

void MonsterBullet::onArrowLogic()
{
    const engine::Vec2 step = m_look->position() - engine::Vec2{m_lastX, m_lastY};
    m_lastX = m_look->x();
    m_lastY = m_look->y();
    // A vertical step would divide by zero below, so it gets its angle directly.
    if (step.x == 0) {
        m_look->setRotation(step.y >= 0 ? 90 : 270);
        return;
    }
    // The picture points left.
    m_look->setScaleX(m_aimX >= x() ? -m_look->scaleY() : m_look->scaleY());
    // atan gives only the slope, the same for (3, 3) and (-3, -3), here -45; the mirroring above
    // has to tell left from right.
    m_look->setRotation(-engine::toDegrees(std::atan(step.y / step.x)));
}

void MonsterBullet::arrowFlyOverCallBack()
{
    // Set first, so that update neither moves the shot nor strikes again while it waits to be
    // removed.
    m_done = true;
    Role* target = m_target;
    if (target && !target->isDead() && target->m_state != RoleState::Entering) {
        target->onDamage(m_damage, AttackKind::Plain);
        if (m_shooter && target->m_rebound > 0) {
            m_shooter->onDamage(m_damage * (100 - target->m_rebound) / 100, AttackKind::Plain);
        }
        onDelete();
    } else if (m_kind == MonsterBulletKind::Arrow) {
        // Only an arrow that found nobody to hit stays behind.
        after(kSpentArrowSeconds, [this] { onDelete(); });
    } else {
        onDelete();
    }
}

void MonsterBullet::onFrameEvent(const std::string& event)
{
    if (event == "onDelete") {
        onDelete();
    }
}

void MonsterBullet::onDelete()
{
    registry().removeObjectFromScene(this);
}
