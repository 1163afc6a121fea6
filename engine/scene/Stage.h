// Holds the running scene and takes it through the frames; reached by stage().
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class TouchDispatcher;

class Stage {
public:
    Stage();
    ~Stage();

    /// Replaces the running scene at the end of the frame, through black when `fadeSeconds` is above 0.
    /// Of several calls in one frame the last holds.
    void showScene(Scene* scene, float fadeSeconds = 0);
    /// Null before the first scene. During a fade it is the incoming one.
    Scene* runningScene() const { return m_scene; }
    /// The scene that will take over at the end of this frame, or null.
    Scene* pendingScene() const { return m_pendingScene; }
    bool isFading() const { return m_fadeLeft > 0; }

    /// A node outside all scenes whose update() is called at the end of every frame.
    void setNotificationNode(Node* node) { m_notificationNode = node; }
    /// The one handler of the back key, for whichever scene runs. `owner` is kept alive until the next is set.
    void setBackKeyHandler(Object* owner, std::function<void()> handler);
    /// Removes the touch handlers of every running node. Widgets, menu items and modal layers go on working.
    void removeAllTouchHandlers();

    /// While the stage is suspended, frames do nothing.
    void setSuspended(bool suspended) { m_suspended = suspended; }
    bool isSuspended() const { return m_suspended; }
    /// Asks the host to leave its main loop after this frame.
    void quit() { m_quitting = true; }
    bool isQuitting() const { return m_quitting; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double frameInterval() const { return m_frameInterval; }

    // For the host and the Runtime.

    TouchDispatcher& touches() { return *m_touches; }
    void pressBackKey();
    /// Updates, then actions and armatures, then a pending scene change.
    void advance(float dt);
    void draw(Canvas& canvas);
    /// The notification node, then destruction.
    void finishFrame(float dt);
    /// Counts the scene changes.
    int sceneNumber() const { return m_sceneNumber; }
    /// Lets go of every scene and handler.
    void clear();

private:
    friend class Node;

    void listForUpdate(Node& node);
    void listAsBusy(Node& node);
    void runUpdates(float dt);
    void runActions(float dt);
    void changeScene();

    std::unique_ptr<TouchDispatcher> m_touches;
    Strong<Scene> m_scene;
    Strong<Scene> m_pendingScene;
    Strong<Scene> m_outgoingScene;
    Strong<Node> m_notificationNode;
    Strong<Object> m_backKeyOwner;
    std::function<void()> m_onBackKey;
    std::vector<Strong<Node>> m_updated;
    std::vector<Strong<Node>> m_busy;
    double m_frameInterval = 1.0 / 60;
    float m_pendingFade = 0;
    float m_fadeLength = 0;
    float m_fadeLeft = 0;
    int m_sceneNumber = 0;
    bool m_updateOrderStale = false;
    bool m_suspended = false;
    bool m_quitting = false;
};

} // namespace engine
