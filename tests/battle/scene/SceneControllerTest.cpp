/*
 * Steps an object registry frame by frame with probes that count their updates, to fix when an
 * addition, a removal and a full clear take effect. The fixture wires the registry and its object
 * layer into an empty scene by hand. A probe's callback lets a test change the registry in the
 * middle of an update pass.
 */
#include "battle/scene/SceneController.h"

#include "app/SceneObject.h"
#include "support/EngineTest.h"

namespace {

struct Probe : SceneObject {
    void update(float /*dt*/) override
    {
        ++updates;
        // Moving the callback out first makes it fire once; left in place, it would change the
        // registry again on the next frame.
        if (auto action = std::exchange(onUpdate, nullptr)) {
            action();
        }
    }

    int updates = 0;
    std::function<void()> onUpdate;
};

class Registry : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::Scene* scene = showEmptyScene();
        m_registry = SceneController::getInstance();
        m_registry->m_objectLayer = engine::make<engine::Node>();
        m_registry->startScene();
        scene->addChild(m_registry);
        scene->addChild(m_registry->m_objectLayer);
    }

    engine::Strong<Probe> add()
    {
        auto* probe = engine::make<Probe>();
        probe->m_objectKind = SceneObjectKind::Other;
        probe->setY(200.7f);
        m_registry->addOjectToScene(probe);
        return probe;
    }

    SceneController* m_registry = nullptr;
};

TEST_F(Registry, ChangesWaitWhileItIsPaused)
{
    const auto leaving = add();
    const engine::Weak<Probe> link = leaving.get();
    runFrame();
    m_registry->m_paused = true;
    const auto coming = add();
    m_registry->removeObjectFromScene(leaving);
    m_registry->removeObjectFromScene(leaving);
    runFrame();

    // Depth is set even while paused: y 200.7 gives -200, the fraction dropped.
    EXPECT_EQ(coming->zOrder(), -200);
    EXPECT_EQ(coming->updates, 0);
    EXPECT_FALSE(leaving->isVisible());
    EXPECT_TRUE(leaving->parent());

    m_registry->m_paused = false;
    runFrame();
    EXPECT_EQ(coming->updates, 1);
    EXPECT_EQ(m_registry->m_others.size(), 1u);
    EXPECT_FALSE(leaving->parent());
    // The weak handle ends with the removal, although `leaving` still holds the probe.
    EXPECT_FALSE(link);
}

TEST_F(Registry, AnObjectAddedAndRemovedInOnePassStillLeaves)
{
    engine::Strong<Probe> brief;
    add()->onUpdate = [&] {
        brief = add();
        m_registry->removeObjectFromScene(brief);
    };
    runFrames(4);

    EXPECT_EQ(brief->updates, 1);
    EXPECT_EQ(m_registry->m_allObjects.size(), 1u);
}

TEST_F(Registry, ClearedFromInsideAnUpdateItUpdatesNothingMore)
{
    add()->onUpdate = [&] {
        m_registry->removeFromParent();
        m_registry->clearSceneController();
    };
    const auto later = add();
    runFrames(2);

    // `later` was registered after the probe that clears, so its turn in that pass must be
    // dropped.
    EXPECT_EQ(later->updates, 0);
    EXPECT_EQ(SceneController::m_instance, nullptr);
}

} // namespace
