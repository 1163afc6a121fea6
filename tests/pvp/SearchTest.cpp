/*
 * Plays the search scene from the search button to the start of a battle or the way home: what a
 * search costs, how a match is stored and shown, what the countdown does and what can be bought on
 * the way. Each test logs in first and then sets the client's values through the singletons, or
 * gives the server's player a state in the account's edit step. Where a certain opponent or a
 * refusal is needed, the next reply is replaced before the touch that sends the request.
 */
#include "pvp/ArenaFixture.h"

#include "ProtocolSystem/UpGradeSystem/UpGradeSystem.h"
#include "app/BuildingId.h"
#include "app/ConfirmId.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/HeroId.h"
#include "app/PopupTag.h"
#include "app/SettingsKey.h"
#include "app/TeachHand.h"
#include "collection/TowerButton.h"
#include "proto/client_fight_fight_response.pb.h"
#include "proto/client_pvpheart_buyheart_response.pb.h"
#include "proto/client_pvpheart_use_response.pb.h"

using namespace engine;

namespace {

using Search = ArenaFixture;

// The reply has one list for towers, statues and the places of heroes, so this adds any of the
// three. The ids decide which it is.
void addPoint(Clientfightfightresponse& reply, int id, int tower, int level, const char* position = "0,0",
              bool building = false)
{
    defencePointInfo* point = reply.add_pointinfo();
    point->set_pointid(id);
    point->set_towerid(tower);
    point->set_towerlevel(level);
    point->set_position(position);
    point->set_isbuilding(building);
}

} // namespace

TEST_F(Search, TheTopBarShowsNoMoreThanItHasRoomFor)
{
    loginAs();
    const auto shownPips = [&] {
        auto pips = findAll<ImageView>();
        std::erase_if(pips, [](const ImageView* pip) { return pip->pictureName() != "menu_pvp_tili.png"; });
        // Counts the pips that exist and those that show, so a surplus pip is noticed even if it
        // is hidden.
        return std::pair(std::ssize(pips),
                         std::ranges::count_if(pips, [](const ImageView* pip) { return pip->isShown(); }));
    };
    // There are five pips and one more for every three hero levels, up to ten: level 14 gives 5 +
    // 4 = 9, level 15 gives 10, and level 18 stays at 10 instead of 11.
    struct Case {
        int heroLevel;
        std::ptrdiff_t pips;
    };
    // The server may grant more attacks than there are pips for.
    for (const Case example : {Case{1, 5}, Case{3, 6}, Case{14, 9}, Case{15, 10}, Case{18, 10}}) {
        UpGradeSystem::getInstance()->m_heroes.at(HeroId::Main).level = example.heroLevel;
        user().m_pvpCount = 12;
        enterArena();
        EXPECT_EQ(shownPips(), std::pair(example.pips, example.pips)) << "at level " << example.heroLevel;
    }

    // A login reply without a gold capacity leaves the bar as it is.
    Global::getInstance()->m_goldLimit = 0;
    user().m_gold = 100;
    enterArena();
    const float before = widget<LoadingBar>("ProgressBar_coin").percent();
    tap("Button_search");
    awaitOpponent();
    // A share of a capacity of 0 cannot be worked out, so the search must leave the bar alone when
    // it updates the gold.
    EXPECT_EQ(widget<LoadingBar>("ProgressBar_coin").percent(), before);
}

TEST_F(Search, AMatchIsPaidStoredAndShownWhenTheCloudsPart)
{
    loginAs({.honour = 100, .buildings = {{BuildingId::GoldMine, 3}}});
    // With a gold mine of level 3 a search costs 3 * 50 = 150, so 149 is one short and no request
    // may go out.
    pvp().m_searchCostPerLevel = 50;
    user().m_gold = 149;
    enterArena();
    saveScreen("arena_search");
    tap("Button_search");
    EXPECT_EQ(openMessage(), ConfirmId::NotEnoughGold);
    EXPECT_TRUE(m_network.sent().empty());
    closePopup(PopupTag::Confirm);

    Clientfightfightresponse reply;
    reply.set_name("100%s Rival");
    reply.set_iconid(3);
    reply.set_medal(111);
    reply.set_basecitygold(300);
    reply.set_goldboxgold(45);
    // Point 3 comes twice and the first one counts. Point 12 is a statue, and 1004 and 1005 are
    // places of heroes, 1000 above their slots.
    addPoint(reply, 3, 2, 0, "100,200", true);
    addPoint(reply, 3, 1, 4);
    addPoint(reply, 5, 3, 2);
    addPoint(reply, 12, 12, 3);
    addPoint(reply, 1004, 2, 0);
    addPoint(reply, 1005, 3, 0);
    reply.add_heroinfo()->set_heroid(2);
    // Hero 5 has no place among the points, and the place 1005 names hero 3, who is not in this
    // list. Both are dropped, so only hero 2 defends.
    reply.add_heroinfo()->set_heroid(5);
    m_network.replaceNextReply(MessageId::MatchRequest, MessageId::MatchReply, reply);
    user().m_gold = 150;
    tap("Button_search");
    awaitReplies();
    // The reply is in, but the clouds still cover the opponent.
    EXPECT_FALSE(isShown("Panel_search_yes"));
    awaitOpponent();

    const PVPDefenseInfo& site = pvp().m_defencePoints.at(3);
    // Level 0 is raised to 1, and a tower that is being built gets an upgrade time of 1.
    EXPECT_EQ(std::tuple(site.towerId, site.level, site.upgradeTime), std::tuple(2, 1, 1));
    // The defender's map is mirrored for the attacker: 1280 - 100 = 1180, while the height stays.
    EXPECT_EQ(site.position, Vec2(1180, 200));
    // The 3 is the level of point 12, the second of the three statues.
    EXPECT_EQ(DataModel::getInstance()->m_statueLevels, (std::array{0, 3, 0}));
    ASSERT_EQ(pvp().m_defenderHeroes.size(), 1U);
    EXPECT_EQ(pvp().m_defenderHeroes.at(2).slot, 4);
    // Points 3 and 5; the statue and the heroes' places get no tower button.
    EXPECT_EQ(findAll<TowerButton>().size(), 2U);
    EXPECT_EQ(textOf("AtlasLabel_coin"), "0");
    EXPECT_EQ(textOf("Label_name"), "100%s Rival");
    // The base's 300 and the gold box's 45 together.
    EXPECT_EQ(textOf("AtlasLabel_coin_rob"), "345");
    EXPECT_EQ(textOf("AtlasLabel_win_honor"), "36");
    EXPECT_FALSE(isShown("Button_fight")) << "there is no army yet";
}

TEST_F(Search, NextBringsANewSceneWithAFreshCountdown)
{
    loginAs({.heroes = {{1, {.level = 15}}}});
    storeArmy({1, 2, 0, 101, 0});
    findOpponent();
    runFor(5);
    // Holds on to the old scene, so that its address cannot be used again for the new one and make
    // the two look the same.
    const Strong<Scene> first = runningScene();
    tap("Button_next");
    runUntil([&] { return runningScene() != first; });
    // Five seconds had run off the first countdown, and none of that carries over.
    EXPECT_EQ(textOf("AtlasLabel_time"), "0;30");
    finishSceneChange();
    saveScreen("arena_opponent");
    EXPECT_TRUE(isShown("Button_fight"));
    expectClientMatchesServer();

    tap("Button_back");
    runIntoScene(SceneTag::Home);
    // Leaving for home gives up the opponent, but costs no attack.
    EXPECT_EQ(attacksSent(), 0);
}

TEST_F(Search, TheCountdownAttacksWithALentArmy)
{
    loginAs();
    findOpponent();
    runUntil([&] { return textOf("AtlasLabel_time") == "0;01"; });
    runFor(0.3f);
    saveScreen("arena_countdown");
    // Back is pressed in the last second, too late to keep the battle from starting.
    tap("Button_back");
    runIntoBattle();

    EXPECT_EQ(attacksSent(), 1);
    // Without a stored army the player fights with monster 1 and boss 101. They are lent for this
    // battle only, so the stored army stays empty.
    EXPECT_EQ(DataModel::getInstance()->m_armySlots, (Army{1, 0, 0, 101, 0}));
    EXPECT_EQ(storedArmy(), Army{});
    EXPECT_EQ(user().m_pvpCount, serverPlayer().arena.attacks.points);
}

TEST_F(Search, OneSceneStartsOneAttack)
{
    loginAs();
    storeArmy({2, 0, 0, 0, 0});
    findOpponent();
    openChooser();
    // With the reply held back, the scene stays in the state where the attack is asked for but not
    // granted, and each further touch tests that nothing is sent twice.
    m_network.holdReplies();
    for (int taps = 0; taps < 3; ++taps) {
        tap("Button_fight");
    }
    tap("Button_close");
    EXPECT_TRUE(popupIsOpen(PopupTag::ArmyChooser));
    runFor(2);

    // Closes the chooser from the code, as its own button no longer does, to reach the scene's
    // buttons under it.
    closePopup(PopupTag::ArmyChooser);
    tap("Button_fight");
    tap("Button_next");
    // Longer than the 30 seconds of the countdown, which must not send an attack of its own
    // either.
    runFor(35);
    EXPECT_EQ(attacksSent(), 1);
    EXPECT_EQ(m_network.countSent(MessageId::MatchRequest), 1);
}

TEST_F(Search, ARefusedAttackLeadsHome)
{
    loginAs();
    storeArmy({2, 0, 0, 0, 0});
    findOpponent();
    // A reply with no field set is the refusal.
    m_network.replaceNextReply(MessageId::UseAttackRequest, MessageId::UseAttackReply, Clientpvpheartuseresponse());
    tap("Button_fight");
    runUntil([&] { return openMessage() == ConfirmId::NoEnergy; });
    runFor(0.3f);
    tap("Button_comfirm");
    runIntoScene(SceneTag::Home);
}

TEST_F(Search, AnAttackIsBoughtAndTheSearchGoesOn)
{
    loginAs({.diamonds = 500, .edit = [&](server::Player& player) { player.arena.attacks = {0, serverTime()}; }});
    enterArena();
    // Without an attack left, the search button opens the offer to buy one instead of searching.
    const auto offer = [&] {
        tap("Button_search");
        runFor(0.3f);
    };

    // Changes only the client's diamonds, so the purchase stops before a request. They go back to
    // 500 below to match the server again.
    user().m_diamond = 0;
    offer();
    saveScreen("arena_buy_attacks");
    tap("Button_confirm");
    EXPECT_EQ(openMessage(), ConfirmId::NotEnoughDiamonds);
    closePopup(PopupTag::Confirm);
    user().m_diamond = 500;

    Clientpvpheartbuyheartresponse refusal;
    refusal.set_type(3);
    m_network.replaceNextReply(MessageId::BuyAttacksRequest, MessageId::BuyAttacksReply, refusal);
    offer();
    tap("Button_confirm");
    awaitReplies();
    EXPECT_EQ(openMessage(), ConfirmId::NoPurchasesLeft);
    closePopup(PopupTag::Confirm);

    offer();
    tap("Button_confirm");
    // No second tap on the search button: the purchase itself carries the search on.
    awaitOpponent();
    EXPECT_EQ(user().m_pvpCount, 1);
    EXPECT_LT(user().m_diamond, 500);
    expectClientMatchesServer();
}

TEST_F(Search, ACooldownBoughtWithoutGoldLeavesTheSearchButton)
{
    loginAs({.gold = 0, .diamonds = 50, .edit = [&](server::Player& player) {
                 player.arena.cooldownEnd = serverTime() + 400'000;
             }});
    enterArena();
    // 400 seconds are 6 minutes and 40. Leaving out the last digit allows for the seconds that
    // pass while the scene opens.
    EXPECT_TRUE(textOf("AtlasLabel_time_no").starts_with("6;3"));
    saveScreen("arena_cooldown");
    tap("Button_search");
    runFor(0.3f);
    saveScreen("arena_buy_time");
    EXPECT_EQ(textOf("AtlasLabel_num"), "2");
    tap("Button_comfirm");
    expectClientMatchesServer();

    EXPECT_EQ(user().m_diamond, 48);
    // The two diamonds end the cooldown and the search goes on at once, only to stop at its price
    // in gold. The button has to be back for another try.
    EXPECT_EQ(openMessage(), ConfirmId::NotEnoughGold);
    EXPECT_TRUE(isShown("Button_search"));
    EXPECT_FALSE(isShown("AtlasLabel_time_no"));
}

TEST_F(Search, AShieldAsksFirstAndEndsWithTheAttack)
{
    loginAs({.edit = [&](server::Player& player) { player.arena.shieldEnd = serverTime() + 3'600'000; }});
    storeArmy({2, 0, 0, 0, 0});
    enterArena();
    tap("Button_search");
    EXPECT_EQ(openMessage(), ConfirmId::SearchEndsShield);
    runFor(0.3f);
    tap("Button_comfirm");
    awaitOpponent();
    // Agreeing to the message lets the search run, but the shield holds until the attack begins.
    EXPECT_GT(Global::getInstance()->m_avoidTime, 0);
    tap("Button_fight");
    runIntoBattle();
    EXPECT_EQ(Global::getInstance()->m_avoidTime, 0);
}

TEST_F(Search, TheTutorialsHandsLeadIntoAFixedDefence)
{
    loginAs();
    // Both steps are marked as not yet taught, so the scene starts with its hands.
    Global::setBoolForKey(SettingsKey::TeachMenuPvp, false);
    Global::setBoolForKey(SettingsKey::TeachAttack, false);
    enterArena();
    // Taps where the one visible hand points. More than one, or none, fails the test, as the
    // player would not know where to go.
    const auto followHand = [&] {
        auto hands = findAll<TeachHand>();
        std::erase_if(hands, [](const TeachHand* hand) { return !hand->isVisible(); });
        ASSERT_EQ(hands.size(), 1U);
        tapAt(hands.front()->position());
        runFor(0.4f);
    };

    followHand();
    awaitOpponent();
    // The tutorial ignores touches beside the hand, so no new opponent is searched, and the
    // countdown stands still at its full 30 seconds.
    tap("Button_next");
    runFor(3);
    EXPECT_EQ(textOf("AtlasLabel_time"), "0;30");
    followHand();
    // The chooser must neither close nor take monster 1, as the hand is pointing elsewhere.
    tap("Button_close");
    tap("Button_monster_1");
    // These two touches pick monster 2 and boss 101, and the one after the picture starts the
    // fight.
    followHand();
    followHand();
    saveScreen("arena_tutorial");
    followHand();
    runIntoBattle();

    EXPECT_EQ(m_network.countSent(MessageId::MatchRequest), 1);
    EXPECT_EQ(DataModel::getInstance()->m_armySlots, (Army{2, 0, 0, 101, 0}));
    // The hero in slot 7 and just two points are the tutorial's own defence, whomever the one
    // match request found.
    EXPECT_EQ(pvp().m_defenderHeroes.at(1).slot, 7);
    EXPECT_EQ(pvp().m_defencePoints.size(), 2U);
    EXPECT_TRUE(Global::getBoolForKey(SettingsKey::TeachMenuPvp));
}
