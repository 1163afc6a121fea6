#pragma once

#include "app/SceneObject.h"
#include "engine/armature/Armature.h"

/// The brief marker that confirms or refuses a rally point.
class SelectEngineerPoint : public SceneObject {
public:
    static SelectEngineerPoint* create();
    bool init();

    void awake() override;
    void onFrameEvent(const std::string& event);

    bool m_pointValid = false;

private:
    engine::Strong<engine::Armature> m_gatherArmature;
};
