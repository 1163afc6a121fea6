// The battle layer, for a campaign level, the own defence map and an attack on another player's. It builds the battle
// from the map and the tables, runs the waves, routes touches, carries out the HUD's commands and reports the end.
#pragma once

#include "battle/scene/BattleState.h"
#include "engine/scene/Layer.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class TileMap;
struct MapObject;
} // namespace engine

class AddMonsterFlag;
class AttackBuilding;
class Base;
class BossMonster;
class BuildButton;
class Citizen;
class ExpandButton;
class GameUI;
class GoldPVP;
class Monster;
class NeutralButton;
class NewUpdateButton;
class Role;
class SceneController;
class SectionHero;
class TeachHand;
class Teleport;
class Tip;
class TouchPoint;
class TowerRange;
struct LevelInfo;
struct TeleportInfo;
struct Wave;
struct WaveInfo;

/// What GameMainScene::onSubmitNetworkDefenseData sends.
namespace DefenceSubmit {

inline constexpr int Towers = 0; // where the towers stand; the editor stays open
inline constexpr int Finish = 1; // heroes and rally points; the player then goes home

} // namespace DefenceSubmit

class GameMainScene : public engine::Layer {
public:
    template <class T>
    using List = std::vector<engine::Strong<T>>;

    /// Seconds between the end of a battle and its report.
    static constexpr float kReportDelay = 2;

    static engine::Scene* scene(int mode);
    static GameMainScene* create(int mode);
    GameMainScene();
    ~GameMainScene() override;
    virtual bool init(int mode);

    // Run and end

    void update(float dt) override;
    void onStartGame();
    /// Sets both pause flags.
    void setPaused(bool paused);
    /// Ends and freezes the battle for good, and counts it as reported: the caller sends the report.
    void stopForReport();
    void onEndGame(int gold, int stars, int item, int heroExp, int secondHeroExp);
    void onPVPEndGame(int honour, int gold, int rankGold, int stars, int boss1, int exp1, int boss2, int exp2);
    void upgradeWolrdMapLevel(int stars);
    /// Shows the next picture of the comic that follows the last boss's death.
    void onThrough();
    /// Tears the battle down; every road out of it calls this before it changes the scene.
    void clearData();
    void removePopups(int tag);

    // Monsters

    void runWave(float dt);
    /// Sends a monster at once. Its level is the player's own for that kind.
    void addMonster(int kind, int way, int lane);
    void displayTip(int kind);
    void displayTipBoard(int kind);

    // Touch

    float mapScale() const;
    /// The touch in map coordinates times the map's scale, as the objects' touch boxes are.
    engine::Vec2 touchChange(const engine::Touch& touch) const;
    /// Whether the soldier tower at `center`, whose menu is open, may rally at `point`.
    bool isPointAtPolygon(engine::Vec2 center, engine::Vec2 point) const;
    void cancleAllBaseChooseState();

    // Heroes and bosses

    /// Null outside a campaign level.
    SectionHero* activeHero() const;
    bool replaceHero();
    bool isHeroLive() const;
    /// `slot` is 0 to 2.
    bool heroReleaseSkill(int slot);
    /// `skill` is 1 or 2.
    void onBossMonsterUseSkill(int skill);
    /// 0 brings the second boss in, anything else the first.
    bool onReplaceBossMonster(int which);
    void setBossMonsterTeleport(engine::Vec2 point);

    // Attack

    /// `slot` is 0 to 2.
    void onPVPAttackAutoAddMonster(int slot);
    void setFlagPos(engine::Vec2 point, int index, bool start);
    /// Opens the deploy point `newIndex` in place of `oldIndex`.
    void onSetTeleport(int newIndex, int oldIndex, int wayId);

    // Towers

    /// Null when there is no such site.
    Base* siteAt(int site) const;
    void createTower(int type, int site, engine::Vec2 point, int pointId, int level);
    void addNeutralTower(int type, int level, engine::Vec2 point, int site, int pointId, int upgradeSeconds,
                         const std::string& towerKey, int upgradeTickMs, int segment);
    void removeTower(int site);
    std::string getTowerKey(int site) const;

    // Defence editor

    void moveInHero(int index);
    void moveOutHero(int index);
    void onSubmitNetworkDefenseData(int kind);
    Teleport* getTeleport(int index) const;

    // Tutorials. Whoever does what a step asks reports it; only the current step's report counts.

    void hidePVETeach(int step);
    void hidePVPTeach(int step);
    void hidePVPAttackTeach(int step);

    /// The latest battle layer, for as long as it lives; also after clearData().
    static inline GameMainScene* m_instance = nullptr;

    int m_mode = 0;
    int m_state = BattleState::Running;
    int m_chapterId = 0;
    int m_levelId = 0;
    /// Null in the PvP modes.
    const LevelInfo* m_levelInfo = nullptr;
    /// Seconds: a campaign level's limit, or what is left of an attack.
    int m_attackTimeLeft = 0;
    float m_endTimer = 0;
    bool m_reported = false;
    bool m_touchLocked = false;
    bool m_touchEnabled = true;
    /// No monster is released while it is set; the HUD clears it to start the battle.
    bool m_waitingNextWave = true;

    /// Null after clearData().
    engine::Strong<SceneController> m_sceneController;
    engine::Strong<engine::TileMap> m_map;
    engine::Strong<GameUI> m_gameUI;
    engine::Strong<BuildButton> m_buildButton;
    engine::Strong<ExpandButton> m_expandButton;
    engine::Strong<NewUpdateButton> m_updateButton;
    engine::Strong<NeutralButton> m_neutralButton;
    engine::Strong<TowerRange> m_towerRange;
    List<Base> m_bases;
    List<Teleport> m_teleportPoints;
    List<Tip> m_tips;

    engine::Weak<Monster> m_markedMonster;
    engine::Weak<Role> m_markedRole;
    int m_markedKind = MarkedKind::None;

    engine::Weak<SectionHero> m_hero1;
    engine::Weak<SectionHero> m_hero2;
    bool m_heroSwapped = false;
    /// The heroes of the PvP modes, in order of id.
    List<SectionHero> m_pvpHeroes;
    /// The hero post chosen in the editor; -1 for none.
    int m_selectedTeleport = -1;

    engine::Weak<BossMonster> m_boss1;
    engine::Weak<BossMonster> m_boss2;
    /// The castle and the gold mine.
    engine::Weak<AttackBuilding> m_leftBuilding;
    engine::Weak<AttackBuilding> m_rightBuilding;
    engine::Weak<AddMonsterFlag> m_deployFlag;
    int m_deployWay = 1;
    /// How far the attack has come. Tens: the last point taken on the castle's way; units: on the gold mine's.
    int m_damageCode = 0;
    /// The defender's heroes, for the report.
    std::string m_attackHeroList;
    /// For each army slot: seconds between two sends, and the gold that one costs.
    std::array<int, 6> m_slotInterval{};
    std::array<int, 6> m_slotCost{};

    bool m_teachPveDone = false;
    bool m_teachPvpDone = false;
    bool m_teachPvpAttackDone = false;
    int m_teachPveStep = 0;
    int m_teachPvpStep = 0;
    int m_teachPvpAttackStep = 0;

private:
    // GameMainScene.cpp
    void setSceneController();
    void loadSingleData();
    void loadNetworkDefense();
    void loadNetworkAttack();
    void initMarker();
    void initLevelInfo();
    void initAttackLevelInfo();
    void initCoinValues(int neutralBosses);
    void initSceneButton();

    // GameMainSceneMap.cpp
    void loadMap(int chapter, int level);
    std::span<const engine::MapObject> mapObjects(std::string_view group) const;
    /// A point of the map as it is shown: mirrored in the editor.
    engine::Vec2 shown(engine::Vec2 point) const;
    void loadTowerButtonInfo();
    void loadShelterInfo();
    void addShelter(const engine::MapObject& object, int id, engine::Vec2 position);
    void loadTeleportInfo();
    void loadEntranceInfo();
    void loadWay();
    void loadWayPolygon();
    void initBase();
    void initTeleport();

    // GameMainSceneWaves.cpp
    void changeWaveInfo();
    void initSingleCreateMonster();
    void runWaveRow(Wave& wave, WaveInfo& row, float dt);
    void onWaveComplete();
    void onSingleAddMonster(int kind, int level, int way);
    void announceIfNew(int kind);
    void enterAtOpenPoint(Monster& monster);

    // GameMainSceneRun.cpp
    void onUpdataRunState(float dt);
    void onUpdataEndState(float dt);
    void updateAttack();
    void refundSurvivors();
    void updateMarker();
    void reportAttack();
    void onPlayBgStartMusic();
    void onEndThrough();

    // GameMainSceneTouch.cpp
    void listenForTouches();
    void onTouchesBegan(std::span<const engine::Touch> touches);
    void onTouchesMoved(std::span<const engine::Touch> touches);
    void onTouchesEnded(std::span<const engine::Touch> touches);
    void onTouchesCancelled(std::span<const engine::Touch> touches);
    void forgetTouch(const engine::Touch& touch);
    /// `campaignStep` is the one, besides the purchase, during which the campaign's tutorial waits.
    bool tutorialWaitsForButton(int campaignStep) const;
    bool ignoresTaps() const;
    void touchBegan(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    bool containsTouchTeleport(engine::Vec2 point);
    bool containsTouchLocation(engine::Vec2 point);
    bool containsTouchRole(engine::Vec2 point);
    bool containsTouchMonster(engine::Vec2 point);
    void closeSiteMenus();
    void placeRallyPoint(engine::Vec2 point);
    void startPinch();
    void zoom();
    void layerMove(const engine::Touch& touch);

    // GameMainSceneHeroes.cpp
    void createCampaignHeroes(const TeleportInfo& start, int index);
    void swapHeroes(SectionHero& current, SectionHero& other);
    void initUI();

    // GameMainSceneAttack.cpp
    void initArmyCapacity();
    void initSendSchedule();
    void createPVPAttackHero();
    void initFirstDeployPoint(Teleport& point, const TeleportInfo& record);
    void initAttackUI();
    BossMonster* activeBoss(int unlessInState) const;

    // GameMainSceneDefence.cpp
    void onSetNetWorkDefenseData();
    void createPVPDefenseHero();
    void initCityzen();
    void initGoldPiles();
    bool containsTouchGold(engine::Vec2 point);
    void submitHeroesAndRallyPoints();
    void replayDamage();
    void replayChain(int segment, int root);
    void setDamageTowerState(int segment);
    void onEndTouch();

    // GameMainSceneTutorials.cpp
    void initPVETeach();
    void initPVPTeach();
    void initPVPAttackTeach();
    void displayPVETeach(int step);
    void displayPVPTeach(int step);
    void displayPVPAttackTeach(int step);

    static constexpr float m_mapWidth = engine::kScreenSize.width;
    static constexpr float m_mapHeight = engine::kScreenSize.height;
    static constexpr float m_minScale = 1;
    static constexpr float m_maxScale = 2;

    int m_battleKind = BattleKind::Campaign;
    /// Clock value of the attack's last second; 0 until its clock runs.
    int m_lastTickMs = 0;
    int m_comicStep = 0;
    engine::Strong<engine::Sprite> m_marker;
    int m_markerOffsetY = 0;

    std::vector<Wave> m_battleWaves;
    /// The level's monsters, built in advance so that none is built during play.
    List<Monster> m_pendingMonsters;
    int m_waveIndex = 0;
    int m_lastRunnableWave = 0;
    float m_nextWaveCountdown = 0;
    bool m_allSpawned = false;

    /// Where soldiers may rally, never mirrored.
    std::vector<engine::Vec2> m_wayPolygon;
    List<GoldPVP> m_goldPiles;
    List<Citizen> m_citizens;
    bool m_towerPlaced = false;

    List<TeachHand> m_teachPveHands;
    List<TeachHand> m_teachPvpHands;
    List<TeachHand> m_teachPvpAttackHands;

    /// The fingers that are down, by touch id. Each node stands where its finger is now.
    std::map<int, engine::Strong<TouchPoint>> m_touchPoints;
    bool m_teleportTouched = false;
    bool m_siteTouched = false;
    bool m_monsterTouched = false;
    bool m_roleTouched = false;
    bool m_pinching = false;
    float m_pinchStartScale = 1;
    float m_pinchStartDistance = 0;
    /// On each axis, the direction in which the map shifts while it is zoomed out; zero when there is no pinch.
    engine::Vec2 m_pinchQuadrant;
    engine::Vec2 m_lastTouch;
};
