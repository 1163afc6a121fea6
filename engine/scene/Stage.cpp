/*
 * Drives the scene through a frame: advance() runs updates, actions and the scene change, draw()
 * paints the scene and the fade, and finishFrame() tidies up. Nodes that want time stand in two
 * lists of strong references, which keep them alive while their own callbacks run. Entries leave
 * those lists only in finishFrame(), so the loops can walk them by index. Scene changes are
 * likewise only noted when asked for and carried out after both loops.
 */
#include "engine/scene/Stage.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

namespace engine {

Stage::Stage() : m_touches(std::make_unique<TouchDispatcher>(*this)) {}

Stage::~Stage() = default;

void Stage::showScene(Scene* scene, float fadeSeconds)
{
    if (scene) {
        m_pendingScene = scene;
        m_pendingFade = fadeSeconds;
    }
}

void Stage::setBackKeyHandler(Object* owner, std::function<void()> handler)
{
    m_backKeyOwner = owner;
    m_onBackKey = std::move(handler);
}

void Stage::removeAllTouchHandlers()
{
    m_touches->removeAllHandlers();
}

void Stage::pressBackKey()
{
    // A copy, since the handler may replace itself.
    if (const auto handler = m_onBackKey; handler && !m_suspended) {
        handler();
    }
}

void Stage::advance(float dt)
{
    runUpdates(dt);
    runActions(dt);
    m_fadeLeft = std::max(0.0f, m_fadeLeft - dt);
    // The old scene is drawn for the first half of the fade: of 1 second, until 0.5 is left.
    if (m_fadeLeft <= m_fadeLength / 2) {
        m_outgoingScene = nullptr;
    }
    if (m_pendingScene) {
        changeScene();
    }
}

void Stage::draw(Canvas& canvas)
{
    if (Scene* scene = m_outgoingScene ? m_outgoingScene : m_scene) {
        scene->render(canvas, {}, kWhite);
    }
    if (isFading()) {
        // Rises from 0 to 1 at the halfway point and falls again: with 0.25 of 1 second left it is
        // 0.5. The length cannot be 0 here, since a fade is under way.
        const float darkness = 1 - std::abs(1 - 2 * m_fadeLeft / m_fadeLength);
        canvas.fill({{}, kScreenSize}, {}, {0, 0, 0, static_cast<std::uint8_t>(255 * darkness)});
    }
}

void Stage::finishFrame(float dt)
{
    if (m_notificationNode) {
        m_notificationNode->update(dt);
    }
    std::erase_if(m_updated, [](Node* node) {
        node->m_listedForUpdate = node->m_running && node->wantsUpdates();
        return !node->m_listedForUpdate;
    });
    std::erase_if(m_busy, [](Node* node) {
        // Stopped actions are only marked until now, and a node whose last one goes here can leave
        // the list at once.
        std::erase_if(node->m_actions, [](const auto& running) { return running->stopped; });
        node->m_listedAsBusy = node->m_running && node->isBusy();
        return !node->m_listedAsBusy;
    });
    Object::destroyUnheld();
}

void Stage::clear()
{
    if (m_scene) {
        m_scene->leave();
        m_scene->cleanUp();
    }
    m_scene = m_pendingScene = m_outgoingScene = nullptr;
    m_notificationNode = nullptr;
    setBackKeyHandler(nullptr, {});
    // Run after the references are dropped, so that nodes which have left the scene also leave the
    // lists before the destruction step.
    finishFrame(0);
}

void Stage::listForUpdate(Node& node)
{
    if (!std::exchange(node.m_listedForUpdate, true)) {
        m_updated.emplace_back(&node);
    }
    // Set even for a node that is already listed, because the order depends on its ticket and not
    // on its place in the list.
    m_updateOrderStale = true;
}

void Stage::listAsBusy(Node& node)
{
    if (!std::exchange(node.m_listedAsBusy, true)) {
        m_busy.emplace_back(&node);
    }
}

void Stage::runUpdates(float dt)
{
    if (std::exchange(m_updateOrderStale, false)) {
        std::ranges::sort(m_updated, {}, [](const Strong<Node>& node) { return node->m_updateTicket; });
    }
    // By index and only up to the present count: a node that asks now is first updated in the next frame.
    for (std::size_t index = 0, count = m_updated.size(); index < count; ++index) {
        Node* node = m_updated[index];
        // Asked again for each node, since an update earlier in this loop may have stopped it or
        // taken it out of the scene.
        if (node->m_running && node->wantsUpdates()) {
            node->update(dt);
        }
    }
}

void Stage::runActions(float dt)
{
    for (std::size_t index = 0, count = m_busy.size(); index < count; ++index) {
        Node* node = m_busy[index];
        node->stepActions(dt);
        // Checked after the actions, which may themselves have removed the node or ended its
        // animation.
        if (node->m_running && node->m_animating) {
            node->animate(dt);
        }
    }
}

void Stage::changeScene()
{
    m_touches->cancelAll();
    // Emptied before any scene callback runs, so a showScene() call made while leaving or entering
    // is kept for the next change. The local reference holds the scene meanwhile.
    const Strong<Scene> incoming = std::exchange(m_pendingScene, nullptr);
    // The first scene has nothing to fade from and appears at once.
    m_fadeLength = m_fadeLeft = m_scene ? std::max(0.0f, m_pendingFade) : 0;
    if (m_scene) {
        m_scene->leave();
        m_scene->cleanUp();
    }
    // The old scene has already left and been cleaned up. It is kept only to be drawn.
    m_outgoingScene = isFading() ? m_scene : nullptr;
    m_scene = incoming;
    ++m_sceneNumber;
    m_scene->enter();
}

} // namespace engine
