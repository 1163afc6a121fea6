#pragma once

#include "app/SceneObject.h"
#include "engine/armature/Armature.h"

/// A pile of the gold that the defence has earned. It hops now and then until it is collected.
class GoldPVP : public SceneObject {
public:
    static GoldPVP* create();
    bool init();

    /// How far a pile lies from the waypoint that it is dropped on.
    static engine::Vec2 scatter();

    bool isToucheGoldPVP(engine::Vec2 point) const;
    /// Plays the collection and then leaves.
    void onDead();
    void playArmature();
    void onFrameEvent(const std::string& event);

    bool m_pileTaken = false;

private:
    void hopWithin(int seconds);

    engine::Strong<engine::Armature> m_pileArmature;
};
