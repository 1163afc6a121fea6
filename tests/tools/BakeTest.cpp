/*
 * Bakes small content trees in a temporary folder and checks the files, pixels and reports that
 * come out. Each fixture test writes its sources beside a shared string table and palette, runs
 * the bake and reads the result back from the output or the report. The tests of templates and
 * keys need no folder and walk through lists of cases instead.
 */
#include "bake/Bake.h"
#include "bake/armatures/Armature.h"
#include "bake/pictures/Image.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Baker : public testing::Test {
protected:
    Baker()
    {
        source("strings.xml", R"(<strings><string key="buy">Buy now</string></strings>)");
        // The patch is blue unless a palette gives `cloth` another colour, which is why a plain
        // use of it is expected to read 0, 0, 255.
        source("art/kit/look.svg", R"(<svg data-shared="1"><palette ink="#000000" cream="#ffffff" cloth="#0000ff"/>
            <defs><rect id="patch" width="8" height="4" fill="$cloth"/></defs></svg>)");
    }

    void source(const std::string& name, std::string_view text) { m_folder.write("content/" + name, text); }
    bake::Path baked(const std::string& name) const { return m_folder.path() + "/out/" + name; }

    /// Returns the number of files written.
    int run()
    {
        // Each run gets a new Bake with an empty report, so only the folders on disk carry
        // anything over from the run before.
        m_bake.emplace(m_folder.path() + "/content", m_folder.path() + "/cache");
        return bake::bakeContent(*m_bake, baked(""));
    }

    /// The pixel at the middle of a frame, read as the game would: through the sheet and its page.
    bake::Image::Pixel middleOf(const std::string& sheet, const std::string& picture) const
    {
        const auto document = bake::parseXml(bake::readFile(baked(sheet + ".plist")));
        const auto frame = document.select_node(("//frame[@name='" + picture + "']").c_str()).node();
        const auto page = bake::Image::fromPng(bake::readFile(baked(frame.parent().attribute("file").value())));
        // A frame at x 10 that is 8 wide is read at column 14. The middle keeps clear of softened
        // edges.
        return page.at(frame.attribute("x").as_int() + frame.attribute("w").as_int() / 2,
                       frame.attribute("y").as_int() + frame.attribute("h").as_int() / 2);
    }

    TempFolder m_folder;
    std::optional<bake::Bake> m_bake;
};

TEST(BakeTemplate, FillsHolesAndRejectsFaultyOnes)
{
    const bake::Variables variables{{"i", "2"}, {"side", "left"}};
    // With i = 2, 10-i-1 gives 7 only when subtraction groups from the left; from the right it
    // would be 9. The three comparisons give 1, 0 and 0, written one after the other. The cosine
    // takes degrees: 60 * cos(60) = 30. A choice counts from 1, so {i|a|{i*5}|c} takes its second
    // option, itself a hole, and {i-1||_down} takes the empty first one.
    for (const auto& [text, expected] : std::map<std::string, std::string>{{"Button_{i}_{side}", "Button_2_left"},
                                                                           {"{-200+100*i}", "0"},
                                                                           {"{(i+3)/2}", "2.5"},
                                                                           {"{10-i-1}", "7"},
                                                                           {"{i>=2}{i<2}{i!=2}", "100"},
                                                                           {"{60*cos(30*i)}", "30"},
                                                                           {"{i|a|{i*5}|c}", "10"},
                                                                           {"x{i-1||_down}", "x"}}) {
        EXPECT_EQ(bake::fillHoles(text, variables), expected) << text;
    }
    // In turn: an unknown variable, a division by zero, a third choice out of two, an open hole,
    // an open bracket, a sum with text and an unknown function.
    for (const char* text : {"{j}", "{i/0}", "{i+1|a|b}", "{i", "{(i}", "{side+1}", "{tan(i)}"}) {
        EXPECT_THROW(bake::fillHoles(text, variables), bake::Error) << text;
    }
}

TEST_F(Baker, PalettesReachThroughOtherFilesAndAlphaIsStraight)
{
    // The flag reaches the patch through `plain`, and the patch lies in another file, so the
    // palette has to pass through two uses.
    source("art/flags/flags.svg", R"(<svg><g id="plain"><use href="#patch"/></g>
        <g id="flag_{n}" data-for="n=1..2" data-palette="cloth={n|#ff0000|#00ff00}" opacity="{n|1|.5}"><use href="#plain"/></g></svg>)");
    run();

    EXPECT_THAT(m_bake->report.errors(), IsEmpty());
    EXPECT_THAT(middleOf("flags", "plain"), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(middleOf("flags", "flag_1"), ElementsAre(255, 0, 0, 255));
    // Half opacity gives alpha 128 while green stays at 255; with premultiplied colours it would
    // be halved too.
    EXPECT_THAT(middleOf("flags", "flag_2"), ElementsAre(0, 255, 0, 128));
}

TEST_F(Baker, APoseTurnsPartsAboutTheFirstOnesJointAndHidesOthers)
{
    // The hand's middle lies 10 to the right of the arm's joint at 10,10. Turned by -90 about that
    // joint it comes to 10,0, the middle of the box of `waving`. About its own joint it would stay
    // at 20,10, outside the box. The veil is drawn last and would cover the spot in blue if it
    // were not hidden.
    source("art/a/a.svg", R"(<svg><defs><pose id="wave" turn="arm+hand=-90" hide="veil"/></defs>
        <g id="doll"><g data-part="arm" data-joint="10 10"/>
          <rect data-part="hand" data-joint="20 10" x="18" y="8" width="4" height="4" fill="#f00"/>
          <rect data-part="veil" x="-50" y="-50" width="100" height="100" fill="#00f"/></g>
        <g id="waving" data-box="8 -2 4 4"><use href="#doll" data-pose="wave"/></g></svg>)");
    run();

    EXPECT_THAT(m_bake->report.errors(), IsEmpty());
    EXPECT_THAT(middleOf("a", "waving"), ElementsAre(255, 0, 0, 255));
}

TEST_F(Baker, WritesOnlyWhatChangedAndRemovesWhatIsGone)
{
    source("art/a/a.svg", R"(<svg><use id="uses" href="#shared"/></svg>)");
    source(
        "art/b/b.svg",
        R"(<svg><defs><rect id="shared" width="4" height="4" fill="#f00"/></defs><use id="other" href="#patch"/></svg>)");
    source("tables/deep/old.json", "[]");
    run();
    EXPECT_TRUE(exists(baked("old.json")));
    // Unchanged sources must write nothing, even with a new Bake.
    EXPECT_EQ(run(), 0);

    // Only the colour of `shared` differs. It is defined in b but drawn in a, so the change has to
    // be followed across files.
    source(
        "art/b/b.svg",
        R"(<svg><defs><rect id="shared" width="4" height="4" fill="#0f0"/></defs><use id="other" href="#patch"/></svg>)");
    std::filesystem::remove(m_folder.path() + "/content/tables/deep/old.json");
    // The one file belongs to sheet a, whose pixel is checked next. Sheet b shows only the
    // unchanged patch, and a removed file does not count as written.
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(middleOf("a", "uses"), ElementsAre(0, 255, 0, 255));
    EXPECT_FALSE(exists(baked("old.json")));
}

TEST_F(Baker, FaultsNameTheirPlaceAndSpoilNothingElse)
{
    source("art/a/broken.svg", "<svg>\n<g>\n</svg>");
    source(
        "art/a/mixed.svg",
        R"(<svg><use id="good" href="#patch"/><g id="loop"><use href="#loop"/></g><rect id="odd" fill="$mauve"/></svg>)");
    source("layouts/UI_Comma.json", "{\n\"a\": 1\n\"b\": 2}");
    source("layouts/UI_Typo.json", R"({"children": [{"name": "Image_1", "pictrue": "good"}]})");
    source("layouts/UI_Good.json", R"({"picture": "absent"})");
    // `late` and `fine` share a file, so the bad event must cost only the armature that holds it.
    source("armatures/a.json", R"({"late": {"animations": {"hit": {"events": {"onHit": 2}}}}, "fine": {}})");
    run();

    // Each fault has to give exactly one error, six in all, in whatever order the sources are
    // read.
    EXPECT_THAT(m_bake->report.errors(),
                UnorderedElementsAre(HasSubstr("art/a/broken.svg: line 3"),
                                     HasSubstr("mixed.svg: loop: refers to itself"),
                                     HasSubstr("mixed.svg: odd: no colour $mauve"), HasSubstr("UI_Comma.json: line 3"),
                                     AllOf(HasSubstr("UI_Typo.json"), HasSubstr("Image_1: unknown key 'pictrue'")),
                                     HasSubstr("armatures/a.json: late: hit")));
    // A picture that is missing gives only a warning, and the layout is still written.
    EXPECT_THAT(m_bake->report.warnings(), ElementsAre("layouts/UI_Good.json: no picture 'absent'"));
    EXPECT_THAT(middleOf("a", "good"), ElementsAre(0, 0, 255, 255));
    EXPECT_TRUE(exists(baked("UI_Good.ExportJson")));
    EXPECT_TRUE(exists(baked("fine.ExportJson")));
}

TEST_F(Baker, LayoutsMergeStylesRepeatAndCaption)
{
    source("layouts/kit.styles.json",
           R"({"button": {"type": "button", "size": [100, 40], "tag": 1}, "corner": {"at": ["{w/2}", 5], "tag": 2}})");
    // The condition drops i = 2, so two buttons remain and the second is Button_3. Styles apply
    // from left to right, so the tag 2 of `corner` wins over the 1 of `button`. Its x is half of
    // the layout's width, 600 / 2 = 300, and the child's own y, 10 * 3 = 30, replaces the 5.
    source("layouts/UI_Shop.json", R"({"size": [600, 400], "children": [
        {"for": "i=1..3", "if": "i!=2", "style": "button corner", "name": "Button_{i}", "y": "{10*i}", "caption": "@buy"}]})");
    run();

    const auto layout = bake::readJson(baked("UI_Shop.ExportJson"));
    ASSERT_EQ(layout["children"].Size(), 2U);
    const bake::Json& button = layout["children"][1];
    EXPECT_STREQ(button["name"].GetString(), "Button_3");
    EXPECT_EQ(button["tag"].GetInt(), 2);
    EXPECT_EQ(button["x"].GetInt(), 300);
    EXPECT_EQ(button["y"].GetInt(), 30);
    // The caption becomes a child with its text, and "@buy" is looked up in the string table.
    EXPECT_STREQ(button["children"][0]["text"].GetString(), "Buy now");
}

TEST_F(Baker, FiguresHangTheirPartsOnTheRig)
{
    source(
        "art/a/a.svg",
        R"(<svg><g id="imp"><use data-part="arm" data-joint="4 -30" href="#patch"/><use data-part="body" data-joint="0 -10" href="#patch"/></g></svg>)");
    // The motion also moves a `tail` that the imp does not have; the track must be passed over
    // without harm.
    source("armatures/a.rig.json", R"({"biped": {"parents": {"arm": "body"}, "motions": {
        "bow": {"marks": {"hit": 0.25}, "tracks": {"body": {"rotation": "0 90"}, "tail": {"x": 1}}}}}})");
    source(
        "armatures/a.json",
        R"({"imp": {"rig": "biped", "skin": "imp", "animations": {"attack": {"motion": "bow", "events": {"onHit": "hit"}}}}})");
    run();

    const bake::Armature imp = bake::readArmatures(*m_bake).at(0);
    const bake::Animation& attack = imp.animations.at(0);
    // The event names the mark `hit` and gets its time, 0.25, from the rig.
    EXPECT_THAT(attack.events, ElementsAre(testing::Pair(0.25, "onHit")));
    ASSERT_EQ(imp.bones.at(2).name, "arm");
    // The arm's bone comes after its parent's, but the picture draws the arm first, and that order
    // decides the depth.
    EXPECT_LT(imp.bones[2].z, imp.bones[1].z) << "the arm is drawn behind its parent";
    // A quarter turn clockwise about the hips brings the shoulder forward.
    EXPECT_THAT(imp.place(imp.poses(attack, 1), 2, {0, 0}),
                ElementsAre(testing::DoubleNear(20, 0.01), testing::DoubleNear(6, 0.01)));
}

TEST(BakeKeys, FollowTheirChannels)
{
    // The channels may be followed by a span. From 0.2 to 0.6, time 0.4 is halfway and gives x 5;
    // outside it x keeps the value of the nearer end and the frame is -1.
    struct Case {
        bake::Channels channels;
        double time;
        double x;
        int frame;
    };
    // Values without times are spread evenly, so "0 10 0" peaks at 0.5 and gives 5 at 0.25. Before
    // its first key a channel holds that key's value. The "<" starts slowly: 0.4 squared is 0.16,
    // hence 16. Two cycles turn 0.6 into 1.2, that is 0.2 of the second round, but the very end
    // gives 10 and does not wrap to 0. A phase of .25 moves 0.85 to 1.1, which wraps to 0.1.
    // Frames are not blended; they switch at the half.
    for (const auto& [channels, time, x, frame] : std::vector<Case>{{{{{"x", "0 10 0"}}}, 0.25, 5, 0},
                                                                    {{{{"x", ".5:4 1:8"}}}, 0.2, 4, 0},
                                                                    {{{{"x", "< 0 100"}}}, 0.4, 16, 0},
                                                                    {{{{"x", "0 10"}, {"cycles", "2"}}}, 0.6, 2, 0},
                                                                    {{{{"x", "0 10"}, {"cycles", "2"}}}, 1, 10, 0},
                                                                    {{{{"x", "0 10"}, {"phase", ".25"}}}, 0.85, 1, 0},
                                                                    {{{{"frame", "0 1"}}}, 0.49, 0, 0},
                                                                    {{{{"frame", "0 1"}}}, 0.51, 0, 1},
                                                                    {{{{"x", "0 10"}}, {0.2, 0.6}}, 0.1, 0, -1},
                                                                    {{{{"x", "0 10"}}, {0.2, 0.6}}, 0.4, 5, 0},
                                                                    {{{{"x", "0 10"}}, {0.2, 0.6}}, 0.9, 10, -1}}) {
        SCOPED_TRACE(testing::PrintToString(channels.values) + " at " + std::to_string(time));
        const bake::Pose pose = bake::poseAt(bake::sampleKeys(channels, {.frame = 0}, 2), time);
        EXPECT_NEAR(pose.x, x, 0.1);
        EXPECT_EQ(pose.frame, frame);
    }
}

} // namespace
