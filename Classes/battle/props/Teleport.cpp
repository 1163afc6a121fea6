/*
 * Draws a point in one of three looks and turns touches into a hero's jump, a choice of post or a
 * choice of deploy point, depending on the battle mode. The visible sprite doubles as state: a
 * point counts as locked while m_lockedSprite shows, and only then does update watch the monsters.
 * In a campaign the hero is sent when the touch begins; in the other modes m_isPressed carries the
 * press over to the touch's end, which acts on it. The id and start flag are read in awake, so
 * they must be set first.
 */
#include "battle/props/Teleport.h"

#include "battle/monsters/Monster.h"
#include "battle/props/Looks.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/BattleAccess.h"
#include "battle/scene/TutorialSteps.h"
#include "battle_ui/GameUI.h"
#include "engine/core/Log.h"
#include "engine/widgets/Views.h"

#include <algorithm>

using namespace engine;

namespace {

/// How far a monster must have come past a locked point to open it.
constexpr int kOpeningLead = 60;
constexpr int kNoSelection = -1;

constexpr int kAttackLessonPoint = 4;

} // namespace

Teleport* Teleport::create()
{
    return make<Teleport>();
}

bool Teleport::init()
{
    m_objectKind = SceneObjectKind::Other;
    m_normalSprite = make<Sprite>("teleport_1.png");
    m_selectedSprite = make<Sprite>("teleport_2.png");
    m_lockedSprite = make<Sprite>("teleport_3.png");
    for (Sprite* look : {m_normalSprite, m_selectedSprite, m_lockedSprite}) {
        addChild(look);
    }
    showOnly(m_normalSprite);
    return true;
}

void Teleport::awake()
{
    const SectionHero* hero = battle().activeHero();
    if (hero && hero->m_teleportIndex == m_teleportID) {
        showSelected(true);
    }
    // Runs after the hero check so that the lock wins over the selected look.
    if (battleModeIs(BattleMode::Attack) && !m_isStartPoint) {
        showOnly(m_lockedSprite);
    }
}

void Teleport::showOnly(const Sprite* shown)
{
    for (Sprite* look : {m_normalSprite, m_selectedSprite, m_lockedSprite}) {
        look->setVisible(look == shown);
    }
}

void Teleport::showSelected(bool selected)
{
    showOnly(selected ? m_selectedSprite : m_normalSprite);
}

void Teleport::setSelectSprite()
{
    for (Teleport* point : battle().m_teleportPoints) {
        // Testing the look first keeps locked points locked, since showSelected(false) would give
        // them the normal look.
        if (point->m_selectedSprite->isVisible()) {
            point->showSelected(false);
        }
    }
    showSelected(true);
}

void Teleport::setIsCanClick(bool open)
{
    m_isOpen = open;
    // Only a locked look is replaced, so opening a point that is already selected does not
    // deselect it.
    if (open && battleModeIs(BattleMode::Attack) && m_lockedSprite->isVisible()) {
        showSelected(false);
    }
}

void Teleport::update(float /*dt*/)
{
    if (!m_lockedSprite->isVisible()) {
        return;
    }
    // The lead is cut to a whole number: for a point at x 400, a monster at 460.9 gives 60 and
    // does not count, while one at 461 does.
    const bool passed = std::ranges::any_of(registry().m_monsters, [this](const Monster* monster) {
        return monster->m_state == MonsterState::Walk && monster->m_wayId == m_wayId &&
               static_cast<int>(monster->x() - x()) > kOpeningLead;
    });
    if (passed) {
        battle().onSetTeleport(m_teleportID, m_parentId, m_wayId);
    }
}

Rect Teleport::bigRect() const
{
    const Size size = m_normalSprite->contentSize();
    // Half the size is taken off first, so the box is centred on the position before it is scaled.
    return toTouchBox({position() - Vec2{size.width / 2, size.height / 2}, size});
}

void Teleport::touchBeganResponse()
{
    if (battleModeIs(BattleMode::Campaign)) {
        callHero();
    } else if (battleModeIs(BattleMode::Defence)) {
        m_isPressed = true;
    } else {
        log("11111111111111 %d", m_teleportID);
        // Until m_teachPvpAttackDone is set, point 4 is the only one that takes a press.
        m_isPressed = battle().m_teachPvpAttackDone || m_teleportID == kAttackLessonPoint;
    }
}

void Teleport::callHero()
{
    SectionHero* hero = battle().activeHero();
    if (!hero || hero->isDead() || hero->m_state == RoleState::Cast) {
        return;
    }
    hero->setDeliveryPoint(position());
    hero->m_facing = m_direction;
    hero->m_teleportIndex = m_teleportID;
    hero->setState(RoleState::Teleport);
    m_isPressed = true;
    showSelected(true);
}

void Teleport::touchEndResponse()
{
    // The flag has to be cleared before setChooseState, which returns at once while it is set.
    const bool pressed = std::exchange(m_isPressed, false);
    if (battleModeIs(BattleMode::Campaign)) {
        const SectionHero* hero = battle().activeHero();
        // A hero who took the call already carries this point's id, so the selected look is
        // dropped only if the hero belongs to another point.
        if (hero && !hero->isDead() && hero->m_teleportIndex != m_teleportID) {
            showSelected(false);
        }
    } else if (pressed && battleModeIs(BattleMode::Defence)) {
        setChooseState(true);
        battle().m_gameUI->displayPutHero();
    } else if (pressed && m_isOpen) {
        chooseForDeployment();
    }
}

void Teleport::setChooseState(bool choose)
{
    if (m_isPressed) {
        return;
    }
    showSelected(choose);
    if (!choose) {
        return;
    }
    log("m_teleportID = %d", m_teleportID);
    GameMainScene& scene = battle();
    if (!scene.m_teachPvpDone) {
        scene.hidePVPTeach(DefenceStep::ChoosePost);
    }
    if (ListView* heroes = scene.m_gameUI->m_heroList) {
        heroes->setVisible(true);
        heroes->setEnabled(true);
    }
    scene.m_selectedTeleport = m_teleportID;
    // A post that holds a hero is emptied instead of selected, so the choice made above is undone.
    if (m_heroIndex != kNoHero) {
        scene.moveOutHero(m_heroIndex);
        showSelected(false);
        scene.m_selectedTeleport = kNoSelection;
        m_heroIndex = kNoHero;
    }
}

void Teleport::chooseForDeployment()
{
    GameMainScene& scene = battle();
    setSelectSprite();
    scene.m_deployWay = m_wayId;
    scene.setBossMonsterTeleport(position());
    scene.setFlagPos(position(), m_teleportID, m_isStartPoint);
    if (!scene.m_teachPvpAttackDone && scene.m_teachPvpAttackStep == AttackStep::ChoosePoint &&
        m_teleportID == kAttackLessonPoint) {
        scene.hidePVPAttackTeach(AttackStep::ChoosePoint);
    }
}
