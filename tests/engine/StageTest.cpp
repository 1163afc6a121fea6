/*
 * Drives the stage one frame at a time and checks the order in which scenes, nodes and actions
 * enter, update, leave and are destroyed. Probes append to the trace that the fixture owns, and
 * takeTrace empties it, so an expectation sees only what came since the last call. Scene changes
 * and destruction wait for a frame, so expectations before and after runFrame differ. The later
 * tests check positions and transforms directly.
 */
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

/// Writes what happens to it into a trace.
class Probe : public Scene {
public:
    bool init(Trace& trace, std::string name)
    {
        m_trace = &trace;
        setName(std::move(name));
        return true;
    }
    ~Probe() override { note("destroyed"); }
    void update(float) override { note("update"); }

protected:
    void onEnter() override { note("enter"); }
    void onLeave() override { note("leave"); }

private:
    void note(const std::string& what) { m_trace->push_back(name() + " " + what); }

    // Null until init runs, and note() does not check it, so no event may reach a probe before
    // that.
    Trace* m_trace = nullptr;
};

class StageTest : public EngineTest {
protected:
    Trace takeTrace() { return std::exchange(m_trace, {}); }

    Trace m_trace;
};

TEST_F(StageTest, ObjectsLiveToTheEndOfTheFrameAndWeakLinksFollow)
{
    Scene* scene = showEmptyScene();
    auto* node = make<Probe>(m_trace, "a");
    const Weak<Probe> link = node;
    scene->addChild(node);
    runFrame();

    // A retired node reads as null through a weak link although it still exists, and clearing the
    // flag restores the link.
    node->setRetired(true);
    EXPECT_EQ(link, nullptr);
    node->setRetired(false);
    node->removeFromParent();
    EXPECT_EQ(link, node);
    EXPECT_THAT(takeTrace(), ElementsAre("a enter", "a leave"));

    runFrame();
    EXPECT_EQ(link, nullptr);
    EXPECT_THAT(takeTrace(), ElementsAre("a destroyed"));
}

TEST_F(StageTest, AFrameRunsRequestsThenUpdatesInOrderOfAskingThenActionsThenTheNotificationNode)
{
    Scene* scene = showEmptyScene();
    auto* first = make<Probe>(m_trace, "first");
    auto* second = make<Probe>(m_trace, "second");
    first->startUpdates();
    second->startUpdates();
    second->run(act::call([this] { m_trace.push_back("action"); }));
    // Added in the reverse of the order in which they asked for updates, so updating in child
    // order would fail the test.
    scene->addChild(second);
    scene->addChild(first);
    stage().setNotificationNode(make<Probe>(m_trace, "notification"));
    runOnMainThread([this] { m_trace.push_back("reply"); });
    takeTrace();

    runFrame();
    EXPECT_THAT(takeTrace(), ElementsAre("reply", "first update", "second update", "action", "notification update"));
}

TEST_F(StageTest, TheLastSceneAskedForEntersAndAFadeHoldsTouchesBack)
{
    auto* old = make<Probe>(m_trace, "old");
    old->startUpdates();
    stage().showScene(old);
    runFrame();
    takeTrace();

    int touches = 0;
    auto* next = make<Probe>(m_trace, "next");
    next->setTouchHandler({.began = [&](const Touch&) { return ++touches > 0; }});
    stage().showScene(make<Probe>(m_trace, "skipped"));
    stage().showScene(next, 1);
    EXPECT_EQ(stage().runningScene(), old);
    runFrame();
    EXPECT_EQ(stage().runningScene(), next);
    // The old scene still gets its update, as the change comes later in the frame. It is not
    // destroyed yet, because the fade holds it until its end.
    EXPECT_THAT(takeTrace(), ElementsAre("old update", "old leave", "next enter", "skipped destroyed"));

    tapAt(kScreenCenter);
    EXPECT_EQ(touches, 0);
    runFor(1);
    tapAt(kScreenCenter);
    EXPECT_EQ(touches, 1);
    EXPECT_THAT(takeTrace(), ElementsAre("old destroyed"));
}

TEST_F(StageTest, AChangeDuringAFadeEndsItAndAHeldSceneStaysIdle)
{
    auto* first = make<Probe>(m_trace, "first");
    first->startUpdates();
    stage().setBackKeyHandler(first, [] {});
    stage().showScene(first);
    runFrame();
    stage().showScene(make<Probe>(m_trace, "second"), 1);
    runFrame(0.25f);
    ASSERT_TRUE(stage().isFading());

    int touches = 0;
    auto* third = make<Probe>(m_trace, "third");
    third->setTouchHandler({.began = [&](const Touch&) { return ++touches > 0; }});
    stage().showScene(third);
    takeTrace();
    runFrame();
    EXPECT_FALSE(stage().isFading());
    EXPECT_EQ(stage().runningScene(), third);
    // The first scene is not destroyed along with the fade, because the back key handler still
    // holds it.
    EXPECT_THAT(takeTrace(), ElementsAre("second leave", "third enter", "second destroyed"));
    tapAt(kScreenCenter);
    EXPECT_EQ(touches, 1);

    // The back key's owner outlives its scene, but takes no more part in the frames.
    runFrames(3);
    EXPECT_THAT(takeTrace(), ElementsAre());
    stage().setBackKeyHandler(nullptr, {});
    runFrame();
    EXPECT_THAT(takeTrace(), ElementsAre("first destroyed"));
}

TEST_F(StageTest, ActionsCarryTimeOverAndEndExactly)
{
    Scene* scene = showEmptyScene();
    auto* node = make<Node>();
    scene->addChild(node);
    int laps = 0;
    node->run(act::sequence(act::moveTo(1, {100, 0}), act::spawn(act::moveBy(1, {0, 50}), act::fadeOut(2))));
    node->run(act::forever(act::sequence(act::delay(0.4f), act::call([&] { ++laps; }))));
    node->setVisible(false);

    // Of the 1.5 seconds moveTo uses 1, and the 0.5 left over goes to the spawn in the same frame:
    // half of 50 gives y = 25. The loop fits 3 whole laps of 0.4, which take 1.2. Being invisible
    // does not pause the actions.
    runFrame(1.5f);
    EXPECT_EQ(node->position(), Vec2(100, 25));
    EXPECT_EQ(laps, 3);
    runFrame(10);
    EXPECT_EQ(node->position(), Vec2(100, 50));
    EXPECT_EQ(node->opacity(), 0);

    node->stopAllActions();
    node->run(act::bezierBy(1, {0, 80}, {40, 80}, {40, 0}));
    runFrame(0.5f);
    // Halfway, each control point weighs 3/8 and the end 1/8: x = 40 * 3/8 + 40 / 8 = 20 and y = 2
    // * 80 * 3/8 = 60, added to the start at (100, 50).
    EXPECT_EQ(node->position(), Vec2(120, 110));
}

TEST_F(StageTest, RemovalStopsTheActionsOfASubtreeButDetachingOnlyHoldsThem)
{
    Scene* scene = showEmptyScene();
    const Strong<Node> parent = make<Node>();
    auto* child = make<Node>();
    parent->addChild(child);
    scene->addChild(parent);
    // The first call detaches the parent in mid-sequence, so the next step waits until the parent
    // is added again. Then removeFromParent stops the sequence for good, and the second round adds
    // nothing.
    child->run(act::sequence(act::call([&] { parent->detach(); }), act::call([&] { m_trace.push_back("resumed"); }),
                             act::call([&] { parent->removeFromParent(); }),
                             act::call([&] { m_trace.push_back("never"); })));
    runFrames(2);
    EXPECT_THAT(m_trace, ElementsAre());
    for (int round = 0; round < 2; ++round) {
        scene->addChild(parent);
        runFrames(2);
    }
    EXPECT_THAT(m_trace, ElementsAre("resumed"));
}

TEST_F(StageTest, ChildrenArePlacedFromANodesCornerAndAWidgetsAnchor)
{
    auto* node = make<Node>();
    auto* image = make<ImageView>();
    for (Node* one : {node, static_cast<Node*>(image)}) {
        one->setContentSize({40, 20});
        one->setAnchor({0.5f, 0.5f});
        one->setPosition({100, 100});
        one->setScale(-2, 1);
    }
    // The corner lies (-20, -10) from the anchor, which the scale turns into (40, -10). The
    // widget's origin is its anchor, so it maps to the position itself.
    EXPECT_EQ(node->toWorld({0, 0}), Vec2(140, 90));
    EXPECT_EQ(image->toWorld({0, 0}), Vec2(100, 100));
    EXPECT_EQ(node->boundingBox(), image->boundingBox());

    image->setScale(1);
    image->setRotation(90);
    // Rotation is clockwise: after 90 degrees the x axis points down, so 10 along it lowers y from
    // 100 to 90.
    EXPECT_NEAR(image->toWorld({10, 0}).y, 90, 1e-3);
    image->setScale(0);
    EXPECT_FALSE(image->containsWorldPoint({100, 100}));

    node->addChild(image);
    EXPECT_EQ(node->childByTag(0), nullptr);
    EXPECT_EQ(node->childByTag(kNoTag), nullptr);
}

} // namespace
