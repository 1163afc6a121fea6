// The campaign map, from which the player picks a level. The level panel and a sweep's result are its children.
#pragma once

#include "engine/Engine.h"

class WorldMapLayer;

class WorldMapScene : public engine::Scene {
public:
    /// With `popInfo` it opens at `level` with that level's panel; without, at the next level to play.
    static WorldMapScene* createScene(bool popInfo, int level);
    bool init(bool popInfo, int level);

    /// Opens the panel of a level, if there is such a level.
    void popLevelInfo(int level);
    /// Shows the value; the label does not follow the refill by itself.
    void changeTili(int stamina);
    /// These two change the account and roll the counter.
    void changeCoin(int delta);
    void changeDiamonds(int current, int delta);
    /// Shows the result of a sweep and credits its gold.
    void onEndGame(int gold, int stars, int itemId, int heroExp, int secondHeroExp);

    engine::Strong<WorldMapLayer> m_mapLayer;
};
