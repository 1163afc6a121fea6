#pragma once

#include "app/SceneObject.h"
#include "engine/armature/Armature.h"

/// The flag on the point at which an attack's monsters are deployed.
class AddMonsterFlag : public SceneObject {
public:
    static AddMonsterFlag* create();
    bool init();

    void playLayFlag();
    void onFrameEvent(const std::string& event);

    int m_flagPointId = 0;
    bool m_onStartPoint = false;

private:
    engine::Strong<engine::Armature> m_gatherArmature;
};
