// The real game, logged in and able to stage the battles that are measured. A process has only one.
#pragma once

#include "support/StagedBattle.h"

class BattleRig : public StagedBattle {
public:
    BattleRig();

    /// Plays the level with the most monsters from its start to its result, with a full-grown tower on every site.
    /// Returns the seconds that this takes in the game.
    double playHeaviestLevel();
    /// Enters a battle in which 20 towers shoot at `count` monsters that neither die nor get away.
    void stageSiege(int count);
    void draw(engine::Canvas& canvas);

private:
    void TestBody() override {}
    void enter(int level);
    static void addTowers(int count);
};
