#pragma once

#include "battle/towers/Tower.h"

#include <optional>

/// What the three lines that the player builds (arrow, soldier, shell) share: their statue, building and upgrading in
/// the defence editor, the bosses' freeze and weakening, and ruin.
class LineTower : public Tower {
public:
    void update(float dt) final;
    void setChooseState() override;
    void cancleChooseState() override;
    void upgradeTowerFinsh() override;
    void setDamageState(int mode) override;

    /// The level of the statue that strengthens that line in the running battle; none when the player has no such
    /// statue.
    static std::optional<int> statueLevel(int towerType);

protected:
    /// The work of one frame, for a tower that is neither being built nor ruined nor sold.
    virtual void step(float dt) = 0;
    /// Shows or hides what stands on the site when no scaffold does.
    virtual void showBody(bool shown);
    virtual void addSmoke(engine::Armature* smoke);
    /// The state in which work goes on after an upgrade's countdown.
    virtual int stateAfterCountdown() const { return TowerState::Idle; }
    /// The tower's own step has found it sold.
    virtual void onSold();
    /// The end of a replayed ruin.
    virtual void onEndDamage();

    /// Starts the scaffold of a tower that enters the battle unfinished. False for a finished one.
    bool startBuilding();
    /// The last step of buildTowerComplete: what is seen and heard of a new tower in each mode.
    void presentNewTower();
    /// What is seen, heard and sent when the level has changed. True when a countdown has begun.
    bool presentNewLevel();

    /// Counts the weakening down; true in the frame in which it ends.
    bool stepWeakening(float dt);
    /// Counts the freeze up; true when it is over.
    bool stepFreeze(float dt);
    int weakened(float damage) const;
    /// Releases a tower whose attack animation never ends.
    void watchAttack(float dt);

    /// Notes where the target is, for a shot that is still to leave when it has gone.
    void rememberTarget();
    /// The target's position or, once only, the remembered one.
    engine::Vec2 takeAimPoint();

    float m_lastTargetX = 0;
    float m_lastTargetY = 0;
    float m_attackWaitTime = 0;

private:
    bool isUnfinishedInAttack() const;
};
