// The registry of everything on the battle map, and the driver that updates it once a frame. Objects enter and leave
// through queues that are applied around the update, so an object may add and remove others while a list is walked.
#pragma once

#include "battle/scene/PartitionIndex.h"
#include "engine/scene/Node.h"

#include <vector>

class Monster;
class NeutralBoss;
class Role;
class SceneObject;
class Tower;

class SceneController : public engine::Node {
public:
    template <class T>
    using List = std::vector<engine::Strong<T>>;

    static SceneController* getInstance();
    /// Ends this registry; the next getInstance() makes a fresh one. Safe from inside an object's update: no further
    /// object is updated, and the lists and their objects last until the end of the frame.
    void clearSceneController();

    void startScene();
    void update(float dt) override;

    /// Wakes the object and draws it at once; it is listed and updated from the next frame. A `z` of 0 draws it in
    /// front of everything that stands higher up.
    void addOjectToScene(SceneObject* object, int z = 0, int tag = engine::kNoTag);
    /// Hides the object at once. It leaves the lists after the next update pass, and Weak links to it then read as
    /// none. Removal always cleans up, whatever `cleanUp` says.
    void removeObjectFromScene(SceneObject* object, bool cleanUp = true);

    PartitionIndex getPartitionIndex(engine::Vec2, float /*radius*/) const { return {}; }
    /// The candidates of a range query; the caller measures the distances.
    const List<Monster>& getMonsterPartition(const PartitionIndex&) const { return m_monsters; }

    static inline SceneController* m_instance = nullptr;

    List<Monster> m_monsters;
    List<SceneObject> m_projectiles;
    List<NeutralBoss> m_neutralBosses;
    List<Tower> m_towers;
    List<Role> m_roles;
    List<SceneObject> m_others;
    List<SceneObject> m_allObjects;
    /// The parent of every battle object; a child of the map.
    engine::Strong<engine::Node> m_objectLayer;
    bool m_paused = false;

private:
    void insertQueued();
    void removeQueued();

    List<SceneObject> m_addQueue;
    List<SceneObject> m_removeQueue;
    /// Keeps the instance alive until it is cleared, whether or not a battle holds it.
    engine::Strong<SceneController> m_self;
};
