/*
 * Plays a new player's first sitting in a child process, from the comic through the first battle
 * to home, and then starts the game again in the test's own process. The two share no memory, so
 * what the second start shows must come from what was stored. The first sitting leaves its view of
 * home in home.txt, and the second must show the same text.
 */
#include "journeys/Journey.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "home/NewPlayTip.h"

namespace {

class NewPlayer : public Journey {
protected:
    void readTheComic()
    {
        runIntoScene(SceneTag::Story);
        runUntil([&] { return isShown("prompt"); });
        tapAt(engine::kScreenCenter);
        runIntoScene(SceneTag::Battle);
    }

    /// Follows the lesson, and then spends what comes in on more archers.
    void winTheFirstBattle()
    {
        constexpr int kLessonSteps = 4;
        constexpr int kEnoughForATower = 100;
        for (int step = 0; step < kLessonSteps; ++step) {
            // An ASSERT inside followHand leaves only followHand, so this wrapper is needed to
            // stop the lesson at the first step that fails.
            ASSERT_NO_FATAL_FAILURE(followHand());
        }
        ASSERT_THAT(shownHands(), testing::IsEmpty());

        for (const int site : {6, 7, 4}) {
            // Waits for the gold before each tower, because a site tapped too early could not be
            // built on.
            runUntil([] { return DataModel::getInstance()->m_battleGold >= kEnoughForATower; });
            tapSite(site);
            pick("build_arrow");
        }
        runUntil([&] { return isShown("Button_next"); }, 600);
        settle();
    }

    void claimTheSecondHero()
    {
        // at(0) throws if home shows no tip at all.
        tap(findAll<NewPlayTip>().at(0)->children().front());
        settle();
        press("Button_receive");
        EXPECT_EQ(Global::getInstance()->m_heroId, 2);
    }

    std::string whatHomeShows()
    {
        // Gives the counters time to come to rest, or the two sittings could be compared halfway
        // through a change.
        runFor(3);
        std::string text;
        for (const char* label : {"Label_name", "AtlasLabel_lv", "AtlasLabel_exp", "AtlasLabel_coin",
                                  "AtlasLabel_diamond", "AtlasLabel_tili", "AtlasLabel_honor"}) {
            text += textOf(label) + " ";
        }
        return text + engine::format("%zu quests", findAll<NewPlayTip>().size());
    }

    void playTheFirstSitting()
    {
        launch();
        readTheComic();
        ASSERT_NO_FATAL_FAILURE(winTheFirstBattle());
        tap("Button_next");
        runIntoScene(SceneTag::WorldMap);
        expectClientMatchesServer();
        // The map may open with this panel or without it, and both are accepted.
        if (popupIsOpen(PopupTag::LevelPanel)) {
            press("Button_close");
        }
        tap("Button_back");
        runIntoScene(SceneTag::Home);
        settle();
        claimTheSecondHero();
        press("Button_set");
        press("Button_music_on");
        pressBack();
        // Written after the hero is claimed, as that can change the number of tips that the text
        // ends with.
        m_folder.write("home.txt", whatHomeShows());
        expectClientMatchesServer();

        pressBack();
        settle();
        expectAndConfirm(ConfirmId::ExitGame);
        EXPECT_TRUE(m_host.wasAskedToExit);
        EXPECT_TRUE(engine::stage().isQuitting());
    }
};

TEST_F(NewPlayer, WinsTheFirstLevelAndFindsAllAsItWasLeft)
{
    playInChildProcess([this] { playTheFirstSitting(); });
    // Without a complete first sitting there may be no home.txt to compare with.
    ASSERT_FALSE(HasFailure());

    launch();
    runIntoScene(SceneTag::Home);
    EXPECT_EQ(whatHomeShows(), engine::readFile(m_folder.path() + "/home.txt"));
    press("Button_set");
    // The first sitting pressed the "on" button, so the "off" one must now stand in its place.
    EXPECT_TRUE(isShown("Button_music_off"));
    pressBack();

    // The first level again, now with the second hero, and with neither its comic nor its lesson.
    tapBuilding(BuildingKind::CampaignGate);
    runIntoScene(SceneTag::WorldMap);
    // Aims 30 units from the node's origin, where the level takes the tap.
    tapAt(widget<engine::Node>("level_0").toWorld({0, 30}));
    settle();
    EXPECT_TRUE(isShown("Image_2"));
    tap("Button_start");
    runIntoScene(SceneTag::Battle);
    EXPECT_THAT(shownHands(), testing::IsEmpty());
    expectClientMatchesServer();
}

} // namespace
