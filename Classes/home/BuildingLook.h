#pragma once

#include "engine/core/Geometry.h"

#include <vector>

/// How a kind of home building is put together. Positions are relative to the building's node.
struct BuildingLook {
    struct WoodPile {
        const char* picture = "";
        engine::Vec2 position;
    };

    static const BuildingLook& of(int kind);

    /// Only the buildings that can be upgraded keep wood for it.
    bool hasLevels() const { return !woodPiles.empty(); }

    const char* body = ""; // an armature; for the campaign gate, a picture
    std::vector<WoodPile> woodPiles;
    engine::Vec2 worker;
    float workerFacing = 1;
    engine::Vec2 hand;
    engine::Vec2 redPoint;
    float barY = 0; // the countdown stands above the bar
    float arrowY = 0;
    engine::Size touchSize;
    float touchDrop = 0; // how far the touch box reaches below the node
};

/// The word for a building in the names of widgets. The campaign gate and the arena have none.
const char* buildingWord(int kind);
