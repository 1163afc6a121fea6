/*
 * Sends taps, drags and pinches to the stage and checks who is asked, who wins and who is
 * cancelled. SetUp shows an empty scene, to which tests add listeners and buttons that write their
 * names to one shared trace. traceOfTap clears that trace before its tap, while drags and pinches
 * add to what is there. The final tests check list, page and scroll movement as well.
 */
#include "engine/scene/TouchDispatcher.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TouchTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        m_scene = showEmptyScene();
    }

    Node* listen(const std::string& name, int priority, bool swallows)
    {
        // Returning true claims the touch, while swallows decides whether handlers further down
        // are still asked. A normal end is not noted, only the start and a cancel.
        auto* node = make<Node>();
        node->setTouchHandler({.priority = priority,
                               .swallows = swallows,
                               .began =
                                   [this, name](const Touch&) {
                                       m_trace.push_back(name);
                                       return true;
                                   },
                               .cancelled = [this, name](const Touch&) { m_trace.push_back(name + " cancelled"); }});
        m_scene->addChild(node);
        return node;
    }

    /// 100 x 100, noting the end of each touch.
    Button* button(const std::string& name, Node* parent, Vec2 position = kScreenCenter)
    {
        auto* made = make<Button>();
        made->setName(name);
        made->setSize({100, 100});
        made->setPosition(position);
        made->setEventHandler([this](Widget& widget, TouchEvent event) {
            if (event != TouchEvent::Began) {
                m_trace.push_back(widget.name() + (event == TouchEvent::Ended ? "" : " cancelled"));
            }
        });
        if (parent) {
            parent->addChild(made);
        }
        return made;
    }

    std::vector<std::string> traceOfTap(Vec2 point = kScreenCenter)
    {
        m_trace.clear();
        tapAt(point);
        return m_trace;
    }

    Scene* m_scene = nullptr;
    std::vector<std::string> m_trace;
};

TEST_F(TouchTest, HandlersAreAskedByPriorityWithTheInterfaceBeforeZero)
{
    listen("never", 11, false);
    listen("ten", 10, true);
    listen("zero", 0, false);
    listen("early", -10, false);
    button("button", m_scene);

    // Lower numbers are asked first, and ten swallows the touch before 11 gets its turn. On the
    // button, the touch passes -10 and then stops, so zero is not asked.
    EXPECT_THAT(traceOfTap({5, 5}), ElementsAre("early", "zero", "ten"));
    EXPECT_THAT(traceOfTap(), ElementsAre("early", "button"));
}

TEST_F(TouchTest, TheTopmostControlThatCanBeTouchedWins)
{
    Button* top = button("top", m_scene);
    Button* child = button("child", top, {0, 0});
    button("below", m_scene)->setZOrder(-1);
    EXPECT_THAT(traceOfTap(), ElementsAre("child"));

    child->setBright(false);
    EXPECT_THAT(traceOfTap(), ElementsAre("child"));
    child->setTouchable(false);
    EXPECT_THAT(traceOfTap(), ElementsAre("top"));
    child->setTouchable(true);
    // A disabled parent takes its child out of play too, though the child is touchable again.
    top->setEnabled(false);
    EXPECT_THAT(traceOfTap(), ElementsAre("below"));
    top->setEnabled(true);
    top->setVisible(false);
    EXPECT_THAT(traceOfTap(), ElementsAre("below"));
    m_scene->addChild(make<ModalLayer>());
    EXPECT_THAT(traceOfTap(), ElementsAre());
}

TEST_F(TouchTest, HandlersMayRemoveThemselvesOrAllOthers)
{
    Button* closer = button("closer", m_scene);
    // The handler replaces itself while it runs and then still reads its capture. Forty characters
    // exceed the in-place storage of common std::string implementations, so note owns heap memory
    // that would be freed if the handler were destroyed too early.
    closer->setEventHandler([this, note = std::string(40, 'x')](Widget& widget, TouchEvent) {
        widget.setEventHandler({});
        widget.removeFromParent();
        m_trace.push_back(widget.name() + note.substr(0, 1));
    });
    EXPECT_THAT(traceOfTap(), ElementsAre("closerx"));

    listen("later", 5, false);
    m_scene->setTouchHandler({.began = [this](const Touch&) {
        stage().removeAllTouchHandlers();
        listen("added", 9, false);
        return true;
    }});
    // Clearing the handlers in mid-touch keeps "later" from being asked, and one added during a
    // touch waits for the next.
    EXPECT_THAT(traceOfTap(), ElementsAre());
    EXPECT_THAT(traceOfTap(), ElementsAre("added"));
}

TEST_F(TouchTest, ReleasingOutsideAndASceneChangeCancel)
{
    button("button", m_scene);
    listen("map", 0, false);
    drag(kScreenCenter, {5, 5});
    touch(TouchPhase::Began, {5, 5});
    showEmptyScene();
    EXPECT_THAT(m_trace, ElementsAre("button cancelled", "map", "map cancelled"));
}

TEST_F(TouchTest, FingersComeTogetherAndTheWheelPressesNothing)
{
    std::vector<float> spans;
    const auto measure = [&](std::span<const Touch> touches) {
        ASSERT_EQ(touches.size(), 2U);
        spans.push_back(touches[1].position.x - touches[0].position.x);
    };
    m_scene->setMultiTouchHandler({.began = measure, .moved = measure});
    pinch(kScreenCenter, 100, 300);

    // With a span of 200 the right finger lies 100 from the centre, on this button, yet no press
    // is expected.
    button("under a finger", m_scene, kScreenCenter + Vec2{100, 0});
    stage().touches().pinch(kScreenCenter, 200, 220);
    EXPECT_THAT(spans, ElementsAre(100, 300, 200, 220));
    EXPECT_THAT(m_trace, ElementsAre());
}

TEST_F(TouchTest, AListClipsScrollsFromItsButtonsAndClosesGaps)
{
    auto* list = make<ListView>();
    list->setSize({100, 200});
    list->setPosition({0, 200});
    m_scene->addChild(list);
    for (const char* name : {"a", "b", "c", "d"}) {
        list->addItem(button(name, nullptr));
    }
    EXPECT_THAT(traceOfTap({50, 350}), ElementsAre("a"));
    EXPECT_THAT(traceOfTap({50, 150}), ElementsAre());

    // The 450 upward exceed the scroll range of 400 - 200 = 200, so the list stops with c and d in
    // view. The button under the finger loses its touch to the scrolling.
    drag({50, 250}, {50, 700});
    EXPECT_THAT(m_trace, ElementsAre("b cancelled"));
    EXPECT_THAT(traceOfTap({50, 350}), ElementsAre("c"));

    // Without d the content is 300 high and the range 100, which puts b at the top.
    list->item(3)->removeFromParent();
    EXPECT_THAT(traceOfTap({50, 350}), ElementsAre("b"));
    list->setOffset({0, -9999});
    EXPECT_THAT(traceOfTap({50, 350}), ElementsAre("a"));
}

TEST_F(TouchTest, SwipesTurnPagesAndThePlainScrollViewLetsTheMapSeeTheTouch)
{
    auto* pages = make<PageView>();
    pages->setSize({400, 200});
    pages->addPage(make<Panel>());
    pages->addPage(make<Panel>());
    m_scene->addChild(pages);
    // The first swipe turns to page 1 at -400. The second finds no further page and must leave
    // both values alone.
    for (int swipe = 0; swipe < 2; ++swipe) {
        drag({300, 100}, {150, 100});
        runFor(1);
        EXPECT_EQ(pages->currentPage(), 1);
        EXPECT_EQ(pages->inner()->x(), -400);
    }

    auto* scroll = make<ScrollLayer>(kScreenSize, Size{2000, 720}, Direction::Horizontal);
    m_scene->addChild(scroll);
    listen("map", 1, false);
    drag({900, 500}, {600, 400});
    // Only the horizontal part counts: 600 - 900 = -300, while the 100 downward is ignored.
    EXPECT_EQ(scroll->offset(), Vec2(-300, 0));
    EXPECT_THAT(m_trace, ElementsAre("map"));
}

} // namespace
