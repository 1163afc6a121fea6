#pragma once

#include "engine/Engine.h"

/// A hub with a door to the own defence map and one to an attack. The home base leads to both directly, so nothing
/// opens it at present.
class BattleScene : public engine::Scene {
public:
    static BattleScene* scene();
    bool init();

    /// Removes the child with the tag from any node; this is how a popup leaves its parent.
    static void removePopups(engine::Node* parent, int tag);

    /// Shows the player's gold anew.
    void changeCoin();

private:
    engine::Strong<engine::TextWidget> m_coinLabel;
};
