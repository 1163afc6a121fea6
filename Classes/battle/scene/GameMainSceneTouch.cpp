// Touches on the map: taps on what stands there, rally points, panning and zooming.
#include "battle/scene/GameMainScene.h"

#include "app/GameMode.h"
#include "app/MapLookup.h"
#include "battle/monsters/Monster.h"
#include "battle/props/SelectEngineerPoint.h"
#include "battle/props/Teleport.h"
#include "battle/props/TouchPoint.h"
#include "battle/roles/Role.h"
#include "battle/scene/SceneController.h"
#include "battle/scene/TutorialSteps.h"
#include "battle/towers/Base.h"
#include "battle/towers/EngineerTower.h"
#include "battle_ui/BuildButton.h"
#include "battle_ui/ExpandButton.h"
#include "battle_ui/NeutralButton.h"
#include "battle_ui/NewUpdateButton.h"
#include "battle_ui/TowerRange.h"
#include "engine/Engine.h"

#include <algorithm>

namespace {

/// How far a finger must move, at scale 1, before the map follows.
constexpr float kPanThreshold = 10;

/// Presses the first of the objects whose box holds the point.
template <class Objects, class Box>
bool pressFirst(const Objects& objects, engine::Vec2 point, Box box)
{
    // The list order decides when boxes overlap: the first match takes the press and the rest are
    // not asked. Box is a member function such as &Base::rect, called on each object in turn.
    for (const auto& object : objects) {
        if (std::invoke(box, *object.get()).contains(point)) {
            object->touchBeganResponse();
            return true;
        }
    }
    return false;
}

// Only units that still carry their own m_touched mark are released, so the caller need not
// remember which one was pressed.
template <class Units>
void releaseTouched(const Units& units)
{
    for (const auto& unit : units) {
        if (unit->m_touched) {
            unit->touchEndResponse();
        }
    }
}

// Menus that are already hidden are skipped, so disappear is not called on them a second time.
template <class... Menus>
void closeVisible(Menus&... menus)
{
    ((menus->isVisible() ? menus->disappear() : void()), ...);
}

/// Shifts one coordinate of the map by `shift` in `direction`, but not beyond the screen's centre.
float shiftToCenter(float place, float direction, float shift, float center)
{
    // The direction is 0 after forgetTouch has reset the quadrant, and then the map keeps its
    // place.
    if (direction == 0) {
        return place;
    }
    // With a centre of 480, a place of 470, direction 1 and a shift of 30, the result is 480 and
    // not 500.
    return direction > 0 ? std::min(place + shift, center) : std::max(place - shift, center);
}

} // namespace

void GameMainScene::listenForTouches()
{
    setMultiTouchHandler({
        .began = [this](auto touches) { onTouchesBegan(touches); },
        .moved = [this](auto touches) { onTouchesMoved(touches); },
        .ended = [this](auto touches) { onTouchesEnded(touches); },
        .cancelled = [this](auto touches) { onTouchesCancelled(touches); },
    });
}

float GameMainScene::mapScale() const
{
    // Before there is a map the scale counts as 1, so callers can multiply and divide by it.
    return m_map ? m_map->scaleX() : 1;
}

engine::Vec2 GameMainScene::touchChange(const engine::Touch& touch) const
{
    // Turns a screen position into a map position that is still in scaled units. With the screen's
    // centre at (480, 320), a centred map at scale 2 and a touch on that centre, this gives (960,
    // 640). placeRallyPoint needs unscaled units, so its caller divides by mapScale().
    return touch.position - m_map->position() + engine::kScreenCenter * mapScale();
}

// True while the tutorial expects a button and touches on the map must not interfere. In the
// campaign that is the BuyTower step and the one the caller names; Defence has a fixed set of
// steps and ignores the argument.
bool GameMainScene::tutorialWaitsForButton(int campaignStep) const
{
    if (m_mode == GameMode::Campaign && !m_teachPveDone) {
        return m_teachPveStep == CampaignStep::BuyTower || m_teachPveStep == campaignStep;
    }
    if (m_mode == GameMode::Defence && !m_teachPvpDone) {
        const int step = m_teachPvpStep;
        return step == DefenceStep::BuyTower || step == DefenceStep::SpeedUp || step == DefenceStep::LiftTower ||
               step == DefenceStep::PlaceTower || step == DefenceStep::ChooseHero;
    }
    return false;
}

bool GameMainScene::ignoresTaps() const
{
    // Beginning and ending a tap both ask this, so a tap that starts in a running battle is
    // dropped if the battle ends before the finger lifts.
    return tutorialWaitsForButton(CampaignStep::StartBattle) || m_state != BattleState::Running || m_touchLocked;
}

void GameMainScene::onTouchesBegan(std::span<const engine::Touch> touches)
{
    // Fingers that land now get no entry in m_touchPoints, so their later moves are skipped as
    // unknown.
    if (tutorialWaitsForButton(CampaignStep::UpgradeTower)) {
        return;
    }
    for (const engine::Touch& touch : touches) {
        // emplace does not replace an existing entry, so a leftover finger with the same id has to
        // go first.
        forgetTouch(touch);
        TouchPoint* finger = TouchPoint::create(touch.position);
        finger->setPosition(touch.position);
        addChild(finger);
        m_touchPoints.emplace(touch.id, finger);
        // Fingers that land together, as a mouse wheel's do, only zoom.
        if (touches.size() == 1) {
            touchBegan(touch);
        }
    }
    // Two fingers start a pinch and a single one starts a pan. A third finger starts neither.
    if (m_touchPoints.size() == 2) {
        startPinch();
    } else if (m_touchPoints.size() == 1) {
        m_pinching = false;
        // Panning measures from here. Without it the map would jump by the distance to the
        // previous touch.
        m_lastTouch = m_touchPoints.begin()->second->m_touchStart;
    }
}

void GameMainScene::onTouchesMoved(std::span<const engine::Touch> touches)
{
    // The map stays put during these tutorials, because the pointing hands have fixed places.
    if ((m_mode == GameMode::Campaign && !m_teachPveDone) || (m_mode == GameMode::Defence && !m_teachPvpDone)) {
        return;
    }
    for (const engine::Touch& touch : touches) {
        const auto* finger = findIn(m_touchPoints, touch.id);
        if (!finger) {
            continue;
        }
        (*finger)->setPosition(touch.position);
        // m_pinching stays set when one of two fingers lifts, so the remaining one does not drag
        // the map. Panning resumes with the next single touch.
        if (m_touchPoints.size() == 1 && !m_pinching) {
            layerMove(touch);
        }
    }
    // Zooming waits until every finger in this batch has its new position, so the distance is not
    // taken between a new place and an old one.
    if (m_touchPoints.size() == 2) {
        zoom();
    }
}

void GameMainScene::onTouchesEnded(std::span<const engine::Touch> touches)
{
    for (const engine::Touch& touch : touches) {
        forgetTouch(touch);
        touchEnded(touch);
    }
}

void GameMainScene::onTouchesCancelled(std::span<const engine::Touch> touches)
{
    for (const engine::Touch& touch : touches) {
        forgetTouch(touch);
    }
    // Whatever stayed pressed would answer to the end of the next touch.
    m_teleportTouched = m_siteTouched = m_roleTouched = m_monsterTouched = false;
    // Pressed sites go back to idle but keep their button type, as the cancelled touch chose
    // nothing.
    for (Base* site : m_bases) {
        if (site->m_touchState == BaseTouchState::Pressed) {
            site->setButtonInfo(BaseTouchState::Idle, site->m_buttonType);
        }
    }
    for (Teleport* point : m_teleportPoints) {
        point->m_isPressed = false;
    }
}

void GameMainScene::forgetTouch(const engine::Touch& touch)
{
    // extract finds and removes in one step, and yields an empty handle for an unknown id, so
    // forgetting a finger twice does no harm.
    if (const auto entry = m_touchPoints.extract(touch.id)) {
        entry.mapped()->removeFromParent();
    }
    // The quadrant belonged to the old set of fingers. While it is zero, zoom leaves the map's
    // position alone.
    m_pinchQuadrant = {};
}

// Decides what a finger landed on and remembers it in one of the touched flags, which touchEnded
// reads. Teleports come first, then sites, then roles and monsters, so the earlier kind wins where
// they overlap.
void GameMainScene::touchBegan(const engine::Touch& touch)
{
    // While a rally point is being placed, the press is ignored and touchEnded uses the spot where
    // the finger lifts.
    if (ignoresTaps() || m_updateButton->m_isPlacingRally || (m_mode == GameMode::Campaign && !m_touchEnabled)) {
        return;
    }
    const engine::Vec2 point = touchChange(touch);
    if (m_mode == GameMode::Defence && containsTouchGold(point)) {
        return;
    }

    if (containsTouchTeleport(point)) {
        m_teleportTouched = true;
    } else if (m_mode == GameMode::Attack) {
        return;
    } else if (containsTouchLocation(point)) {
        // The early return keeps the site menus open. Any other tap that gets to the end of this
        // method closes them.
        m_siteTouched = true;
        return;
    } else if (m_mode == GameMode::Campaign) {
        if (containsTouchRole(point)) {
            m_roleTouched = true;
        } else if (containsTouchMonster(point)) {
            m_monsterTouched = true;
        }
    }
    closeSiteMenus();
}

void GameMainScene::touchEnded(const engine::Touch& touch)
{
    if (ignoresTaps()) {
        return;
    }
    if (m_updateButton->m_isPlacingRally) {
        // Brings the point back to the map's unscaled units, in which the tower's position is
        // compared with it.
        placeRallyPoint(touchChange(touch) / mapScale());
        return;
    }

    // The campaign clears the chosen sites before the releases below, Defence after them. Attack
    // does not clear them at all.
    if (m_mode == GameMode::Campaign) {
        cancleAllBaseChooseState();
    }
    // exchange reads the flag and clears it, so when several fingers lift, only the first one
    // triggers the release.
    if (std::exchange(m_teleportTouched, false)) {
        for (Teleport* point : m_teleportPoints) {
            if (m_mode == GameMode::Defence) {
                point->setChooseState(false);
            }
            point->touchEndResponse();
        }
    }
    if (std::exchange(m_roleTouched, false)) {
        releaseTouched(m_sceneController->m_roles);
    }
    if (std::exchange(m_monsterTouched, false)) {
        releaseTouched(m_sceneController->m_monsters);
    }
    if (m_mode == GameMode::Defence) {
        cancleAllBaseChooseState();
    }
}

bool GameMainScene::containsTouchTeleport(engine::Vec2 point)
{
    return pressFirst(m_teleportPoints, point, &Teleport::bigRect);
}

bool GameMainScene::containsTouchLocation(engine::Vec2 point)
{
    return pressFirst(m_bases, point, &Base::rect);
}

bool GameMainScene::containsTouchRole(engine::Vec2 point)
{
    return pressFirst(m_sceneController->m_roles, point, &Role::rect);
}

bool GameMainScene::containsTouchMonster(engine::Vec2 point)
{
    return pressFirst(m_sceneController->m_monsters, point, &Monster::rect);
}

void GameMainScene::closeSiteMenus()
{
    closeVisible(m_expandButton, m_buildButton, m_updateButton, m_neutralButton);
}

void GameMainScene::cancleAllBaseChooseState()
{
    // Sites and their towers are both unchosen where needed, and then each site gets its touch end
    // whether it was chosen or not.
    m_siteTouched = false;
    for (Base* site : m_bases) {
        if (site->m_isChosen) {
            site->cancleChooseState();
        }
        if (site->m_tower && site->m_tower->m_isChosen) {
            site->m_tower->cancleChooseState();
        }
        site->touchEndResponse();
    }
}

void GameMainScene::placeRallyPoint(engine::Vec2 point)
{
    const Base* site = siteAt(m_updateButton->m_siteIndex);
    // Stays null when the site is unknown, empty or holds another kind of tower. The spot then
    // counts as not valid.
    auto* tower = site ? dynamic_cast<EngineerTower*>(site->m_tower.get()) : nullptr;

    SelectEngineerPoint* marker = SelectEngineerPoint::create();
    marker->m_pointValid = tower && isPointAtPolygon(tower->position(), point);
    marker->setPosition({point.x, point.y - 15});
    marker->setAnchor({0.5f, marker->m_pointValid ? 0 : 0.5f});
    // A valid spot implies that the tower exists, so it can be used here without another check.
    if (marker->m_pointValid) {
        tower->setRoleStartPoint(point);
        m_updateButton->disappear_soldier();
        m_towerRange->disappear_soldier();
    }
    // The marker is added for a refused spot as well, so the player sees an answer to the tap
    // either way.
    m_sceneController->addOjectToScene(marker);
}

bool GameMainScene::isPointAtPolygon(engine::Vec2 center, engine::Vec2 point) const
{
    // Without a polygon no spot is accepted. The cheap distance check also comes before the walk
    // along the edges.
    if (m_wayPolygon.empty() || engine::distance(center, point) > static_cast<float>(m_updateButton->m_rallyRadius)) {
        return false;
    }
    // The point is inside when an odd number of edges pass to its left.
    bool inside = false;
    // Starting from the last vertex makes the first edge the one that closes the polygon.
    engine::Vec2 from = shown(m_wayPolygon.back());
    for (const engine::Vec2 vertex : m_wayPolygon) {
        const engine::Vec2 to = shown(vertex);
        // An edge counts only if its ends lie on different sides of the point's height. That
        // leaves out level edges, so the division below never has a zero divisor. In a square from
        // (0, 0) to (10, 10), the point (5, 5) has one edge to its left, at x = 0, and is inside.
        if ((to.y < point.y) != (from.y < point.y) &&
            to.x + (point.y - to.y) / (from.y - to.y) * (from.x - to.x) < point.x) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

void GameMainScene::layerMove(const engine::Touch& touch)
{
    const float scale = mapScale();
    // At scale 2 the finger must move 20. m_lastTouch is kept until then, so slow small moves add
    // up and are not lost.
    if (engine::distance(m_lastTouch, touch.position) < scale * kPanThreshold) {
        return;
    }
    // The map's centre may leave the screen's by as much as the map overhangs it.
    const engine::Vec2 center = engine::kScreenCenter;
    // With a centre of 480, a smallest scale of 1 and a scale of 1.5, the map may move 240 to
    // either side. At the smallest scale it is held in the centre.
    const engine::Vec2 overhang = center * (scale - m_minScale);
    const engine::Vec2 wanted = m_map->position() + touch.position - m_lastTouch;
    m_map->setPosition({std::clamp(wanted.x, center.x - overhang.x, center.x + overhang.x),
                        std::clamp(wanted.y, center.y - overhang.y, center.y + overhang.y)});
    m_lastTouch = touch.position;
}

void GameMainScene::startPinch()
{
    m_pinching = true;
    // There are exactly two entries here, so the first and the last are the two fingers.
    m_pinchStartDistance =
        engine::distance(m_touchPoints.begin()->second->m_touchStart, m_touchPoints.rbegin()->second->m_touchStart);
    m_pinchStartScale = mapScale();
    // Holds the direction in which the map would have to move to get back to the centre: 1 if it
    // lies at or below the centre on that axis, otherwise -1.
    m_pinchQuadrant = {m_map->x() <= engine::kScreenCenter.x ? 1 : -1, m_map->y() <= engine::kScreenCenter.y ? 1 : -1};
}

void GameMainScene::zoom()
{
    const float spread =
        engine::distance(m_touchPoints.begin()->second->position(), m_touchPoints.rbegin()->second->position());
    // Fingers that started on one spot give infinity, which is clamped, or no number, which is not.
    const float wanted = spread * m_pinchStartScale / m_pinchStartDistance;
    if (std::isnan(wanted)) {
        return;
    }
    const float scale = std::clamp(wanted, m_minScale, m_maxScale);
    // Zooming out shrinks the overhang that layerMove allows, so the map moves toward the centre
    // by the same amount. With a centre of 480 and a smallest scale of 1, a map at 720 and scale
    // 1.5 going to 1.2 shifts by 144 to 576, which is just the new limit.
    if (scale < mapScale()) {
        const engine::Vec2 center = engine::kScreenCenter;
        const engine::Vec2 shift = center * (mapScale() - scale);
        m_map->setPosition({shiftToCenter(m_map->x(), m_pinchQuadrant.x, shift.x, center.x),
                            shiftToCenter(m_map->y(), m_pinchQuadrant.y, shift.y, center.y)});
    }
    // The new scale is set last, because the shift above needs the old one.
    m_map->setScale(scale);
}
