/*
 * Drives a real engine from a test: SetUp points log, clock and random numbers at the fixture and
 * then builds the runtime. Time moves only through m_elapsedMs, which runFrame advances before
 * each frame, and the waiting and input methods are built on runFrame. Lookups walk the running
 * scene in draw order, and a tap first checks that the touch would reach the control it is meant
 * for.
 */
#include "support/EngineTest.h"

#include "engine/Runtime.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/sdl/SdlFonts.h"
#include "engine/sdl/SdlRenderer.h"

#include <filesystem>

using namespace engine;

namespace {

class NoNetwork : public HttpClient {
public:
    void post(HttpRequest, Completion completion) override
    {
        runOnMainThread([completion = std::move(completion)] { completion({.error = "no network in this test"}); });
    }
};

// Visits a parent before its children, and siblings by rising zOrder. The stable sort keeps
// siblings of equal zOrder in their child order, and it works on a copy, so the node's own list
// stays as it is.
void visitInDrawOrder(Node& node, const std::function<void(Node&)>& visit)
{
    visit(node);
    std::vector<Node*> children(node.children().begin(), node.children().end());
    std::ranges::stable_sort(children, {}, &Node::zOrder);
    for (Node* child : children) {
        visitInDrawOrder(*child, visit);
    }
}

} // namespace

EngineTest::EngineTest() = default;

EngineTest::~EngineTest()
{
    // The log sink and the clock source capture this object. The runtime goes before them, and
    // they go before the members that they use.
    m_runtime.reset();
    setLogSink({});
    setClockSource({});
}

void EngineTest::SetUp()
{
    static int enginesStarted = 0;
    ASSERT_EQ(++enginesStarted, 1) << "each of these tests needs a process of its own: run them through ctest";

    setLogSink([this, echo = std::getenv("VALE_LOG") != nullptr](std::string_view line) {
        m_log.emplace_back(line);
        if (echo) {
            std::cerr << line << '\n';
        }
    });
    // The sum wraps as an unsigned number and is then read as signed, so a test can carry the
    // clock past its largest value: 2147483647 is followed by -2147483648.
    setClockSource(
        [this] { return static_cast<std::int32_t>(m_clockStart + static_cast<std::uint32_t>(elapsedMs())); });
    seedRandom(1);
    std::filesystem::create_directories(writableDir());
    m_fonts = std::make_unique<SdlFonts>();
    // httpClient and writableDir are virtual. They are asked here and not in the constructor,
    // where a derived fixture's versions would not be reached yet.
    m_runtime = std::make_unique<Runtime>(Platform{VALE_CONTENT_DIR, writableDir(), httpClient(), m_secrets, *m_fonts});
}

void EngineTest::TearDown()
{
    for (const std::string& problem : takeContentProblems()) {
        ADD_FAILURE() << problem;
    }
    m_runtime.reset();
}

HttpClient& EngineTest::httpClient()
{
    static NoNetwork none;
    return none;
}

void EngineTest::runFrame(float dt)
{
    skipClock(dt);
    m_runtime->frame(dt);
}

void EngineTest::runFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        runFrame();
    }
}

void EngineTest::runFor(float seconds)
{
    // Rounds to whole frames: 0.5 s gives 30, and less than half a frame gives none.
    runFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineTest::runUntil(const std::function<bool()>& done, float limitSeconds)
{
    // Asks before each frame, so a condition that already holds costs no time. The limit counts
    // frames, not the clock: 60 s are 3600 frames, and skipClock uses up none of them.
    for (long framesLeft = std::lround(limitSeconds / kFrameSeconds); !done(); --framesLeft) {
        if (framesLeft == 0) {
            ADD_FAILURE() << "what the test waits for did not happen in " << limitSeconds << " s";
            return false;
        }
        runFrame();
    }
    return true;
}

void EngineTest::finishSceneChange()
{
    runUntil([] { return !stage().pendingScene() && !stage().isFading(); });
}

void EngineTest::setClock(std::int32_t value)
{
    // Picks the start that gives `value` once the elapsed time is added. With 2000 ms elapsed, a
    // value of 5000 stores 3000.
    m_clockStart = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(elapsedMs());
}

Node* EngineTest::findNode(std::string_view name) const
{
    Node* found = nullptr;
    visitScene([&](Node& node) {
        // A later match replaces an earlier one only if it is shown. Of a hidden, a shown and
        // another hidden node of one name, in draw order, the shown one is returned.
        if (node.name() == name && (!found || node.isShown())) {
            found = &node;
        }
    });
    return found;
}

bool EngineTest::isShown(std::string_view name) const
{
    const Node* node = findNode(name);
    return node && node->isShown();
}

void EngineTest::saveScreen(const std::string& name)
{
    const std::string folder = VALE_BUILD_DIR "/screens/";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(saveScreenshot(folder + name + ".png", [this](Canvas& canvas) { m_runtime->draw(canvas); }));
}

void EngineTest::tap(std::string_view name)
{
    // Before the lookup, or the name could be found in the scene that is about to go.
    finishSceneChange();
    tap(&widget<Node>(name));
}

void EngineTest::tap(Node* control)
{
    ASSERT_NE(control, nullptr);
    finishSceneChange();
    const Vec2 point = centerOf(*control);
    ASSERT_TRUE(Rect({}, kScreenSize).contains(point)) << "\"" << control->name() << "\" is off the screen";
    const Node* reached = stage().touches().controlAt(point);
    ASSERT_EQ(reached, control) << "a tap on \"" << control->name() << "\" reaches "
                                << (reached ? "\"" + reached->name() + "\"" : "no control");
    tapAt(point);
}

void EngineTest::tapAt(Vec2 point)
{
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void EngineTest::touch(TouchPhase phase, Vec2 point, int finger)
{
    stage().touches().dispatch(phase, {finger, point});
    runFrame();
}

void EngineTest::drag(Vec2 from, Vec2 to)
{
    constexpr int kSteps = 20;
    constexpr int kFramesHeldStill = 15; // so that nothing glides on
    touch(TouchPhase::Began, from);
    for (int step = 1; step <= kSteps; ++step) {
        // Each step has a frame of its own. From x = 0 to x = 200 the finger moves by 10 a frame.
        touch(TouchPhase::Moved, lerp(from, to, static_cast<float>(step) / kSteps));
    }
    runFrames(kFramesHeldStill);
    touch(TouchPhase::Ended, to);
}

void EngineTest::pinch(Vec2 center, float fromSpan, float toSpan)
{
    const auto both = [&](TouchPhase phase, float span) {
        // The fingers lie level, half the span to each side: a span of 100 around x = 400 puts
        // them at 350 and 450.
        const Finger fingers[] = {{0, center - Vec2{span / 2, 0}}, {1, center + Vec2{span / 2, 0}}};
        stage().touches().dispatch(phase, fingers);
        runFrame();
    };
    both(TouchPhase::Began, fromSpan);
    both(TouchPhase::Moved, toSpan);
    both(TouchPhase::Ended, toSpan);
}

void EngineTest::pressBack()
{
    stage().pressBackKey();
    runFrame();
}

void EngineTest::type(std::string_view field, std::string_view text)
{
    tap(field);
    ASSERT_NE(TextField::focused(), nullptr);
    TextField::focused()->type(text);
    runFrame();
}

void EngineTest::addContent(const std::string& name, std::string_view bytes)
{
    m_folder.write("content/" + name, bytes);
    files().addSearchPath(m_folder.path() + "/content");
}

Scene* EngineTest::showEmptyScene()
{
    auto* scene = make<Scene>();
    stage().showScene(scene);
    runFrame();
    return scene;
}

void EngineTest::visitScene(const std::function<void(Node&)>& visit) const
{
    if (Scene* scene = stage().runningScene()) {
        visitInDrawOrder(*scene, visit);
    }
}
