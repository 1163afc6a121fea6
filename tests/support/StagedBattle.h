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

    static GameMainScene& battle() { return *GameMainScene::m_instance; }
    static SceneController& registry() { return *SceneController::getInstance(); }
    static DataModel& model() { return *DataModel::getInstance(); }

    /// Enters the first level with these wave rows. Without any, no monster comes by itself and the level goes on.
    void stage(const std::string& waveRows = {}, const Account& account = {});
    /// Takes the hero out of the fight.
    static void parkHero();
    /// Puts the hero on that waypoint of the middle lane.
    static Role* postHero(int waypoint);
    /// A monster or boss on that waypoint of the middle lane, listed in the registry.
    Monster* spawn(int kind, int waypoint = 1, int starLevel = 0);
    /// A finished tower on the site with that id, for free.
    Tower* build(int type, int siteId = kMidSite, int level = 1);

    static Base* site(int siteId);
    static int countMonsters(int kind);
};
