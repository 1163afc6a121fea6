/*
 * Plays the attacker's side of a battle through its buttons: sending monsters, switching bosses
 * and retreating. attackWith() goes the player's way through the search screen, then puts the army
 * and the defender's medal into DataModel before the request that leads into the battle. The tests
 * tap the HUD and compare its labels and buttons with the counters in DataModel.
 */
#include "BattleUiTest.h"

#include "ProtocolSystem/PVPHeartSystem/PVPHeartSystem.h"
#include "app/SceneTag.h"
#include "battle/monsters/BossMonster.h"
#include "pvp/SearchScene.h"

namespace {

class AttackHud : public BattleUiTest {
protected:
    void attackWith(const std::array<int, DataModel::ArmySlots>& army)
    {
        const server::Unit owned{.isObtained = true};
        loginAs({.gold = 5000, .honour = 100, .monsters = {{2, owned}, {101, owned}, {102, owned}}});
        engine::stage().showScene(SearchScene::create(false));
        runIntoScene(SceneTag::Search);
        tap("Button_search");
        awaitReplies();
        // The battle takes the army from here when it starts, so it must be in place before the
        // request.
        DataModel::getInstance()->m_armySlots = army;
        DataModel::getInstance()->m_defenderMedal = 82;
        PVPHeartSystem::getInstance()->sendUsePVPHeartRequest();
        runIntoBattle();
    }

    /// The texts of the digit labels drawn inside `panel`, leaving out the empty ones.
    std::vector<std::string> figuresShownIn(const engine::Node& panel) const
    {
        std::vector<std::string> figures;
        for (const engine::DigitLabel* label : findAll<engine::DigitLabel>()) {
            // Climbs the parents, as a label may sit several levels below the panel; `above` ends
            // null when the panel is not among them.
            const engine::Node* above = label;
            while (above && above != &panel) {
                above = above->parent();
            }
            if (above && label->isShown() && !label->text().empty()) {
                figures.push_back(label->text());
            }
        }
        return figures;
    }
};

TEST_F(AttackHud, SendsWhileSwitchedOnAndRetreats)
{
    attackWith({1, 0, 2, 0, 0});
    EXPECT_EQ(textOf("AtlasLabel_honor_lose"), ">27");
    // Slot 1 is empty and no boss was taken, so neither gets a button.
    EXPECT_FALSE(findNode("monsterbutton_1"));
    EXPECT_FALSE(isShown("Button_boss_skill_1"));

    const DataModel& data = *DataModel::getInstance();
    tap("monsterbutton_2");
    runUntil([&] { return data.m_armySentCounts[2] > 0; });
    // The second tap switches the sending off, so the count taken next must still hold 10 s later.
    tap("monsterbutton_2");
    const int left = data.m_armyUnitsLeft;
    runFor(10);
    EXPECT_EQ(textOf("AtlasLabel_battlemonster"), std::to_string(left));
    EXPECT_EQ(data.m_armySentCounts[0], 0);

    // The count is set by hand, so the HUD must be told to refresh.
    DataModel::getInstance()->m_armyUnitsLeft = 0;
    hud().changeBattleMonsterNumber();
    EXPECT_FALSE(widget("monsterbutton_0").isTouchable());
    EXPECT_FALSE(widget("monsterbutton_2").isTouchable());

    tap("Button_exit");
    runUntil([&] { return isShown("Button_quit_battle_fail"); });
    runFor(0.3f);
    saveScreen("result_attack_defeat");
    EXPECT_EQ(figuresShownIn(widget("Panel_battle_fail")), std::vector<std::string>{">24"});
    tap("Button_quit_battle_fail");
    runIntoScene(SceneTag::Home);
    expectClientMatchesServer();
}

TEST_F(AttackHud, SwitchesBossesUntilOneDies)
{
    attackWith({1, 2, 0, 101, 102});
    // With 40 s for the first boss and 2 s for the second, a button shows whose cooldown it
    // follows.
    hud().setBossSkillCoolTime({40, 40}, {2, 2});
    tap("monsterbutton_0");
    runFor(1);
    tap("Button_boss_skill_2");
    runFor(2.5f);
    saveScreen("attack_hud");

    tap("boos_1");
    runFor(1);
    tap("Button_boss_skill_2");
    runFor(2.5f);
    // 2.5 s cover the second boss's 2 s, while the first boss's skill is still cooling.
    EXPECT_TRUE(widget("Button_boss_skill_2").isTouchable());

    battle().m_boss2->onDamage(1000000, AttackKind::Plain);
    runUntil([&] { return isShown("boos_1"); });
    runFor(1);
    EXPECT_FALSE(widget("boos_1").isTouchable());
    EXPECT_TRUE(widget("Button_boss_skill_1").isTouchable());
    // The panel is back with the first boss, whose second skill still has most of its 40 s to go;
    // its first was not used.
    EXPECT_FALSE(widget("Button_boss_skill_2").isTouchable());
}

} // namespace
