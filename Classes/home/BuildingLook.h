#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Armature;
}

/// How a kind of home building is put together. Positions are relative to the building's node.
struct BuildingLook {
    struct WoodPile {
        const char* picture = "";
        engine::Vec2 position;
    };

    static const BuildingLook& of(int kind);

    /// Only the buildings that can be upgraded keep wood for it.
    bool hasLevels() const { return !woodPiles.empty(); }
    /// The body's animation that shows the building at a level. Those without levels have only the first.
    std::string animationAt(int level) const;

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

/// The building as the home scene draws it at that level, standing on its origin; a level below 1 shows the first.
/// The popups that picture a building use this, so that it looks there as it does at home. Not for the campaign gate.
engine::Armature* makeBuildingFigure(int kind, int level);

/// The word for a building in the names of widgets. The campaign gate and the arena have none.
const char* buildingWord(int kind);
