/*
 * Carries each battle object from the add queue into the lists, through its updates, and out by
 * way of the remove queue. An object sits in m_allObjects, which drives the updates, and usually
 * in one list for its kind, which others search. Within a frame the order is insert, update,
 * remove. The retired mark ties the lists together: it is set once and every list drops what bears
 * it.
 */
#include "battle/scene/SceneController.h"

#include "battle/monsters/Monster.h"
#include "battle/roles/NeutralBoss.h"
#include "battle/towers/Tower.h"

#include <algorithm>

namespace {

// The cast is unchecked, so m_objectKind must agree with the object's real class.
template <class T>
void file(SceneController::List<T>& list, SceneObject* object)
{
    list.emplace_back(static_cast<T*>(object));
}

template <class... Lists>
void dropRetired(Lists&... lists)
{
    (std::erase_if(lists, [](const auto& object) { return object->isRetired(); }), ...);
}

} // namespace

SceneController* SceneController::getInstance()
{
    if (!m_instance) {
        m_instance = engine::make<SceneController>();
        m_instance->m_self = m_instance;
    }
    return m_instance;
}

// m_self goes last: it may be the final link to this object, whose members are used above.
void SceneController::clearSceneController()
{
    if (m_instance == this) {
        m_instance = nullptr;
    }
    m_paused = false;
    stopUpdates();
    m_self = nullptr;
}

void SceneController::startScene()
{
    startUpdates();
}

void SceneController::addOjectToScene(SceneObject* object, int z, int tag)
{
    if (!object) {
        return;
    }
    // Clears the mark of an earlier removal; otherwise the next sweep would drop an object that
    // has come back.
    object->setRetired(false);
    object->m_isActive = true;
    object->awake();
    m_addQueue.emplace_back(object);
    if (m_objectLayer) {
        // Without a given z the depth follows the height: y 300 gives -300 and y 100 gives -100,
        // so the lower one is drawn in front.
        m_objectLayer->addChild(object, z != 0 ? z : static_cast<int>(-object->y()), tag);
    }
}

void SceneController::removeObjectFromScene(SceneObject* object, bool /*cleanUp*/)
{
    if (!object) {
        return;
    }
    object->m_isActive = false;
    object->setVisible(false);
    m_removeQueue.emplace_back(object);
}

void SceneController::update(float dt)
{
    // A pause also holds both queues until updates resume.
    if (m_paused) {
        return;
    }
    insertQueued();
    for (SceneObject* object : m_allObjects) {
        object->update(dt);
        // An update that sends a request can start a re-login, which clears the battle.
        if (m_instance != this) {
            return;
        }
    }
    removeQueued();
}

void SceneController::insertQueued()
{
    for (SceneObject* object : m_addQueue) {
        m_allObjects.emplace_back(object);
        switch (object->m_objectKind) {
        case SceneObjectKind::Projectile: file(m_projectiles, object); break;
        case SceneObjectKind::Monster: file(m_monsters, object); break;
        case SceneObjectKind::Tower: file(m_towers, object); break;
        case SceneObjectKind::Role: file(m_roles, object); break;
        case SceneObjectKind::Other: file(m_others, object); break;
        case SceneObjectKind::NeutralBoss: file(m_neutralBosses, object); break;
        default: break;
        }
    }
    m_addQueue.clear();
}

void SceneController::removeQueued()
{
    if (m_removeQueue.empty()) {
        return;
    }
    for (SceneObject* object : m_removeQueue) {
        // One that is not listed yet stays queued, to leave after its first update.
        if (std::ranges::find(m_addQueue, object, &engine::Strong<SceneObject>::get) == m_addQueue.end()) {
            object->setRetired(true);
            object->removeFromParent();
        }
    }
    // The remove queue is swept by the same mark, so entries skipped above remain in it.
    dropRetired(m_allObjects, m_monsters, m_projectiles, m_neutralBosses, m_towers, m_roles, m_others, m_removeQueue);
}
