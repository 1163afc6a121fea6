/*
 * Plays one long visit home by touches, on an account stocked beforehand with what the errands
 * spend. Each errand changes the game through its buttons, checks the result on the screen or the
 * server, and calls finishErrand, which closes what is open so that the next one starts from home.
 * The errands share one account, so their order counts: the hero hall is upgraded before its third
 * hero is trained, and claimTasks counts what the earlier errands have finished. A skipped day
 * then shows what comes back.
 */
#include "journeys/Journey.h"

#include "app/ItemId.h"
#include "app/TaskId.h"

namespace {

class DayAtHome : public Journey {
protected:
    /// Closes what is open. Every errand must leave the counters, the game and the server in agreement.
    void finishErrand(const char* errand)
    {
        // Names the errand in each failure below, since all errands share these checks.
        SCOPED_TRACE(errand);
        ASSERT_EQ(openMessage(), 0);
        // Back is pressed until the game asks whether to exit, which it does once nothing else is
        // left to close. The limit of four presses keeps a panel that refuses to close from
        // hanging the test.
        for (int popups = 0; popups < 4 && openMessage() != ConfirmId::ExitGame; ++popups) {
            pressBack();
            settle();
        }
        // Declines to exit, so that the game goes on at home.
        press("Button_cancel");
        runFor(2);
        EXPECT_EQ(textOf("AtlasLabel_coin"), std::to_string(gold()));
        EXPECT_EQ(textOf("AtlasLabel_diamond"), std::to_string(diamonds()));
        expectClientMatchesServer();
    }

    void signIn()
    {
        press("Button_daily_awards");
        press("Button_receive");
        EXPECT_EQ(serverPlayer().signIns, 1);
        finishErrand("signing in");
    }

    void readMail()
    {
        const int before = diamonds();
        press("Button_mail");
        // The number of mails is left open. A failed press ends the loop too, or a button that
        // stays would keep it going for ever.
        while (isShown("SystemButton") && !HasFailure()) {
            press("SystemButton");
        }
        EXPECT_GT(diamonds(), before);
        finishErrand("the mail");
    }

    void emptyTheMine()
    {
        const int before = gold();
        tapBuilding(BuildingKind::GoldMine);
        EXPECT_GT(gold(), before);
        finishErrand("the mine");
    }

    // Starts the upgrade, then chooses the building again to reach the button that ends the wait.
    // The expected level is fixed at 2, so this fits only a building that starts at level 1.
    void upgradeAtOnce(int kind)
    {
        tapBuilding(kind);
        press("Button_upgrade");
        tapBuilding(kind);
        press("Button_upgrade_speedup");
        EXPECT_EQ(building(kind).m_level, 2);
        finishErrand("an upgrade");
    }

    void goShopping()
    {
        tapBuilding(BuildingKind::Shop);
        press("Button_shop2_coin");
        // "comfirm" and "confirm" are the names of different buttons, and each must be spelt as
        // the layout has it.
        press("Button_comfirm");
        EXPECT_TRUE(isShown("Image_shop_sellout2"));
        press("Button_f5");
        press("Button_shop_diamond");
        press("Button_shop4_diamond");
        press("Button_confirm");
        for (const char* card : {"Button_shop7_diamond", "Button_shop8_diamond", "Button_shop1_diamond"}) {
            press(card);
            press("Button_comfirm");
        }
        // One of the purchases above has to leave a shield that is still running. The test's last
        // part relies on its having ended a day later.
        EXPECT_GT(serverPlayer().arena.shieldEnd, serverTime());
        finishErrand("the shops");
    }

    void hireWorkers()
    {
        enter(BuildingKind::WorkersLodge);
        press("Button_worker1_add");
        press("Button_worker2_add");
        EXPECT_EQ(serverPlayer().goldWorkers, 1);
        EXPECT_EQ(serverPlayer().builders, 1);
        finishErrand("the workers");
    }

    void trainAHeroAndABoss()
    {
        enter(BuildingKind::HeroHall);
        press("Button_hero3"); // who came with the hall's new level
        press("Button_hero_up_exp");
        press("Button_hero_exp_2");
        press("Button_cancel");
        press("Button_heroskill_1");
        press("Button_heroskill_2");
        press("Button_upgrade_hero");
        // at() throws when the server has no hero 3, which ends the test here if the hall's
        // upgrade did not bring him.
        const server::Hero hero = serverPlayer().heroes.at(3);
        EXPECT_GT(hero.level, 1);
        EXPECT_EQ(hero.weapon, 1);

        press("Button_monster");
        press("Button_monster_up_exp");
        press("Button_boss_exp_2");
        press("Button_cancel");
        press("Button_upgrade_monster");
        EXPECT_EQ(serverPlayer().units.at(101).stars, 1);
        finishErrand("the hero hall");
    }

    void raiseAMonster()
    {
        enter(BuildingKind::MonsterBuilding);
        press("Button_2");
        press("Button_upgrade");
        EXPECT_EQ(serverPlayer().units.at(2).stars, 1);
        finishErrand("the den");
    }

    // The first new name goes through without a question, the second has to be confirmed. Typing
    // appends to what the field holds, so "Rowan" and " II" give "Rowan II".
    void renameTwice()
    {
        press("Button_head");
        press("Button_47");
        type("TextField_17", "Rowan");
        press("Button_23");
        type("TextField_17", " II");
        press("Button_23");
        expectAndConfirm(ConfirmId::ConfirmRename);
        finishErrand("the name");
        EXPECT_EQ(textOf("Label_name"), "Rowan II");
    }

    /// Gives the number of tasks that the day has finished.
    int claimTasks()
    {
        // This function returns a value, so it can't use ASSERT macros, which return nothing. The
        // mark must be shown while rewards wait and be gone once they are claimed.
        EXPECT_TRUE(isShown("Image_task"));
        press("Button_task");
        int claimed = 0;
        for (; isShown("ReceiveButton") && !HasFailure(); ++claimed) {
            // Looks up the first row afresh each time, so a task that can be claimed has to stand
            // there for as long as any such button is shown.
            tap(widget<engine::ListView>("ListView_task").item(0)->find("ReceiveButton"));
            settle();
        }
        finishErrand("the tasks");
        EXPECT_FALSE(isShown("Image_task"));
        return claimed;
    }

    void buyGoldOnTheMap()
    {
        tapBuilding(BuildingKind::CampaignGate);
        runIntoScene(SceneTag::WorldMap);
        buyGold("AtlasLabel_coin");
        tap("Button_back");
        runIntoScene(SceneTag::Home);
        finishErrand("the map");
    }
};

TEST_F(DayAtHome, EveryErrandIsDoneAndTheNextDayBringsNewOnes)
{
    Account account{.levelsWon = 5,
                    .gold = 14000,
                    .diamonds = 2000,
                    .items = {{5002, 1}, {5012, 1}, {9001, 9}},
                    .monsters = {{2, {.isObtained = true, .pieces = 30}}, {101, {.isObtained = true, .pieces = 9}}},
                    .buildings = {{BuildingId::Castle, 2}}};
    // Six of each of the twelve pieces, for the weapon that the hero is given later.
    for (int weaponPiece = 4001; weaponPiece <= 4012; ++weaponPiece) {
        account.items[weaponPiece] = 6;
    }
    loginAs(account);

    signIn();
    readMail();
    emptyTheMine();
    upgradeAtOnce(BuildingKind::HeroHall);
    goShopping();
    hireWorkers();
    trainAHeroAndABoss();
    raiseAMonster();
    renameTwice();
    // A weapon, a grade, two skills, a chest, a building, and the hall's own.
    EXPECT_EQ(claimTasks(), 6);
    buyGoldOnTheMap();

    // After a night in the background the game logs in again by itself.
    m_application.onBackground();
    // 86400 seconds, a full day: enough for the next daily award, for the bought shield to run out
    // and for the mine to fill again.
    skipClock(24 * 3600);
    m_application.onForeground();
    runIntoScene(SceneTag::Welcome);
    runIntoScene(SceneTag::Home);
    EXPECT_TRUE(isShown("Image_daily_awards"));
    EXPECT_TRUE(isShown("Image_shield_none"));
    emptyTheMine();
}

} // namespace
