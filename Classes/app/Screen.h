#pragma once

// What every screen does with scenes and popups.

#include "app/ConfirmId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "engine/scene/Stage.h"

/// The usual fade between two scenes.
inline constexpr float SceneFadeSeconds = 1;

/// Null before the first scene.
engine::Scene* runningScene();
bool runningSceneIs(int sceneTag);

/// The running scene if it is a T, else null.
template <class T>
T* runningSceneAs()
{
    return dynamic_cast<T*>(runningScene());
}

/// Replaces the running scene, with the usual fade.
void fadeToScene(engine::Scene* scene);

/// Adds a popup to the running scene.
void openPopup(engine::Node* popup, int tag, int z = 0);
/// Removes the running scene's child with the tag, if there is one.
void closePopup(int tag);

/// The running scene's child with the tag if it is a T, else null.
template <class T = engine::Node>
T* findPopup(int tag)
{
    const engine::Scene* scene = runningScene();
    return scene ? scene->childByTag<T>(tag) : nullptr;
}

/// Opens the ConfirmLayer of a ConfirmId at `z`, or above the open popups where those would hide it.
void showMessage(int id, int z = 0);
/// The same for a message that takes a value.
void showMessageWithValue(int id, int value, int z = 0);

/// Shows the network-wait overlay, unless it is there already.
void showWaitOverlay();
void removeWaitOverlay();
