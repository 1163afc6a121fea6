// A battle on the first level's map in which the test places what fights.
#pragma once

#include "app/DataModel.h"
#include "app/Global.h"
#include "battle/monsters/Monster.h"
#include "battle/scene/GameMainScene.h"
#include "battle/scene/SceneController.h"
#include "support/GameTest.h"

class Tower;

class StagedBattle : public GameTest {
protected:
    /// The waypoint beside the tutorial's site, and that site's id.
    static constexpr int kMidWay = 15;
    static constexpr int kMidSite = 5;
    static constexpr int kDummyLife = 10000;

    static GameMainScene& battle() { return *GameMainScene::m_instance; }
    static SceneController& registry() { return *SceneController::getInstance(); }
    static DataModel& model() { return *DataModel::getInstance(); }

    /// Enters the first level with these wave rows. Without any, no monster comes by itself and the level goes on.
    void stage(const std::string& waveRows = {}, const Account& account = {});
    /// From home into the own defence map.
    void openEditor();
    /// From home into an attack on a map without towers or heroes; `prepare` may change the matched opponent.
    void enterAttack(std::array<int, DataModel::ArmySlots> army, const std::function<void()>& prepare = {});
    /// Takes the hero out of the fight.
    static void parkHero();
    /// Puts the hero on that waypoint of the middle lane.
    static Role* postHero(int waypoint);
    /// A monster or boss on that waypoint of the middle lane, listed in the registry.
    Monster* spawn(int kind, int waypoint = 1, int starLevel = 0);
    /// A monster that stays at `place`, hurts nobody and has kDummyLife.
    Monster* dummy(engine::Vec2 place);
    static int damageTo(const Monster* dummy) { return kDummyLife - dummy->m_hp; }
    /// Gives the player the statue of that line.
    static void setStatue(int towerType, int level);
    /// A finished tower on the site with that id, for free.
    Tower* build(int type, int siteId = kMidSite, int level = 1);

    static Base* site(int siteId);
    static int countMonsters(int kind);
};
