// Builds the battle from the object groups of its map.
#include "battle/scene/GameMainScene.h"

#include "app/DataModel.h"
#include "app/GameMode.h"
#include "battle/props/Shelter.h"
#include "battle/props/Teleport.h"
#include "battle/roles/AttackBuilding.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/scene/SceneController.h"
#include "battle/scene/Way.h"
#include "battle/towers/Base.h"
#include "engine/Engine.h"

namespace {

// Turns the object groups of a tile map into the ways, sites, deploy points and buildings of a
// battle. loadMap has to come first, since the other loaders read m_map through it. They fill the
// lists in DataModel, from which initBase and initTeleport then build the objects in the scene.
// The defence map is the attack map seen from the other side, so positions pass through shown() on
// their way to the screen. Heroes are created while the deploy points are loaded, because
// initTeleport needs their indices.
constexpr int kMaxWays = 9;
// Far below the values of shelterZ, so that the deploy points lie beneath the scenery.
constexpr int kTeleportZ = -9999;
/// The "startPoint" of the heroes, and of an attack.
constexpr int kMainStart = 1;

// The "shelterInfo" ids that are no shelters.
constexpr int kCastleId = 2000;
constexpr int kGoldMineId = 2001;
constexpr int kSharedObstaclesId = 101;
constexpr int kSharedGoodsId = 200;

int shelterZ(int id, float y)
{
    if (id < 100) {
        // Scenery lower on the map gets the higher value and covers what stands behind it: y = 100
        // gives -100, y = 300 gives -300.
        return static_cast<int>(-y);
    }
    if (id < 200) {
        return 60;
    }
    if (id < 400) {
        return -1000;
    }
    return id < Shelter::kLifeFlagId ? 1 : 1000;
}

/// A polyline's points run downwards from its object.
engine::Vec2 vertexOf(const engine::MapObject& object, std::size_t index)
{
    // An object at (100, 500) with an offset of (20, 30) gives the vertex (120, 470).
    const engine::Vec2 offset = object.polylinePoints[index];
    return object.position() + engine::Vec2{offset.x, -offset.y};
}

Way* readWay(const engine::MapObject& object)
{
    Way* way = Way::create();
    way->m_wayId = object.intValue("wayId");
    for (std::size_t i = 0; i < object.polylinePoints.size(); ++i) {
        // The shelter properties count from 1, so "shelterId1" belongs to the point with index 0.
        way->m_points.push_back({object.intValue(engine::format("shelterId%zu", i + 1)), vertexOf(object, i)});
    }
    return way;
}

AttackBuilding* addBuilding(int side, engine::Vec2 position)
{
    AttackBuilding* building = AttackBuilding::create();
    building->m_buildingSide = side;
    building->setPosition(position);
    SceneController::getInstance()->addOjectToScene(building);
    return building;
}

void addNeutralBoss(const TeleportInfo& record)
{
    NeutralBoss* boss = NeutralBoss::create();
    // The boss stands 15 to the right of its deploy point, and the next line makes that shifted
    // place its station.
    boss->setPosition(record.position + engine::Vec2{15, 0});
    boss->m_stationPoint = boss->position();
    boss->m_facing = record.summonDir;
    boss->m_neutralIndex = record.neutralIndex;
    boss->m_deleteIndex = record.deleteIndex;
    SceneController::getInstance()->addOjectToScene(boss);
}

} // namespace

void GameMainScene::loadMap(int chapter, int level)
{
    // Chapter 1, level 2 reads map_1_2.tmx. Outside the campaign the ground is a separate picture,
    // map_1_2.jpg for defence or map_1_2_attack.jpg for attack.
    const std::string name = engine::format("map_%d_%d", chapter, level);
    m_map = engine::make<engine::TileMap>(name + ".tmx");
    m_map->setAnchor({0.5f, 0.5f});
    m_map->setPosition(engine::kScreenCenter);
    addChild(m_map, -1);

    if (m_mode != GameMode::Campaign) {
        const bool mirrored = m_mode == GameMode::Defence;
        auto* ground = engine::make<engine::Sprite>(name + (mirrored ? ".jpg" : "_attack.jpg"));
        // The defence picture is flipped to agree with shown(), which mirrors the positions.
        ground->setScaleX(mirrored ? -1 : 1);
        ground->setPosition(engine::kScreenCenter);
        m_map->addChild(ground);
    }
    // The object layer hangs on the map, so objects use map coordinates, and it is added after the
    // ground.
    m_map->addChild(m_sceneController->m_objectLayer);
}

// A group that the map lacks gives an empty span, so the loaders simply do nothing. The span
// refers to the data of m_map and must not outlive it.
std::span<const engine::MapObject> GameMainScene::mapObjects(std::string_view group) const
{
    const auto* objects = m_map->data().objectGroup(group);
    return objects ? *objects : std::span<const engine::MapObject>{};
}

engine::Vec2 GameMainScene::shown(engine::Vec2 point) const
{
    // With a width of 1000, x = 300 becomes 700. A second call would undo the first, so each
    // position may be converted only once: the tower sites are stored converted, the deploy points
    // are not.
    return m_mode == GameMode::Defence ? engine::Vec2{m_mapWidth - point.x, point.y} : point;
}

void GameMainScene::loadTowerButtonInfo()
{
    std::vector<TowerButtonInfo>& sites = DataModel::getInstance()->m_towerSites;
    sites.clear();
    for (const engine::MapObject& object : mapObjects("towerButtonInfo")) {
        TowerButtonInfo& site = sites.emplace_back();
        site.position = shown(object.position());
        // eX and eY are fractions of the map, with eY measured from the top: at a height of 640,
        // 0.25 gives y = 480.
        site.rallyPoint =
            shown({object.floatValue("eX") * m_mapWidth, m_mapHeight - object.floatValue("eY") * m_mapHeight});
        site.initialRallyPoint = site.rallyPoint;
        site.id = object.intValue("id");
        // The second argument is the fallback, so a property missing on the map keeps the default
        // of the record.
        site.tower = object.intValue("tower", site.tower);
        site.towerLevel = object.intValue("towerLevel", site.towerLevel);
        site.buttonId = object.intValue("buttonId", site.buttonId);
        site.neutralIndex = object.intValue("neutralIndex", site.neutralIndex);
        site.expand = object.intValue("expand", site.expand);
    }
}

void GameMainScene::loadShelterInfo()
{
    for (const engine::MapObject& object : mapObjects("shelterInfo")) {
        const int id = object.intValue("id");
        const engine::Vec2 position = shown({object.floatValue("posX"), object.floatValue("posY")});
        switch (id) {
        case kCastleId: m_leftBuilding = addBuilding(BuildingSide::Castle, position); break;
        case kGoldMineId: m_rightBuilding = addBuilding(BuildingSide::GoldMine, position); break;
        case kSharedObstaclesId:
        // These two ids place nothing; they only register the armatures that other scenery shares.
        case kSharedGoodsId: engine::registerArmatures(engine::format("map_goods_%d.ExportJson", id)); break;
        // The life flag takes the object's own position, not posX and posY, and is not mirrored.
        case Shelter::kLifeFlagId: addShelter(object, id, object.position()); break;
        default: addShelter(object, id, position); break;
        }
    }
}

void GameMainScene::addShelter(const engine::MapObject& object, int id, engine::Vec2 position)
{
    Shelter* shelter = Shelter::create();
    shelter->m_shelterId = id;
    shelter->m_fileLevel = object.intValue("levelId", shelter->m_fileLevel);
    shelter->setPosition(position);
    // The picture is flipped along with its position on the defence map.
    shelter->setScaleX(m_mode == GameMode::Defence ? -1 : 1);
    m_sceneController->addOjectToScene(shelter, shelterZ(id, position.y));
}

void GameMainScene::loadTeleportInfo()
{
    std::vector<TeleportInfo>& records = DataModel::getInstance()->m_teleports;
    records.clear();
    int neutralBosses = 0;
    for (const engine::MapObject& object : mapObjects("teleportInfo")) {
        // No hero may stand where the attackers enter.
        if (m_mode == GameMode::Defence && object.has("startPoint")) {
            continue;
        }
        TeleportInfo& record = records.emplace_back();
        // Stored unmirrored; initTeleport and createPVPDefenseHero apply shown() when they place
        // something.
        record.position = object.position();
        record.summonDir = object.intValue("summonDir", record.summonDir);
        record.startPoint = object.intValue("startPoint");
        record.neutralIndex = object.intValue("neutralIndex");
        record.deleteIndex = object.intValue("deleteIndex");
        record.wayId = object.intValue("wayId", record.wayId);

        if (m_mode == GameMode::Campaign && object.has("neutralBossId")) {
            addNeutralBoss(record);
            ++neutralBosses;
        }
        if (m_mode == GameMode::Campaign && record.startPoint == kMainStart) {
            // The record has just been appended, so its index is the size less one: the third
            // record gives 2.
            createCampaignHeroes(record, static_cast<int>(records.size()) - 1);
        }
    }

    // Done after the loop, because the hero methods search the whole list for posts and the coin
    // values need the final number of neutral bosses.
    switch (m_mode) {
    case GameMode::Defence: createPVPDefenseHero(); break;
    case GameMode::Attack: createPVPAttackHero(); break;
    default: initCoinValues(neutralBosses); break;
    }
}

void GameMainScene::loadEntranceInfo()
{
    std::vector<EntranceInfo>& entrances = DataModel::getInstance()->m_entrances;
    entrances.clear();
    for (const engine::MapObject& object : mapObjects("entranceInfo")) {
        entrances.push_back({object.position(), object.intValue("wayId")});
    }
}

void GameMainScene::loadWay()
{
    auto& ways = DataModel::getInstance()->m_wayMap;
    ways.clear();
    // Groups are read from "way1" up to kMaxWays and must be numbered without a gap: if "way3" is
    // missing, "way4" is not read.
    for (int number = 1; number <= kMaxWays; ++number) {
        const auto* group = m_map->data().objectGroup(engine::format("way%d", number));
        if (!group) {
            break;
        }
        for (const engine::MapObject& object : *group) {
            // An object without a polyline has no points to walk along and is passed over.
            if (!object.polylinePoints.empty()) {
                Way* way = readWay(object);
                ways.emplace(Way::key(way->m_wayId, object.intValue("wayType")), way);
            }
        }
    }
}

void GameMainScene::loadWayPolygon()
{
    // If the first object has 4 vertices and the next has 6, only the fifth and sixth of the
    // second are added.
    for (const engine::MapObject& object : mapObjects("wayPolygon")) {
        // A later object only adds the vertices beyond those that are there.
        for (std::size_t i = m_wayPolygon.size(); i < object.polylinePoints.size(); ++i) {
            m_wayPolygon.push_back(vertexOf(object, i));
        }
    }
}

void GameMainScene::initBase()
{
    for (const TowerButtonInfo& record : DataModel::getInstance()->m_towerSites) {
        // The size before the site is appended is its index in m_bases, which the site and its
        // tower share.
        const int index = static_cast<int>(m_bases.size());
        Base* site = Base::create(index);
        // Outside the campaign the button receives 0, while the tower below still gets the real
        // neutralIndex.
        site->initButton(record.buttonId, record.expand, m_mode == GameMode::Campaign ? record.neutralIndex : 0);
        site->setPosition(record.position);
        site->m_rallyPoint = record.rallyPoint;
        site->m_defaultRallyPoint = record.initialRallyPoint;
        site->m_siteId = record.id;
        m_sceneController->addOjectToScene(site);
        m_bases.emplace_back(site);
        // The tower may come from the map or, on the defence map, from onSetNetWorkDefenseData.
        if (record.tower > 0) {
            addNeutralTower(record.tower, record.towerLevel, record.position, index, record.id, record.upgradeTimeLeft,
                            record.towerKey, record.upgradeEnd, record.neutralIndex);
        }
    }
}

void GameMainScene::initTeleport()
{
    for (const TeleportInfo& record : DataModel::getInstance()->m_teleports) {
        Teleport* point = Teleport::create();
        point->setPosition(shown(record.position));
        point->m_direction = record.summonDir;
        // On the defence map this is the index that createPVPDefenseHero entered; vacate and
        // moveInHero keep it up to date afterwards.
        point->m_heroIndex = record.heroIndex;
        point->m_isStartPoint = record.startPoint > 0;
        point->m_wayId = record.wayId;
        if (m_mode == GameMode::Campaign) {
            // Campaign points are numbered by their place in the list. The other modes use the
            // numbers of the map, by which getTeleport and replayChain find a point and its
            // parent.
            point->m_teleportID = static_cast<int>(m_teleportPoints.size());
        } else {
            point->m_teleportID = record.neutralIndex;
            point->m_parentId = record.deleteIndex;
        }

        // Points with no predecessor can be chosen from the start; the rest wait until
        // onSetTeleport opens them.
        if (m_mode == GameMode::Attack && record.deleteIndex == 0) {
            point->setIsCanClick(true);
        }
        if (m_mode == GameMode::Attack && record.startPoint == kMainStart) {
            initFirstDeployPoint(*point, record);
        }
        m_sceneController->addOjectToScene(point, kTeleportZ);
        m_teleportPoints.emplace_back(point);
    }
}
