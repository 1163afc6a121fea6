/*
 * Drives the hero and boss upgrade popup by touch and checks what it shows, what it refuses and
 * what it sends. A test logs in with a prepared account, opens the hall and taps widgets by name;
 * the replies then change the client's records, from which the labels are read. Purchases are
 * mostly closed by a comparison of the client with the server, while refusals are recognised by
 * the id of the message. Changes to the shared singletons come after the login and, where the hall
 * works them out at opening, before openHall.
 */
#include "ProtocolSystem/SingleSystem/SingleSystem.h"
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/MessageId.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/SettingsKey.h"
#include "app/TeachHand.h"
#include "app/UpgradeKind.h"
#include "app/UserInfo.h"
#include "collection/CollectionRules.h"
#include "collection/HeroUpgradeLayer.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Shared steps for the tests below. The order is login first, then openHall, since the hall shows
// the records that the login brought.
class HeroHall : public GameTest {
protected:
    /// With gold enough for anything.
    void loginRich(Account account)
    {
        // Overwrites whatever gold the caller put into the account, so a test that needs another
        // sum must set it after the login.
        account.gold = 19000;
        loginAs(account);
    }

    void openHall()
    {
        openPopup(HeroUpgradeLayer::create(), PopupTag::HeroUpgrade, 4);
        runFor(0.3f);
    }

    // For taps that lead to a request or an animation. The replies are taken in first and the half
    // second comes after them, so that movements started by a reply have also come to rest.
    void tapAndWait(std::string_view name)
    {
        tap(name);
        awaitReplies();
        runFor(0.5f);
    }

    /// The message that a tap brings up, which is then dismissed.
    int refusalOf(std::string_view name)
    {
        // Replies are not awaited, so the message has to come from the client's own check. The
        // popup is closed again because the next tap is meant for the hall underneath.
        tap(name);
        const int message = openMessage();
        closePopup(PopupTag::Confirm);
        return message;
    }

    // Counts a hand only if it is visible and hangs directly on the hall's popup, so hands that
    // belong to other screens do not disturb the result. An empty list means that the hall is
    // teaching nothing.
    std::vector<Vec2> shownHands() const
    {
        std::vector<Vec2> places;
        for (const TeachHand* hand : findAll<TeachHand>()) {
            if (hand->isVisible() && hand->parent() == findPopup(PopupTag::HeroUpgrade)) {
                places.push_back(hand->position());
            }
        }
        return places;
    }

    // The client's own count, which may run ahead of the server while replies are held back.
    static int gold() { return UserInfo::getInstance()->m_gold; }
};

} // namespace

TEST(CollectionRules, FreePointsStopAtWhatTheSkillsCanTake)
{
    // The cases fit the level less the ranks already bought, cut to the room left below rank 5.
    // Here 5 - (2 + 2 + 1) leaves 0.
    EXPECT_EQ(freeSkillPoints(5, {2, 2, 1}), 0);
    // The level would give 16 - 14 = 2 points, but the skills have room for 15 - 14 = 1.
    EXPECT_EQ(freeSkillPoints(16, {5, 5, 4}), 1);
    EXPECT_EQ(freeSkillPoints(18, {5, 5, 5}), 0);
    // Two skills have room for 10 ranks, so of the 12 - 8 = 4 points only 10 - 8 = 2 count.
    EXPECT_EQ(freeSkillPoints(12, {5, 3}), 2);
}

TEST_F(HeroHall, PotionsRaiseTheLevelAndBringSkillPoints)
{
    // Hero 2 starts with one rank at level 1, which uses up the one point of that level. Hero 3 is
    // not in the account, hence its dead button.
    loginRich({.items = {{5001, 2}}, .heroes = {{2, {.level = 1, .skills = {1, 0, 0}}}}});
    openHall();
    EXPECT_FALSE(isShown("Button_hero_up_exp")) << "the main hero takes no potions";
    EXPECT_FALSE(widget("Button_hero3").isTouchable());
    tap("Button_hero2");
    EXPECT_EQ(textOf("AtlasLabel_hero_exp"), "0<14");
    EXPECT_EQ(textOf("AtlasLabel_hero_skill"), "0");

    tapAndWait("Button_hero_up_exp");
    // The account holds no potion of the second kind. The refusal must cost no message to the
    // server, which the next line checks before a real potion is used.
    EXPECT_EQ(refusalOf("Button_hero_exp_2"), ConfirmId::NoPotion);
    EXPECT_TRUE(m_network.sent().empty());
    tapAndWait("Button_hero_exp_1");
    saveScreen("hall_potions");

    // Read after the reply. The exact level depends on the potion's worth, so the test asks only
    // for a rise and derives the labels from the level reached.
    const HeroDataInfo hero = heroOrBlank(2);
    ASSERT_GT(hero.level, 1);
    EXPECT_EQ(textOf("AtlasLabel_1"), "1");
    EXPECT_EQ(textOf("AtlasLabel_hero_level"), std::to_string(hero.level));
    // One rank was bought at the start, so the free points are the level less one.
    EXPECT_EQ(textOf("AtlasLabel_hero_skill"), std::to_string(hero.level - 1));
    expectClientMatchesServer();
}

TEST_F(HeroHall, TheTopLevelEndsThePotions)
{
    // Close enough to the last level that a single potion reaches it, while the stock of three
    // shows that it is the level and not a lack of potions that ends the feeding.
    loginRich({.items = {{5011, 3}}, .monsters = {{101, {.isObtained = true, .level = 17, .exp = 2963}}}});
    openHall();
    tap("Button_monster");
    tapAndWait("Button_monster_up_exp");
    // Heroes and bosses have potion buttons of their own, and the hero's must stay hidden on the
    // boss side.
    EXPECT_FALSE(isShown("Button_hero_exp_1"));
    tapAndWait("Button_boss_exp_1");

    // At the top the bar reads as full, 414 of 414, instead of starting again from 0.
    EXPECT_EQ(textOf("AtlasLabel_monster_exp"), "414<414");
    EXPECT_EQ(textOf("AtlasLabel_6").find(':'), std::string::npos);
    // The potion stays in view but goes dead, while the button that opened the potions disappears
    // altogether.
    EXPECT_TRUE(isShown("Button_boss_exp_1"));
    EXPECT_FALSE(widget("Button_boss_exp_1").isTouchable());
    EXPECT_FALSE(isShown("Button_monster_up_exp"));
    expectClientMatchesServer();
}

TEST_F(HeroHall, ASkillIsPaidAtOnceAndReadWhenNoPointIsLeft)
{
    // Level 16 with 14 ranks leaves one free point, and only the third skill still has room for
    // it.
    loginRich({.heroes = {{1, {.level = 16, .skills = {5, 5, 4}}}}});
    openHall();
    saveScreen("hall_hero");
    EXPECT_TRUE(textOf("AtlasLabel_hero_hp").ends_with(":0"));
    // A full skill is refused for its rank even though a point and the gold are at hand.
    EXPECT_EQ(refusalOf("Button_heroskill_1"), ConfirmId::SkillAtMaximum);

    const int price = upgradePrice(UpgradeKind::HeroSkill, 5);
    // Sets the gold one below the price and keeps the old sum. It has to be put back afterwards,
    // or the purchase below would fail and the client would differ from the server.
    const int before = std::exchange(UserInfo::getInstance()->m_gold, price - 1);
    EXPECT_EQ(refusalOf("Button_heroskill_3"), ConfirmId::NotEnoughGold);
    UserInfo::getInstance()->m_gold = before;

    // With the replies held back, the new gold and rank can only come from the client itself,
    // which books the purchase before the server answers. After the release both sides must agree.
    m_network.holdReplies();
    tap("Button_heroskill_3");
    EXPECT_EQ(gold(), before - price);
    EXPECT_EQ(textOf("AtlasLabel_hero_skill_3"), "5");
    m_network.releaseReplies();
    expectClientMatchesServer();

    // The last point is now spent, so a press on a skill opens its description instead of buying.
    // The press is split into phases because the text is shown while the finger is down.
    touch(TouchPhase::Began, centerOf(widget("Button_heroskill_2")));
    EXPECT_TRUE(isShown("Image_skillins_hero"));
    EXPECT_EQ(textOf("Label_skillins_hero"), localized("hero_skillinfo_1_2"));
    saveScreen("hall_skill_text");
    // The finger slides off the button before it lifts, and the text must not be left behind.
    touch(TouchPhase::Moved, {200, 600});
    touch(TouchPhase::Ended, {200, 600});
    EXPECT_FALSE(isShown("Image_skillins_hero"));
}

TEST_F(HeroHall, TheCardTurnsOnceAndBack)
{
    loginRich({});
    openHall();
    tap("Button_information_hero");
    // Comes before the turn has been given its time. The card must still end on its back, so a
    // touch during the turn may not set off a second one.
    tapAt({330, 275});
    runFor(0.5f);
    EXPECT_TRUE(isShown("Label_ins_hero"));
    EXPECT_FALSE(isShown("AtlasLabel_hero_exp"));
    saveScreen("hall_card_back");

    // On the back this button turns the card to the front again, where the experience label
    // returns.
    tapAndWait("Button_heroskill");
    EXPECT_FALSE(isShown("Label_ins_hero"));
    EXPECT_TRUE(isShown("AtlasLabel_hero_exp"));
    tap("Button_close");
    EXPECT_FALSE(popupIsOpen(PopupTag::HeroUpgrade));
}

TEST_F(HeroHall, TheMainHerosWeaponNeedsStarsThenLevel)
{
    loginRich(
        {.levelsWon = 8, .heroes = {{1, {.level = 1}}}, .edit = [](server::Player& player) { player.stars = 24; }});
    // The tutorial flag must be cleared before the hall opens, because the hand is already
    // expected right after the opening.
    Global::setBoolForKey(SettingsKey::TeachHero, false);
    openHall();
    EXPECT_TRUE(isShown("Image_heroupgrade_1"));
    EXPECT_EQ(shownHands(), (std::vector<Vec2>{{965, 120}}));

    // Touches the very spot the hand points to, which proves that the hand leads to the upgrade.
    tapAt({965, 120});
    expectClientMatchesServer();
    EXPECT_EQ(textOf("AtlasLabel_weapon_lv"), "1");
    // The 24 stars are a condition and not a price, so the count is unchanged after the upgrade.
    EXPECT_EQ(UserInfo::getInstance()->m_star, 24);
    EXPECT_TRUE(Global::getBoolForKey(SettingsKey::TeachHero));
    EXPECT_TRUE(shownHands().empty());
    EXPECT_FALSE(isShown("Image_heroupgrade_1"));
    // With the stars in hand, the next weapon is held up by the hero's level, which is still 1.
    EXPECT_EQ(refusalOf("Button_upgrade_hero"), ConfirmId::WeaponNeedsHeroLevel);

    // One star short, on the client only. The lack of stars is now met first: no message opens,
    // and the card shows 23 of 24 in place of the level refusal seen above.
    UserInfo::getInstance()->m_star = 23;
    tap("Button_hero1");
    tapAndWait("Button_upgrade_hero");
    EXPECT_EQ(openMessage(), 0);
    EXPECT_TRUE(isShown("Image_hero1_star"));
    EXPECT_EQ(textOf("AtlasLabel_hero1_star"), "23<24");
    saveScreen("hall_weapon_stars");
    tapAndWait("Button_heroequip");
    EXPECT_TRUE(isShown("Button_upgrade_hero"));
}

TEST_F(HeroHall, AWeaponTakesItsPiecesAndThenShowsWhereToFindMore)
{
    Account account{.heroes = {{2, {.level = 5}}}};
    // Six of each piece, which is enough for the first weapon and one too few for the need of
    // seven set below.
    for (int item = 4001; item <= 4012; ++item) {
        account.items[item] = 6;
    }
    loginRich(account);
    // Set after the login and before the opening. The position in the list gives the piece: index
    // 6 stands for item 4007, since index 0 is 4001. Zeros are skipped, so four pieces are shown,
    // with tags 0 to 3.
    UpGradeSystem::getInstance()->m_heroEquipItems[202].pieceCounts = {0, 5, 0, 0, 0, 0, 7, 0, 1, 1};
    openHall();
    tap("Button_hero2");
    tapAndWait("Button_upgrade_hero");
    EXPECT_EQ(heroOrBlank(2).equip, 1);
    expectClientMatchesServer();

    Widget& grid = widget("Label_items_title_fan");
    // Tag 1 is the second need that is not zero, the seven of item 4007. It does not react to
    // touch until an upgrade has failed for want of pieces.
    auto* lacking = grid.childByTag<Button>(1);
    ASSERT_NE(lacking, nullptr);
    EXPECT_FALSE(lacking->isTouchable());
    tapAndWait("Button_upgrade_hero");
    saveScreen("hall_weapon_pieces");
    // Still the one request of the first upgrade, so the second tap was stopped on the client.
    EXPECT_EQ(m_network.countSent(MessageId::UpgradeWeaponRequest), 1);
    EXPECT_EQ(lacking->pictureName(), "item4007.png");
    EXPECT_EQ(lacking->position(), Vec2(83, -43));
    // Four needs take tags 0 to 3; a fifth picture would mean that a zero was drawn or that the
    // first weapon's pieces were left in the grid.
    EXPECT_EQ(grid.childByTag(4), nullptr);

    // As after an attack in the arena.
    Global::getInstance()->m_gameMode = GameMode::Attack;
    tap(lacking);
    runFor(0.3f);
    saveScreen("hall_piece_sources");
    // A source that is not open to the player stays dead, while the second one leads on to its
    // level.
    EXPECT_FALSE(widget("Button_level3").isTouchable());
    tap("Button_level2");
    runIntoScene(SceneTag::WorldMap);
    // The level panel opens some time after the map has come up, so the test waits for it instead
    // of counting on a fixed delay.
    runUntil([] { return popupIsOpen(PopupTag::LevelPanel); });
    runFor(0.5f);
    tap("Button_start");
    runIntoBattle();
    EXPECT_EQ(Global::getInstance()->m_level, 1);
    // The mode left over from the attack must have been replaced on the way, or the level would
    // start as an attack.
    EXPECT_EQ(Global::getInstance()->m_gameMode, GameMode::Campaign);
}

TEST_F(HeroHall, AGradeIsRefusedForLevelPiecesStonesAndGoldInTurn)
{
    loginRich({});
    Global::getInstance()->m_bossStarUpgradeMap[1] = {.grade = 1, .stoneItem = 9002, .stoneCount = 2, .pieces = 3};
    BossDataInfo& boss = UpGradeSystem::getInstance()->m_bosses[101];
    // With no gold, level, pieces or stones, all four conditions fail at once. Each step below
    // cures one of them, so the next message shows the order in which they are tested.
    UserInfo::getInstance()->m_gold = 0;
    openHall();
    tap("Button_monster");
    EXPECT_TRUE(isShown("Image_stone_2"));

    EXPECT_EQ(refusalOf("Button_upgrade_monster"), ConfirmId::GradeNeedsBossLevel);
    boss.level = 1;
    EXPECT_EQ(refusalOf("Button_upgrade_monster"), ConfirmId::NotEnoughPieces);
    boss.piece = 3;
    EXPECT_EQ(refusalOf("Button_upgrade_monster"), ConfirmId::NotEnoughGradeStones);
    SingleSystem::getInstance()->addItem(9002, 2);
    EXPECT_EQ(refusalOf("Button_upgrade_monster"), ConfirmId::NotEnoughGold);
    EXPECT_TRUE(m_network.sent().empty());
}

TEST_F(HeroHall, HandsLeadToTheFirstGrade)
{
    loginRich({.items = {{9001, 9}}, .monsters = {{101, {.isObtained = true, .pieces = 9, .level = 1, .exp = 6}}}});
    Global::setBoolForKey(SettingsKey::TeachBoss, false);
    openHall();
    for (int step = 0; step < 2; ++step) {
        // Must stop the test when no hand is shown, since front() on an empty list is undefined.
        ASSERT_EQ(shownHands().size(), 1U);
        // The place is taken from the hand itself, so the second tap goes wherever the first one
        // moved it.
        tapAt(shownHands().front());
    }
    expectClientMatchesServer();
    runFor(1);
    saveScreen("hall_boss");

    EXPECT_EQ(bossOrBlank(101).starLevel, 1);
    EXPECT_TRUE(isShown("Image_star1_2"));
    EXPECT_FALSE(isShown("Image_star1_1"));
    EXPECT_FALSE(isShown("Image_bossupgrade_1"));
    EXPECT_TRUE(shownHands().empty());
    EXPECT_TRUE(Global::getBoolForKey(SettingsKey::TeachBoss));
}

TEST_F(HeroHall, AtTheTopGradeSparePiecesAreSold)
{
    // Stars 9 is one below the top. The upgrade takes part of the 99 pieces and leaves a rest to
    // sell.
    loginRich({.items = {{9004, 9}},
               .monsters = {{105, {.isObtained = true, .stars = 9, .pieces = 99, .level = 12, .exp = 1040}}}});
    openHall();
    tap("Button_monster");
    tap("Button_monster5");
    tapAndWait("Button_upgrade_monster");
    saveScreen("hall_boss_top");
    EXPECT_TRUE(isShown("Label_end"));
    EXPECT_FALSE(isShown("Button_level1"));

    const int before = gold();
    tapAndWait("Button_exchange");
    EXPECT_GT(gold(), before);
    // The sale takes the whole rest at once, and with no further grade there is nothing to need,
    // hence 0 of 0.
    EXPECT_EQ(textOf("AtlasLabel_9"), "0<0");
    EXPECT_EQ(refusalOf("Button_exchange"), ConfirmId::NoPiecesToSell);
    expectClientMatchesServer();

    // The view of a boss at the top must not stick: another boss shows its sources again.
    tap("Button_monster1");
    EXPECT_TRUE(isShown("Button_level1"));
}

TEST_F(HeroHall, ASaleOfBossPiecesLeavesTheTutorialAndTheMarksAsTheyWere)
{
    // Boss 101 is at the top with pieces to sell, and boss 102 has exactly the 5 pieces that the
    // first grade is made to need, so it carries a mark.
    loginRich({.monsters = {{101, {.isObtained = true, .stars = 10, .pieces = 40, .level = 12, .exp = 1040}},
                            {102, {.isObtained = true, .pieces = 5, .level = 3, .exp = 60}}}});
    Global::setBoolForKey(SettingsKey::TeachBoss, false);
    BossStarUpgradeInfo& firstGrade = Global::getInstance()->m_bossStarUpgradeMap[1];
    firstGrade = {.grade = 1, .pieces = 5};
    openHall();
    tap("Button_monster");
    ASSERT_TRUE(isShown("Image_bossupgrade_2"));
    // The marks are worked out at opening and after upgrades only.
    firstGrade.pieces = 6;

    const int before = gold();
    // Boss 102 is now one piece short, so working the marks out again would remove its mark. That
    // the mark survives shows that a sale does not do so, nor does it count as the upgrade that
    // ends the tutorial.
    tapAndWait("Button_exchange");
    EXPECT_GT(gold(), before);
    EXPECT_EQ(textOf("AtlasLabel_9"), "0<0");
    EXPECT_TRUE(isShown("Image_bossupgrade_2"));
    EXPECT_FALSE(Global::getBoolForKey(SettingsKey::TeachBoss));
    expectClientMatchesServer();
}

TEST_F(HeroHall, EveryUnitHasItsContent)
{
    Account account;
    for (int number = 1; number <= 5; ++number) {
        // Gives the heroes weapons 1, 3, 5, 7 and 9, so that the fifth one holds the last weapon.
        account.heroes[number] = {.level = 9, .weapon = 2 * number - 1};
        account.monsters[100 + number] = {.isObtained = true, .stars = number, .level = 9, .exp = 510};
    }
    loginRich(account);
    openHall();
    for (int number = 1; number <= 5; ++number) {
        tap(format("Button_hero%d", number));
        EXPECT_EQ(textOf("Label_name_hero"), localized(format("hero_name_%d", number)));
    }
    // Refers to hero 5, whom the loop left selected.
    EXPECT_FALSE(widget("Button_upgrade_hero").isTouchable()) << "weapon 9 is the last";
    tap("Button_monster");
    for (int number = 1; number <= 5; ++number) {
        tap(format("Button_monster%d", number));
        EXPECT_EQ(textOf("Label_name_monster"), localized(format("boss_name_%d", number)));
    }
}
