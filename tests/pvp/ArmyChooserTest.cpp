/*
 * Works the army chooser by touch and then reads the army that it stored. openWith logs in, stores
 * an army, finds an opponent and opens the chooser, so each test starts from a known set of slots.
 * An army has five slots, three for monsters and then two for bosses, where boss 1 has the id 101
 * and an empty slot holds 0.
 */
#include "pvp/ArenaFixture.h"

#include "app/DataModel.h"
#include "app/PopupTag.h"

using namespace engine;

namespace {

class ArmyChooser : public ArenaFixture {
protected:
    void openWith(const Army& stored)
    {
        Account account;
        for (const int id : {3, 4, 102, 103}) {
            account.monsters[id] = {.isObtained = true};
        }
        loginAs(account);
        storeArmy(stored);
        findOpponent();
        openChooser();
    }

    Army closeAndRead()
    {
        runFor(0.6f);
        tap("Button_close");
        return storedArmy();
    }
};

} // namespace

TEST_F(ArmyChooser, PicksFillTheSlotsAndTheRestCloseUpWhenOneLeaves)
{
    openWith({});
    EXPECT_FALSE(isShown("Button_fight"));
    // Monster 9 is not among the units obtained, so 3, 1 and 4 take the three monster slots and 2
    // comes too late. Bosses 3 and 1 take the other two before boss 2.
    for (const char* unit :
         {"monster_9", "monster_3", "monster_1", "monster_4", "monster_2", "boss_3", "boss_1", "boss_2"}) {
        tap(std::string("Button_") + unit);
    }
    runFor(0.3f);
    saveScreen("arena_army");
    EXPECT_TRUE(isShown("Button_fight"));

    tap("addButton_monster_3");
    // A second tap on a chosen unit's own button takes it out, just as a tap on its slot does.
    tap("Button_boss_3");
    runFor(0.6f);
    // With 3 gone, 1 stands first and 4 moves up from third place to second.
    EXPECT_EQ(widget("addButton_monster_4").position(), Vec2(770, 55));
    EXPECT_EQ(widget("addButton_boss_1").position(), Vec2(380, 55));
    EXPECT_EQ(closeAndRead(), (Army{1, 4, 0, 101, 0}));
    EXPECT_FALSE(popupIsOpen(PopupTag::ArmyChooser));
    EXPECT_TRUE(isShown("Button_fight"));
}

// The unit is in the army at the start, so four taps that each switched it would leave it in. The
// empty army shows that not every quick tap counts.
TEST_F(ArmyChooser, QuickTapsNeverPutAUnitIntoTwoSlots)
{
    openWith({2, 0, 0, 0, 0});
    for (int taps = 0; taps < 4; ++taps) {
        tap("Button_monster_2");
    }
    EXPECT_EQ(closeAndRead(), Army{});
    EXPECT_FALSE(isShown("Button_fight"));
}

TEST_F(ArmyChooser, StoredIdsThatAreNoUnitsAreSkipped)
{
    // 77 and -4 are no units, and 101 is a boss in a monster slot. Only 2 and 102 stay, each first
    // in its group.
    openWith({77, 2, 101, -4, 102});
    EXPECT_EQ(widget("addButton_monster_2").position(), Vec2(640, 55));
    EXPECT_EQ(closeAndRead(), (Army{2, 0, 0, 102, 0}));
}

// The test never closes the chooser, so the battle has to take what stands in its slots when the
// time runs out: 2 from the store and 4 from a tap, without the 3 that was sent back.
TEST_F(ArmyChooser, TheCountdownTakesTheArmyOfTheOpenChooser)
{
    openWith({2, 0, 0, 0, 0});
    tap("Button_monster_4");
    tap("Button_monster_3");
    runUntil([&] { return textOf("AtlasLabel_time") == "0;04"; });
    EXPECT_FALSE(isShown("Button_fight"));
    // A unit sent back while others stay does not offer the fight again.
    tap("addButton_monster_3");
    runFor(0.6f);
    EXPECT_FALSE(isShown("Button_fight"));
    runIntoBattle();
    EXPECT_EQ(DataModel::getInstance()->m_armySlots, (Army{2, 4, 0, 0, 0}));
}
