#pragma once

#include "app/SceneObject.h"
#include "engine/armature/Armature.h"

/// A piece of a map's scenery. Its id decides whether it is a picture, an armature, or the flag that shows the lives.
class Shelter : public SceneObject {
public:
    static constexpr int kLifeFlagId = 5000;
    /// States of animated goods. The life flag counts its own down from 5 (whole) to 1 (fallen).
    static constexpr int kStanding = 0;
    static constexpr int kDeleting = 1;

    static Shelter* create();
    bool init();

    void awake() override;
    void update(float dt) override;
    void setShelterState(int state);
    void onFrameEvent(const std::string& event);
    void onDelete();

    int m_shelterId = 0;
    int m_shelterState = kStanding;
    int m_fileLevel = -1; // the level in its file names; -1 for the running one

private:
    std::string fileStem(const char* sort) const;
    void addGoods(const std::string& armature);
    void addLifeFlag();

    engine::Strong<engine::Armature> m_goodsArmature;
    engine::Strong<engine::Armature> m_flagArmature;
    int m_startLives = 0;
    int m_lastLives = 0;
};
