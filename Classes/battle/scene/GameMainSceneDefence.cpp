// The player's own defence map: what the server keeps of it, the traces of the last attack, and the edits.
#include "battle/scene/GameMainScene.h"

#include "ProtocolSystem/GoldMineSystem/GoldMineSystem.h"
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/ListText.h"
#include "app/MapLookup.h"
#include "app/Screen.h"
#include "app/UserInfo.h"
#include "battle/monsters/MonsterState.h"
#include "battle/props/Citizen.h"
#include "battle/props/GoldPVP.h"
#include "battle/props/Teleport.h"
#include "battle/roles/AttackBuilding.h"
#include "battle/roles/SectionHero.h"
#include "battle/scene/Parking.h"
#include "battle/scene/SceneController.h"
#include "battle/scene/Way.h"
#include "battle/towers/Tower.h"
#include "battle_ui/GameUI.h"
#include "engine/Engine.h"

#include <algorithm>

namespace {

/// A defence point's type from here on is no tower.
constexpr int kFirstForeignType = 100;

// However many attackers fell, no more piles than this are laid out.
constexpr int kMaxGoldPiles = 100;
constexpr int kFirstPileWaypoint = 5;
// On a shorter way the drawn waypoint is cut down to the last one that exists.
constexpr int kLastPileWaypoint = 24;

// The first and the last deploy point on the castle's way and on the gold mine's.
constexpr int kCastleChainRoot = 1;
constexpr int kCastleChainEnd = 8;
constexpr int kMineChainRoot = 4;
constexpr int kMineChainEnd = 7;
// Touches stay locked for this long after replayDamage starts.
constexpr float kReplaySeconds = 5;

// The points are handed to the citizen as they stand, without shown(), so they have to be written
// in the coordinates of the mirrored defence map.
struct CitizenRoute {
    engine::Vec2 from;
    engine::Vec2 to;
    engine::Vec2 shelter;
};

constexpr CitizenRoute kCitizenRoutes[] = {
    {{800, 600}, {980, 570}, {980, 710}}, {{580, 70}, {950, 100}, {600, 50}}, {{70, 600}, {440, 530}, {100, 700}}};

/// The record of the post on which the server has this hero, or null.
TeleportInfo* storedPostOf(int heroId)
{
    // The result points into this vector, so it must be used before records are added or cleared.
    std::vector<TeleportInfo>& posts = DataModel::getInstance()->m_teleports;
    for (const auto& [pointId, point] : PVPSystem::getInstance()->m_defencePoints) {
        // At a hero's point the key holds the hero's id in decimal.
        if (pointId > PVPDefenseInfo::HeroPointBase && leadingInt(point.towerKey) == heroId) {
            // The point id is the base plus the neutralIndex of the post. A hero stored at a post
            // that this map lacks counts as not posted.
            const auto post =
                std::ranges::find(posts, pointId - PVPDefenseInfo::HeroPointBase, &TeleportInfo::neutralIndex);
            return post != posts.end() ? &*post : nullptr;
        }
    }
    return nullptr;
}

// Relies on kParkingPoint having a negative x, as moveInHero does too: a hero on the map has x of
// 0 or more.
bool isPostedHero(const Role* unit)
{
    return unit->m_heroId > 0 && unit->x() >= 0;
}

// The index is the hero's place in m_pvpHeroes, not the hero id. Clearing every match leaves no
// post pointing to a hero that has moved.
void vacate(const GameMainScene::List<Teleport>& posts, int heroIndex)
{
    for (Teleport* post : posts) {
        if (post->m_heroIndex == heroIndex) {
            post->m_heroIndex = Teleport::kNoHero;
        }
    }
}

} // namespace

// Lays the server's towers over the sites read from the map. It has to run after
// loadTowerButtonInfo, which clears the sites, and before initBase, which builds towers from them.
// Sites without a usable server record keep the values of the map.
void GameMainScene::onSetNetWorkDefenseData()
{
    for (TowerButtonInfo& site : DataModel::getInstance()->m_towerSites) {
        const PVPDefenseInfo* point = findIn(PVPSystem::getInstance()->m_defencePoints, site.id);
        if (!point || point->towerId < 1 || point->towerId >= kFirstForeignType) {
            continue;
        }
        site.tower = point->towerId;
        site.towerLevel = point->level;
        // Only the current rally point is replaced; initialRallyPoint keeps the one of the map,
        // which initBase passes on as the default.
        site.rallyPoint = point->position;
        site.expand = -1;
        site.upgradeTimeLeft = point->upgradeTime;
        site.towerKey = point->towerKey;
        site.upgradeEnd = point->upgradeStartMs;
    }
}

// Creates every hero the player owns, posted or not, since those in parking can be moved in later.
// loadTeleportInfo calls it once the records are complete.
void GameMainScene::createPVPDefenseHero()
{
    for (const auto& [id, owned] : UpGradeSystem::getInstance()->m_heroes) {
        SectionHero* hero = SectionHero::create();
        hero->m_heroId = id;
        hero->m_facing = Facing::Right;
        hero->m_teleportIndex = 0;
        hero->setPosition(kParkingPoint);
        if (TeleportInfo* post = storedPostOf(id)) {
            // The size before the hero is appended is the index it is about to get. initTeleport
            // later copies this into the deploy point, so the heroes must be created first.
            post->heroIndex = static_cast<int>(m_pvpHeroes.size());
            // The records hold unmirrored positions, so the mirroring is done here.
            hero->setPosition(shown(post->position));
            hero->m_teleportIndex = post->neutralIndex;
        }
        hero->m_stationPoint = hero->position();
        m_sceneController->addOjectToScene(hero);
        hero->m_level = owned.level;
        m_pvpHeroes.emplace_back(hero);
    }
}

void GameMainScene::initCityzen()
{
    for (const CitizenRoute& route : kCitizenRoutes) {
        Citizen* citizen = Citizen::create();
        citizen->m_pointA = route.from;
        citizen->m_pointB = route.to;
        citizen->m_shelterPoint = route.shelter;
        m_sceneController->addOjectToScene(citizen);
        m_citizens.emplace_back(citizen);
    }
}

// Scatters one pile for each attacker killed, on random lanes of the two ways. If a drawn way does
// not exist, the method ends and the piles laid so far remain.
void GameMainScene::initGoldPiles()
{
    const int count = std::min(PVPSystem::getInstance()->m_defenceKill, kMaxGoldPiles);
    for (int i = 0; i < count; ++i) {
        const int lane = engine::randomInt(Lane::First, Lane::Last);
        const int wayId = engine::randomInt(PvpWay::ToCastle, PvpWay::ToGoldMine);
        const Way* way = DataModel::getInstance()->getWayMapData(Way::key(wayId, lane));
        if (!way) {
            return;
        }
        // On a way whose last index is 15, a drawn 22 becomes 15.
        const int index = std::min(engine::randomInt(kFirstPileWaypoint, kLastPileWaypoint), way->lastIndex());
        GoldPVP* pile = GoldPVP::create();
        pile->setPosition(shown(way->m_points[index].m_position) + GoldPVP::scatter());
        m_sceneController->addOjectToScene(pile);
        m_goldPiles.emplace_back(pile);
    }
}

// Touching one pile collects them all. The list is emptied, so a second touch finds nothing and
// the gold is credited and reported once.
bool GameMainScene::containsTouchGold(engine::Vec2 point)
{
    if (std::ranges::none_of(m_goldPiles, [point](const GoldPVP* pile) { return pile->isToucheGoldPVP(point); })) {
        return false;
    }
    for (GoldPVP* pile : m_goldPiles) {
        pile->onDead();
    }
    m_goldPiles.clear();

    const int goldBefore = UserInfo::getInstance()->m_gold;
    m_gameUI->setCoinChange(PVPSystem::getInstance()->m_defenceGold);
    // Reports the difference in the player's gold around setCoinChange, and thus what was really
    // added, which need not equal m_defenceGold.
    PVPSystem::getInstance()->sendGetMonsterDeadGold(UserInfo::getInstance()->m_gold - goldBefore);
    return true;
}

void GameMainScene::replayDamage()
{
    // The code is taken and set to 0 in one step, so the traces of an attack are shown only once.
    const int code = std::exchange(PVPSystem::getInstance()->m_damagePoint, 0);
    if (code <= 0) {
        return;
    }
    m_touchLocked = true;
    after(kReplaySeconds, [this] { onEndTouch(); });

    // The tens are the furthest point on the castle's way, the units that on the gold mine's. Code
    // 85 gives 8, the end of the castle's way, so the castle is damaged; 5 is not the end of the
    // other way, so the mine is not.
    if (code / 10 == kCastleChainEnd && m_leftBuilding) {
        m_leftBuilding->setDamageState();
    }
    if (code % 10 == kMineChainEnd && m_rightBuilding) {
        m_rightBuilding->setDamageState();
    }
    replayChain(code / 10, kCastleChainRoot);
    replayChain(code % 10, kMineChainRoot);
}

// Walks back from the furthest point reached to the start, damaging the towers of each point
// passed. The root itself is left out, and a segment of 0 does nothing. It follows the m_parentId
// that initTeleport fills in, so the deploy points must exist by then.
void GameMainScene::replayChain(int segment, int root)
{
    while (segment > root) {
        setDamageTowerState(segment);
        const Teleport* point = getTeleport(segment);
        // An unknown point ends the walk. Otherwise the parents have to lead down to the root or
        // below it, as the loop has no other end.
        segment = point ? point->m_parentId : root;
    }
}

void GameMainScene::setDamageTowerState(int segment)
{
    for (Tower* tower : m_sceneController->m_towers) {
        // Towers in ruins or still under upgrade are passed over, as the damage would replace the
        // state they are in.
        if (tower->m_chainIndex == segment && tower->m_towerState != TowerState::Ruined &&
            tower->m_upgradeSeconds <= 0) {
            tower->setDamageState(TowerDamage::Replayed);
        }
    }
}

void GameMainScene::onEndTouch()
{
    m_touchLocked = false;
}

// Searches by id, not by place in the list, and gives null for an id that is not there or whose
// point has been removed.
Teleport* GameMainScene::getTeleport(int index) const
{
    const auto point =
        std::ranges::find_if(m_teleportPoints, [index](const Teleport* each) { return each->m_teleportID == index; });
    return point != m_teleportPoints.end() ? point->get() : nullptr;
}

void GameMainScene::moveInHero(int index)
{
    if (index < 0 || index >= std::ssize(m_pvpHeroes)) {
        return;
    }
    SectionHero* hero = m_pvpHeroes[index];
    // The limit concerns only a hero coming from parking; moving a posted hero to another post
    // leaves the number unchanged.
    if (hero->m_stationPoint.x < 0) {
        const int castleLevel = SingleSystem::getInstance()->buildingLevel(BuildingId::Castle);
        const CastleUpgradeLimit* limits = findIn(Global::getInstance()->m_castleLimitMap, castleLevel);
        // With a limit of 2 and two heroes posted, a third is refused with a message. A castle
        // level without a limit record allows none.
        if (std::ranges::count_if(m_pvpHeroes, isPostedHero) >= (limits ? limits->heroLimit : 0)) {
            showMessageWithValue(ConfirmId::HeroLimit, castleLevel);
            return;
        }
    }
    Teleport* post = getTeleport(m_selectedTeleport);
    if (!post) {
        return;
    }

    // The old post is freed before the new one is taken. In the opposite order the new post would
    // be cleared as well.
    vacate(m_teleportPoints, index);
    post->m_heroIndex = index;
    hero->setVisible(true);
    // The destination is set before the Teleport state is entered, so it is in place when the move
    // starts.
    hero->setDeliveryPoint(post->position());
    hero->setState(RoleState::Teleport);
    hero->m_teleportIndex = post->m_teleportID;
    post->setChooseState(false);
    m_selectedTeleport = -1;
}

void GameMainScene::moveOutHero(int index)
{
    if (index < 0 || index >= std::ssize(m_pvpHeroes)) {
        return;
    }
    m_pvpHeroes[index]->setPosition(kParkingPoint);
    // Station and position are parked together: moveInHero tests the station, while isPostedHero
    // tests the position.
    m_pvpHeroes[index]->m_stationPoint = kParkingPoint;
    vacate(m_teleportPoints, index);
    // Without this mark submitHeroesAndRallyPoints would leave the heroes out of its request.
    PVPSystem::getInstance()->m_heroesChanged = true;
}

void GameMainScene::onSubmitNetworkDefenseData(int kind)
{
    if (!m_sceneController) {
        return;
    }
    // On finishing, heroes and rally points are sent and then the gold mine data; for other kinds
    // only the towers are sent.
    if (kind == DefenceSubmit::Finish) {
        submitHeroesAndRallyPoints();
        // A request that started a re-login has cleared the battle and chosen the next scene.
        if (m_state != BattleState::Cleared) {
            GoldMineSystem::getInstance()->sendGoldMineData();
        }
        return;
    }

    std::string towers;
    for (const Tower* tower : m_sceneController->m_towers) {
        // Tower types beyond Turret are not part of the submitted list.
        if (tower->m_towerType <= TowerType::Turret) {
            towers += engine::format("%d,%s&", tower->m_pointId, tower->m_towerKey.c_str());
        }
    }
    if (!towers.empty()) {
        PVPSystem::getInstance()->sendChangeDataMessage(DefenceChange::Towers, towers, "");
    }
}

void GameMainScene::submitHeroesAndRallyPoints()
{
    PVPSystem* service = PVPSystem::getInstance();
    // Both marks are read and cleared before anything is sent, so one change is submitted once.
    const bool heroesChanged = std::exchange(service->m_heroesChanged, false);
    const bool soldiersChanged = std::exchange(service->m_soldiersChanged, false);

    std::string heroes;
    for (const SectionHero* hero : m_pvpHeroes) {
        if (heroesChanged && isPostedHero(hero)) {
            // The reverse of storedPostOf: the base plus the post index forms the point id,
            // followed by the hero id.
            heroes += engine::format("%d,%d&", PVPDefenseInfo::HeroPointBase + hero->m_teleportIndex, hero->m_heroId);
        }
    }
    std::string soldiers;
    for (const Tower* tower : m_sceneController->m_towers) {
        if (soldiersChanged && tower->m_towerType == TowerType::Engineer) {
            // Coordinates are cut to whole numbers, so 120.7 is sent as 120.
            soldiers += engine::format("%s:%d,%d&", tower->m_towerKey.c_str(), static_cast<int>(tower->m_rallyPoint.x),
                                       static_cast<int>(tower->m_rallyPoint.y));
        }
    }

    // Beside rally points an empty hero list means "unchanged", so "no heroes" takes a request of its own.
    if (heroesChanged && heroes.empty()) {
        service->sendChangeDataMessage(DefenceChange::HeroesAndRallyPoints, "", "");
    }
    // The state is tested again because the request above may itself have cleared the battle. If
    // both lists are empty, nothing is left to send.
    if (m_state != BattleState::Cleared && (!heroes.empty() || !soldiers.empty())) {
        service->sendChangeDataMessage(DefenceChange::HeroesAndRallyPoints, heroes, soldiers);
    }
}
