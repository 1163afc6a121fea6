/*
 * Walks through the screens that open from the home base: popups, settings, help, credits, daily
 * rewards, the profile and reward codes, along with the player's level, the strolling hero and the
 * tips. A test logs in, presses buttons by their widget names and reads back labels, pictures,
 * popup tags and stored settings. Some tests write straight into the client's singletons, or alter
 * a server reply, to reach states that ordinary play would not give them. Such changes are unknown
 * to the server, so those tests do not compare the two sides.
 */
#include "home/HomeTest.h"

#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/Global.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "home/MenuHero.h"
#include "home/NewPlayTip.h"
#include "home/PlayerCard.h"
#include "proto/client_dailylogin_loginlog_response.pb.h"
#include "proto/client_operatelogin_rewardcode_response.pb.h"

namespace {

using HomeScreens = HomeTest;

// Needs no login, since the level is worked out from the hero's record alone. Without a record it
// reads as level 0 with no experience.
TEST_F(HomeScreens, ThePlayersLevelIsTheMainHeros)
{
    struct Case {
        int level;
        int exp;
        const char* text;
        float percent;
    };
    EXPECT_EQ(PlayerLevel::current().text(), "0<6");
    // Percentages are cut, not rounded: 4 of 6 gives 66 and 16 of 36 gives 44. At level 3, 60
    // experience shows as 16, so 44 of it went into earlier levels. Level 18 shows a full bar
    // whatever its experience.
    for (const Case& each :
         {Case{0, 4, "4<6", 66}, {3, 60, "16<36", 44}, {1, 23, "3<14", 21}, {18, 9, "374<374", 100}}) {
        UpGradeSystem::getInstance()->m_heroes[1] = {.heroId = 1, .level = each.level, .exp = each.exp};
        EXPECT_EQ(PlayerLevel::current().text(), each.text);
        EXPECT_EQ(PlayerLevel::current().percent(), each.percent);
    }
}

TEST_F(HomeScreens, WithoutTheMainHerosRecordOnlyTheExperienceIsWritten)
{
    loginAs({.heroes = {{1, {.level = 3, .exp = 60}}}});
    ASSERT_EQ(textOf("AtlasLabel_lv"), "3");
    ASSERT_EQ(widget<engine::LoadingBar>("ProgressBar_exp").percent(), 44);
    // The record goes only from the client, after the labels were filled from it. The level and
    // the bar must then keep their old values, while the experience falls back to that of no
    // record.
    UpGradeSystem::getInstance()->m_heroes.erase(1);

    home().setLevel();
    EXPECT_EQ(textOf("AtlasLabel_exp"), "0<6");
    EXPECT_EQ(textOf("AtlasLabel_lv"), "3");
    EXPECT_EQ(widget<engine::LoadingBar>("ProgressBar_exp").percent(), 44);
}

TEST_F(HomeScreens, TheIslandHasEveryLevelOfEveryBuilding)
{
    loginAs();
    for (int level = 1; level <= UpGradeSystem::kMaxBuildingLevel; ++level) {
        for (auto& [id, record] : SingleSystem::getInstance()->m_buildingMap) {
            record.level = level;
        }
        // A new home scene is built for each level, so that its buildings are made from the
        // records just changed.
        fadeToScene(MenuScene::scene());
        runIntoScene(SceneTag::Home);
        runFor(42); // every idle animation has had its turn, and content that is missing fails the test
        saveScreen(engine::format("home_level_%d", level));
    }
}

// Each popup is known by its tag and closed before the next button, which it might otherwise
// cover.
TEST_F(HomeScreens, EveryDoorAndButtonLeadsToItsScreen)
{
    loginAs({.stamina = 1});
    const auto expectPopup = [](int tag) {
        EXPECT_TRUE(popupIsOpen(tag)) << tag;
        closePopup(tag);
    };
    for (const auto& [button, tag] : {std::pair{"Button_mail", PopupTag::Mail},
                                      {"Button_task", PopupTag::Tasks},
                                      {"Button_rank", PopupTag::Ranking},
                                      {"Button_tili", PopupTag::BuyStamina}}) {
        press(button);
        expectPopup(tag);
    }
    for (const auto& [kind, tag] : {std::pair{BuildingKind::HeroHall, PopupTag::HeroUpgrade},
                                    {BuildingKind::MonsterBuilding, PopupTag::MonsterAtlas}}) {
        tapBuilding(kind);
        press("Button_goin");
        expectPopup(tag);
    }

    // The arena leaves home on the tap itself, with no panel between. Home must be running again
    // before the next building is tapped, because the scene is cast to MenuScene by reference,
    // which throws for another scene.
    tapBuilding(BuildingKind::Arena);
    runIntoScene(SceneTag::Search);
    pressBack();
    runIntoScene(SceneTag::Home);
    tapBuilding(BuildingKind::Castle);
    tap("Button_goin");
    runIntoBattle();
    EXPECT_EQ(Global::getInstance()->m_gameMode, GameMode::Defence);
}

// Four round trips between the two ends of the path, with up to 300 seconds for each way. The
// positions are compared exactly, so a walk has to end right on its point.
TEST_F(HomeScreens, TheHeroKeepsStrollingAlongHisPath)
{
    loginAs();
    const MenuHero* hero = findAll<MenuHero>().at(0);
    for (int trip = 0; trip < 4; ++trip) {
        EXPECT_TRUE(runUntil([hero] { return hero->position() == engine::Vec2{950, 105}; }, 300));
        EXPECT_TRUE(runUntil([hero] { return hero->position() == engine::Vec2{520, 270}; }, 300));
    }
}

TEST_F(HomeScreens, TipsStackAndCloseTheirGaps)
{
    // Without tasks the account has no tips of its own to mix with the three shown here.
    loginAs({.edit = [](server::Player& player) { player.tasks.clear(); }});
    for (const int taskId : {3002, 3003, 3004}) {
        home().displayTip(taskId, taskId == 3003);
    }
    const auto heights = [this] {
        // The second lets tips finish moving, and lets one that was told to disappear go, before
        // the heights are read.
        runFor(1);
        std::vector<float> found;
        for (const NewPlayTip* tip : findAll<NewPlayTip>()) {
            found.push_back(tip->y());
        }
        return found;
    };
    EXPECT_THAT(heights(), testing::ElementsAre(350, 450, 550));
    saveScreen("home_tips");
    // The stack hangs from 550 in steps of 100. When the middle tip goes, the one at 350 rises to
    // 450; when the top one goes, the last rises to 550.
    findAll<NewPlayTip>().at(1)->disappear();
    EXPECT_THAT(heights(), testing::ElementsAre(450, 550));
    findAll<NewPlayTip>().at(1)->disappear();
    EXPECT_THAT(heights(), testing::ElementsAre(550));
}

TEST_F(HomeScreens, TheBackKeyClosesOnePopupAtATimeOnEveryVisit)
{
    loginAs();
    // Two more visits come first, because a key handler left over from an earlier one would make a
    // single press act twice.
    stayAway(1);
    stayAway(1);
    press("Button_set");
    press("Button_about");
    press("Button_back");
    press("Button_help");

    pressBack();
    EXPECT_FALSE(popupIsOpen(PopupTag::Help));
    EXPECT_TRUE(popupIsOpen(PopupTag::Settings));
    pressBack();
    EXPECT_FALSE(popupIsOpen(PopupTag::Settings));
    // With no popup left the key asks whether to leave the game, and the next press takes that
    // question back.
    pressBack();
    EXPECT_EQ(openMessage(), ConfirmId::ExitGame);
    pressBack();
    EXPECT_EQ(openMessage(), 0);
}

TEST_F(HomeScreens, TheSoundSwitchesAreStored)
{
    loginAs();
    press("Button_set");
    press("Button_music_on");
    saveScreen("home_settings");
    press("Button_sound_on");
    press("Button_sound_off");

    EXPECT_FALSE(SoundManager::sharedGameSoundManager()->isOpenMusic);
    // Each fallback is the opposite of what is expected, so a switch that was never stored fails
    // the test.
    EXPECT_FALSE(engine::settings().getBool(SettingsKey::Music, true));
    EXPECT_TRUE(engine::settings().getBool(SettingsKey::Effects, false));
    EXPECT_TRUE(isShown("Button_music_off") && isShown("Button_sound_on"));
}

TEST_F(HomeScreens, TheHelpTurnsThroughItsPages)
{
    loginAs();
    press("Button_set");
    press("Button_help");
    EXPECT_FALSE(isShown("Button_left"));
    // Six steps reach the last page, where the right button goes away as the left one does on the
    // first.
    for (int page = 1; page <= 6; ++page) {
        press("Button_right");
    }
    EXPECT_TRUE(isShown("Button_left"));
    EXPECT_FALSE(isShown("Button_right"));
    saveScreen("home_help");
    // The close button shuts the help and the settings beneath it together, unlike the back key,
    // which closes one at a time.
    press("Button_close");
    EXPECT_FALSE(popupIsOpen(PopupTag::Help) || popupIsOpen(PopupTag::Settings));
}

// The list moves by itself at about 50 units a second, 100 in the first two. After the finger
// lifts it rests for at least 2.8 seconds and is moving again before 3.8.
TEST_F(HomeScreens, TheCreditsScrollAndWaitAfterATouch)
{
    loginAs();
    press("Button_set");
    press("Button_about");
    const engine::Node* credits = widget<engine::ScrollView>("ScrollView").inner();
    const auto travelIn = [&](float seconds) {
        const float before = credits->y();
        runFor(seconds);
        return credits->y() - before;
    };
    EXPECT_NEAR(travelIn(2), 100, 2);
    saveScreen("home_about");
    touch(engine::TouchPhase::Began, {640, 360});
    touch(engine::TouchPhase::Moved, {640, 390});
    runFor(1); // or the list would glide on
    touch(engine::TouchPhase::Ended, {640, 390});
    EXPECT_EQ(travelIn(2.8f), 0);
    EXPECT_GT(travelIn(1), 0);
}

TEST_F(HomeScreens, TodaysRewardIsClaimedOnce)
{
    loginAs();
    EXPECT_TRUE(isShown("Image_daily_awards"));
    press("Button_daily_awards");
    saveScreen("home_sign_in");
    // Another day can be looked at but not received: its light comes on without the receive
    // button. After the claim, today's own button no longer offers it either.
    press("Button_4");
    EXPECT_TRUE(isShown("Image_light4"));
    EXPECT_FALSE(isShown("Button_receive") || isShown("Image_light1"));
    press("Button_1");
    press("Button_receive");
    press("Button_1");

    EXPECT_TRUE(isShown("Image_signin_1"));
    EXPECT_FALSE(isShown("Button_receive") || isShown("Image_daily_awards"));
    expectClientMatchesServer();
}

TEST_F(HomeScreens, ASignInDayOutsideTheWeekIsLeftOut)
{
    m_network.editNextReply<Clientdailyloginloginlogresponse>(MessageId::DailyLoginDataRequest, [](auto& reply) {
        // The days 0 and 9 lie on either side of the week's 1 to 7, and the day to obtain is 9 as
        // well. No button may offer a reward then, while day 2 can still be selected.
        for (const int day : {0, 9}) {
            dailyLog* extra = reply.add_dailylog();
            extra->set_weekday(day);
            extra->set_rewardtype(1);
            extra->set_rewardcount(500);
        }
        reply.set_obtainday(9);
    });
    loginAs({.gold = 0});
    press("Button_daily_awards");
    EXPECT_FALSE(isShown("Button_receive"));
    press("Button_2");
    EXPECT_TRUE(isShown("Image_light2"));
    EXPECT_FALSE(isShown("Button_receive"));
    EXPECT_EQ(gold(), 0);
}

TEST_F(HomeScreens, TheProfileShowsEachUnitInItsOwnPlace)
{
    loginAs({.heroes = {{1, {.level = 4}}, {3, {.level = 7}}}, .buildings = {{BuildingId::Castle, 3}}});
    // Hero 2 is missing and hero 3 present, so a screen that filled its places in turn would put
    // hero 3 into the place of hero 2.
    UpGradeSystem::getInstance()->m_heroes.erase(2);
    press("Button_head");
    EXPECT_EQ(textOf("AtlasLabel_hero_3"), "7");
    EXPECT_TRUE(isShown("Image_hero2_0"));
    EXPECT_FALSE(isShown("Image_hero3_0"));
    EXPECT_EQ(textOf("AtlasLabel_city_lv"), "3EF");
    for (int kind : {BuildingKind::Castle, BuildingKind::HeroHall, BuildingKind::MonsterBuilding,
                     BuildingKind::WorkersLodge, BuildingKind::GoldMine}) {
        // The picture in the profile must match the one at home, in figure and in animation.
        EXPECT_EQ(buildingOn(engine::format("Panel_%s_building", buildingWord(kind))), buildingAtHome(kind)) << kind;
    }
    EXPECT_EQ(textOf("AtlasLabel_ID").size(), 8U);
    saveScreen("home_profile");
}

TEST_F(HomeScreens, OnlyTheFirstRenameIsFreeAndTheHeadFollowsTheChoice)
{
    loginAs({.diamonds = 500});
    press("Button_head");
    press("Button_47");
    // An empty name is stopped with its own message, while one of blanks goes to the server and is
    // refused there. The refusal must not use up the free rename, so the count stays 0.
    press("Button_23");
    expectMessage(ConfirmId::NameEmpty);
    // The server's refusal shows above the rename popup, where it can be closed.
    type("TextField_17", "   ");
    press("Button_23");
    EXPECT_EQ(openMessage(), ConfirmId::RenameRefused);
    press("Button_comfirm");
    EXPECT_EQ(openMessage(), 0);
    EXPECT_EQ(Global::getInstance()->m_renameTime, 0);
    // Typing appends to what the field holds, so the blanks are cleared first. Later the added 2
    // turns the name into Al%sda2.
    widget<engine::TextField>("TextField_17").setText("");
    // The %s is a format specifier to printf-like functions, so the name must reach the screen as
    // plain text.
    type("TextField_17", "Al%sda");
    press("Button_23");
    EXPECT_EQ(diamonds(), 500);
    type("TextField_17", "2");
    press("Button_23");
    press("Button_comfirm");
    EXPECT_EQ(diamonds(), 500 - Global::getInstance()->m_renameDiamond);

    press("headButton_2");
    saveScreen("home_rename");
    press("Button_back");
    EXPECT_EQ(textOf("Label_name"), "Al%sda2");
    for (const char* frame : {"Image_head", "Button_head"}) {
        // Button 2 stands for picture 3, and both the profile's frame and the home screen's must
        // show it.
        EXPECT_EQ(widget(frame).childByTag<engine::ImageView>(99)->pictureName(), "hero_head_3.png");
    }
    expectClientMatchesServer();
}

TEST_F(HomeScreens, ARewardCodeGrantsAndListsItsRewards)
{
    loginAs({.gold = 0, .diamonds = 0});
    press("Button_head");
    press("Button_exchange");
    expectMessage(ConfirmId::CodeEmpty);
    type("TextField_54", "nonsense");
    press("Button_exchange");
    expectMessage(ConfirmId::CodeInvalid);

    Clientoperateloginrewardcoderesponse reply;
    // Types and counts are paired by place: 1 gives 100 gold, 4 gives 20 diamonds and 2 gives 5
    // experience. The closing separator of the types must not add a fourth entry to the list.
    reply.set_rewardtype("1&4&2&");
    reply.set_rewardcount("100&20&5");
    m_network.replaceNextReply(MessageId::RewardCodeRequest, MessageId::RewardCodeReply, reply);
    type("TextField_54", "GIFT");
    press("Button_exchange");
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(diamonds(), 20);
    EXPECT_EQ(textOf("AtlasLabel_hero_exp"), "5<6");
    EXPECT_EQ(widget<engine::ListView>("ListView").items().size(), 3U);
    saveScreen("home_rewards");
}

} // namespace
