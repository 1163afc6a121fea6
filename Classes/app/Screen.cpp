/*
 * Switches scenes, and opens, finds and closes popups as tagged children of the running scene.
 * Messages and the wait overlay go through openPopup too, so they belong to the scene that runs at
 * the time of the call. Without a running scene, opening and closing do nothing.
 */
#include "app/Screen.h"

#include "app/ConfirmLayer.h"
#include "app/LoadingNetworkConnection.h"
#include "engine/Services.h"

#include <algorithm>

namespace {

constexpr int WaitOverlayZ = 555555;

// Raises z to that of the highest Popup among the scene's direct children, not one above it: with
// popups at 4 and 5, a request for 0 becomes 5, while one for 7 stays 7.
int aboveOpenPopups(int z)
{
    if (const engine::Scene* scene = runningScene()) {
        for (const engine::Node* child : scene->children()) {
            if (dynamic_cast<const Popup*>(child)) {
                z = std::max(z, child->zOrder());
            }
        }
    }
    return z;
}

} // namespace

engine::Scene* runningScene()
{
    return engine::stage().runningScene();
}

bool runningSceneIs(int sceneTag)
{
    return runningScene() && runningScene()->tag() == sceneTag;
}

void fadeToScene(engine::Scene* scene)
{
    engine::stage().showScene(scene, SceneFadeSeconds);
}

void openPopup(engine::Node* popup, int tag, int z)
{
    if (engine::Scene* scene = runningScene()) {
        scene->addChild(popup, z, tag);
    }
}

void closePopup(int tag)
{
    if (engine::Scene* scene = runningScene()) {
        scene->removeChildByTag(tag);
    }
}

void showMessage(int id, int z)
{
    showMessageWithValue(id, 0, z);
}

void showMessageWithValue(int id, int value, int z)
{
    openPopup(ConfirmLayer::create(id, value), PopupTag::Confirm, aboveOpenPopups(z));
}

void showWaitOverlay()
{
    // Calls are not counted: several leave one overlay, and a single removeWaitOverlay ends the
    // wait for all of them.
    if (!findPopup(PopupTag::WaitOverlay)) {
        openPopup(LoadingNetworkConnection::create(), PopupTag::WaitOverlay, WaitOverlayZ);
    }
}

void removeWaitOverlay()
{
    closePopup(PopupTag::WaitOverlay);
}
