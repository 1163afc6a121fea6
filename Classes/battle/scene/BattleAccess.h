#pragma once

// How a battle object reaches the battle that it is in.

#include "app/GameMode.h"
#include "battle/scene/GameMainScene.h"
#include "battle/scene/SceneController.h"

inline GameMainScene& battle()
{
    return *GameMainScene::m_instance;
}

inline SceneController& registry()
{
    return *SceneController::getInstance();
}

/// `mode` is a BattleMode.
inline bool battleModeIs(int mode)
{
    return battle().m_mode == mode;
}
