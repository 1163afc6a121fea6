#pragma once

#include "engine/scene/Layer.h"

/// The way into every battle. It reads the tables and registers the armatures for Global's level and game mode, then
/// opens the battle, or first the comic that belongs before the level.
class LoadingScene : public engine::Scene {
public:
    static LoadingScene* scene() { return engine::make<LoadingScene>(); }
    bool init();

private:
    void startLoading();
    void finishStep();
    void leaveScene();

    int m_stepsDone = 0;
};
