#pragma once

#include "app/SceneObject.h"
#include "battle/scene/SceneController.h"
#include "battle/towers/TowerState.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <string>

namespace engine {
class DigitLabel;
}

class Base;
class Monster;

/// What stands on a tower site. Holds the target choice, the highlight and the defence editor's upgrade countdown.
/// A creator sets the position, the site and the level, adds the tower to the registry and calls buildTowerComplete().
class Tower : public SceneObject {
public:
    Tower();

    /// Towers take no damage.
    virtual void onDamage(int /*damage*/) {}
    /// Builds the look of a tower that the player can build.
    virtual void buildTowerComplete() {}
    virtual void upgradeTower(int /*level*/) {}
    virtual void setState(int state) = 0;
    virtual void clearRole() {}
    virtual void onSkillUpLevel(int /*index*/, int /*value*/) {}
    /// Sets the level and reads its figures from the tables.
    virtual void loadTowerData(int /*level*/) {}
    /// Shows a neutral building ruined or intact.
    virtual void setTowerDamage(bool /*ruined*/) {}
    virtual void clearTargetMonster();
    virtual void setChooseState() {}
    virtual void cancleChooseState() {}
    /// Ends a running upgrade of the defence editor.
    virtual void upgradeTowerFinsh() {}
    virtual void initUpgradeCountdown();
    virtual void updateUpgradeCountdown(int seconds);
    /// `mode` is a TowerDamage.
    virtual void setDamageState(int /*mode*/) {}

    /// The monster to attack, or null. `mode` is the TowerType whose rules apply.
    Monster* getClosestTarget(int mode) const;

    int m_towerState = TowerState::Idle;
    int m_towerType = 0;
    float m_attackTimer = 0; // also the time spent frozen
    engine::Weak<Monster> m_targetMonster;
    int m_attack = 0;
    int m_attackRange = 0;
    float m_attackInterval = 0;
    int m_towerLevel = 1;
    PartitionIndex m_partitionIndex;
    int m_baseIndex = 0;
    int m_pointId = 0;
    bool m_isAttacking = false; // waiting for the attack animation's end
    engine::Strong<engine::Armature> m_armature;
    std::array<bool, 4> m_skillFlags{}; // each class has its own meanings
    float m_frozenTime = 0;
    float m_weakenTime = 0;
    float m_weakenRatio = 0; // the share taken off each attack
    bool m_isDisabled = false;
    engine::Vec2 m_rallyPoint;
    bool m_isChosen = false;
    engine::Strong<engine::DigitLabel> m_countdownLabel;
    bool m_isUpgrading = false;
    int m_upgradeSeconds = 0;
    int m_upgradeTickMs = 0; // clock value of the last countdown step, 0 for none
    std::string m_towerKey;  // the server's id; empty until it has answered the build
    int m_chainIndex = 0;

protected:
    Base* site() const;
    /// Takes the figures that all types read alike from the table.
    void loadRangeAndInterval(int level);

    /// Whether the tower has been sold and waits for its next step. It takes no other state meanwhile.
    bool isLeaving() const;
    /// Leaves the registry and ends in `finalState`.
    void leaveBattle(int finalState);

    /// One step of the upgrade countdown; true while it keeps the tower busy.
    bool isPVPDefceneUpgread();
    /// Takes the time that `level` needs and tells the server.
    void announceUpgrade(int level);
    void endCountdown();

    void addLights(engine::Vec2 place, engine::Armature::EventHandler onFrontEvent);
    void playLights();
    void hideLights();
    void showScaffold(engine::Vec2 place);
    /// The scaffold with a builder at work beside it.
    void showBuilders(engine::Vec2 scaffoldPlace);
    void hideBuilders();
};
