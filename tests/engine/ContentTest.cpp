/*
 * Feeds small sheets, armatures, layouts and maps, written here as strings, through the engine's
 * loaders and checks what comes out. The fixture registers a sheet and a figure and puts the
 * figure into an empty scene; tests then run frames of chosen length and look at the events it
 * fires or at the quads a recording renderer receives. Content problems pile up in the engine
 * until takeContentProblems() is called, so the tests of faulty input check both their number and
 * their wording.
 */
#include "engine/Runtime.h"
#include "engine/scene/Canvas.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A frame's w and h are its area on the page, while width and height are its size in the scene,
// here half as much. So a box is 20 wide when drawn, and the digits strip is 100 wide, enough for
// ten cells of 10.
constexpr const char* kSheet = R"(<sheet><page file="a.png" width="256" height="256">
    <frame name="box" x="0" y="0" w="40" h="40" width="20" height="20"/>
    <frame name="digits" x="0" y="64" w="200" h="20" width="100" height="10"/></page></sheet>)";

// The track moves the bone from x 0 at the start to x 100 after one second, so the drawn position
// tells the time reached. The events of "strike" sit at the start, in the middle and at the very
// end, to cover both borders; "walk" loops and has no track.
constexpr const char* kFigure = R"({"armatures":[{"name":"figure","bounds":[-10,0,20,40],
    "bones":[{"pictures":[{"picture":"box","pivot":[0,0]}],"rest":[0,0,0,1,1,1,0]}],
    "animations":[
      {"name":"strike","duration":1,"events":[{"time":0,"name":"raise"},{"time":0.5,"name":"hit"},{"time":1,"name":"end"}],
       "tracks":[{"bone":0,"keys":[[0,0,0,0,1,1,1,0],[1,100,0,0,1,1,1,0]]}]},
      {"name":"walk","duration":1,"loop":true,"events":[{"time":0.25,"name":"step"}]}]}]})";

/// Keeps the left edge of each quad, and counts the calls.
struct RecordingRenderer : Renderer {
    void beginFrame(int) override {}
    void setClip(const std::optional<Rect>&) override {}
    void drawQuads(const Texture*, std::span<const Vertex> vertices) override
    {
        ++calls;
        // Each quad has four vertices, and the first of them lies on the left edge.
        for (std::size_t at = 0; at < vertices.size(); at += 4) {
            lefts.push_back(vertices[at].position.x);
        }
    }

    std::vector<float> lefts;
    int calls = 0;
};

class EngineContent : public EngineTest {
protected:
    // The content must be added before it is loaded by name, and the armature registered before
    // one can be made from it.
    void SetUp() override
    {
        EngineTest::SetUp();
        addContent("test.plist", kSheet);
        addContent("figure.json", kFigure);
        loadSheet("test.plist");
        registerArmatures("figure.json");
        m_scene = showEmptyScene();
        m_figure = make<Armature>("figure");
        m_figure->setEventHandler([this](const std::string& event) { m_events.push_back(event); });
        m_scene->addChild(m_figure);
    }

    // Draws the current state into a new recorder, so the results of earlier draws don't mix in.
    // Drawing doesn't advance the animation.
    RecordingRenderer drawn()
    {
        RecordingRenderer renderer;
        Canvas canvas(renderer);
        runtime().draw(canvas);
        return renderer;
    }

    Scene* m_scene = nullptr;
    Armature* m_figure = nullptr;
    std::vector<std::string> m_events;
};

// Playing alone fires nothing; even the event at time 0 waits for the next frame. The first frame
// of 5 seconds then passes all three events, and the second adds none, as the animation has ended.
// It stays the current one and holds its last pose, at x 100.
TEST_F(EngineContent, ALongFrameFiresEveryCrossedEventOnce)
{
    m_figure->play("strike");
    EXPECT_THAT(m_events, ElementsAre());
    runFrame(5);
    runFrame(5);
    EXPECT_THAT(m_events, ElementsAre("raise", "hit", "end"));
    EXPECT_EQ(m_figure->currentAnimation(), "strike");
    EXPECT_THAT(drawn().lefts, ElementsAre(100));

    m_events.clear();
    m_figure->setVisible(false);
    m_figure->play("walk");
    // In 2.5 seconds the loop passes its event at 0.25, 1.25 and 2.25. Being hidden doesn't stop
    // the events.
    runFrame(2.5f);
    EXPECT_THAT(m_events, ElementsAre("step", "step", "step"));
}

TEST_F(EngineContent, PlayingOrLeavingFromAHandlerDropsTheRemainingEvents)
{
    m_figure->setEventHandler([this](const std::string& event) {
        m_events.push_back(event);
        if (event == "hit") {
            // The first "hit" is the second event recorded and restarts the animation; the next is
            // the fourth and removes the figure. Either way "end" must not follow. The restart
            // also doesn't use up the rest of the long frame, or a second "raise" would come at
            // once.
            m_events.size() == 2 ? m_figure->play("strike") : m_figure->removeFromParent();
        }
    });
    m_figure->play("strike");
    runFrame(5);
    EXPECT_THAT(m_events, ElementsAre("raise", "hit"));
    runFrame(5);
    EXPECT_THAT(m_events, ElementsAre("raise", "hit", "raise", "hit"));
}

TEST_F(EngineContent, DrawingGoesByZThenInsertionInOneBatch)
{
    m_figure->play("strike");
    runFrame(0.25f);
    const auto add = [&](float x, int z) {
        auto* sprite = make<Sprite>("box");
        // A box is 20 wide and placed by its centre, so adding 10 puts its left edge at x.
        sprite->setPosition({x + 10, 100});
        m_figure->addChild(sprite, z);
        return sprite;
    };
    add(1, 1);
    Sprite* moved = add(2, 5);
    add(3, 1);
    add(4, -1);
    add(5000, 0);
    // After a quarter of a second the figure's own box is at 25, between the children below and
    // above z 0. The child at 5000 is off the screen and is not drawn.
    EXPECT_THAT(drawn().lefts, ElementsAre(4, 25, 1, 3, 2));
    moved->setZOrder(1);
    // Among equal z the order of insertion decides, not that of the change, so the moved sprite
    // goes between 1 and 3. All boxes come from one page, which lets them share one draw call.
    EXPECT_THAT(drawn().lefts, ElementsAre(4, 25, 1, 2, 3));
    EXPECT_EQ(drawn().calls, 1);
}

TEST_F(EngineContent, LayoutsBuildWorkingWidgets)
{
    addContent("form.json", R"({"type":"panel","children":[
        {"type":"panel","visible":false,"children":[{"type":"digits","name":"count","picture":"digits","cell":[10,10]}]},
        {"type":"label","name":"note","width":120,"fontSize":20,"text":"several words that cannot share one line"},
        {"type":"bar","name":"bar","picture":"box","percent":250},
        {"type":"field","name":"field","x":300,"y":300,"width":200,"height":40,"maxLength":3}]})");
    Widget* root = loadLayout("form.json");
    m_scene->addChild(root);

    // The label is found although its panel is hidden. Its text is kept in full, but only the two
    // digits take up room, 10 each.
    auto* count = root->find<DigitLabel>("count");
    count->setText("1-2x");
    EXPECT_EQ(count->text(), "1-2x");
    EXPECT_EQ(count->contentSize().width, 20);
    EXPECT_GT(root->find("note")->contentSize().height, 40);
    EXPECT_EQ(root->find<LoadingBar>("bar")->percent(), 100);
    // The limit of 3 counts characters, not bytes, so "a分钟" is kept and "bc" is dropped. Erasing
    // then removes one whole character, which is three bytes here.
    type("field", "a分钟bc");
    TextField::focused()->eraseLast();
    EXPECT_EQ(textOf("field"), "a分");

    // A name that is not in the layout still gives a widget that can be used, and asking for it
    // twice reports the problem only once.
    root->find<Label>("absent")->setText("harmless");
    root->find<Label>("absent");
    EXPECT_THAT(takeContentProblems(), ElementsAre(HasSubstr("absent")));
}

TEST_F(EngineContent, MapObjectsAreReportedWithYUp)
{
    addContent("map.tmx", R"(<map width="10" height="10" tilewidth="10" tileheight="10"><objectgroup name="ways">
        <object id="7" x="5" y="30"><properties><property name="id" value="0"/></properties>
        <polyline points="0,0 10,-2.5"/></object></objectgroup></map>)");
    const auto map = MapData::load("map.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->objectGroup("other"), nullptr);
    const MapObject& way = map->objectGroup("ways")->at(0);
    // The map is 10 tiles of 10 high, so a y of 30 from the top becomes 100 - 30 = 70 from the
    // bottom. The points of the polyline stay as the file has them.
    EXPECT_EQ(way.position(), Vec2(5, 70));
    // The property is read, not the object's own id of 7, and its value of 0 is not taken for a
    // missing one. The fallback is for absent properties only.
    EXPECT_EQ(way.intValue("id", -1), 0);
    EXPECT_EQ(way.intValue("tower", -1), -1);
    EXPECT_THAT(way.polylinePoints, ElementsAre(Vec2(0, 0), Vec2(10, -2.5)));
}

TEST_F(EngineContent, MalformedFilesAreReportedWithTheirPlace)
{
    struct Case {
        // Returns void so that loaders with different results fit into one table.
        std::function<void(std::string_view)> load;
        const char* bytes;
        const char* place;
    };
    const Case cases[] = {
        {loadLayout, "{\n\"type\":", "line 2"},
        {loadLayout, R"({"type":"panel","children":[{"type":"image","x":"far"}]})", "children[0].x"},
        {registerArmatures, R"({"armatures":[{"name":"x","bounds":[0,0,1,1],"bones":[{"parent":0}]}]})", "bones[0]"},
        {loadSheet, "<sheet>\n\n<page</sheet>", "line 3"},
        {loadSheet, "<atlas><page/></atlas>", "root"},
        {MapData::load, R"(<map width="1" height="1" tilewidth="1" tileheight="1"><layer name="ground" width="2"
             height="2"><data>1</data></layer></map>)",
         "ground"},
    };
    int number = 0;
    for (const auto& [load, bytes, place] : cases) {
        // Each case has a file name of its own, so that the message can be checked to name the
        // right file. Taking the problems after each load also shows that one fault gives exactly
        // one report.
        const std::string file = format("broken%d", ++number);
        addContent(file, bytes);
        load(file);
        EXPECT_THAT(takeContentProblems(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(place))));
    }
}

} // namespace
