// The gold of an attack as a player follows it: the counter in battle, the spoils of the result, the gold at home, and
// what the defender finds missing.
#include "journeys/Journey.h"

#include "ProtocolSystem/MailSystem/MailSystem.h"
#include "ProtocolSystem/PVPSystem/PVPSystem.h"
#include "app/DataModel.h"
#include "battle/roles/AttackBuilding.h"
#include "proto/logic_fight_fightend_request.pb.h"

namespace {

/// One attack's gold, from the search to the home base.
struct Tally {
    int afterSearch = 0;
    /// What the sends cost, as the report tells the server.
    int army = 0;
    /// What the two buildings gave up.
    int loot = 0;
    /// The counter under the result.
    int counterAtEnd = 0;
    /// The result's two coin rows.
    int shownWon = 0;
    int shownRankGold = 0;
    int home = 0;
};

class AttackSpoils : public Journey {
protected:
    /// Waits for the opponent, and gives the gold left after the search.
    int awaitOpponent(int beforeSearch)
    {
        runUntil([&] { return isShown("Panel_search_yes"); });
        EXPECT_EQ(gold(), beforeSearch - PVPSystem::getInstance()->m_searchCost);
        return gold();
    }

    /// From the sending to the home base, reading the figures on the way.
    Tally fightToTheEnd(int afterSearch)
    {
        Tally tally{.afterSearch = afterSearch};
        runUntil([&] { return isShown("Button_quit_victory"); }, 600);
        settle();
        tally.army = -m_network.lastSent<Logicfightfightendrequest>(MessageId::FightEndRequest).usedgold();
        tally.loot = battle().m_leftBuilding->m_lootTaken + battle().m_rightBuilding->m_lootTaken;
        tally.counterAtEnd = std::stoi(textOf("AtlasLabel_atk_ziji"));
        const std::vector<std::string> coins = coinRows();
        if (coins.size() == 2) {
            tally.shownWon = amountIn(coins[0]);
            tally.shownRankGold = amountIn(coins[1]);
        } else {
            ADD_FAILURE() << "the result has " << coins.size() << " coin rows";
        }

        tap("Button_quit_victory");
        runIntoScene(SceneTag::Home);
        tally.home = gold();
        expectClientMatchesServer();
        return tally;
    }

    /// The counter showed the army and the loot; the result shows the loot as won, never the army; home adds the rank's
    /// gold to what the counter showed last.
    static void expectSettled(const Tally& tally)
    {
        EXPECT_EQ(tally.counterAtEnd, tally.afterSearch - tally.army + tally.loot);
        EXPECT_EQ(tally.shownWon, tally.loot);
        EXPECT_EQ(tally.home, tally.afterSearch - tally.army + tally.shownWon + tally.shownRankGold);
    }

private:
    /// The amounts of the result's coin rows, as drawn: the digit font has no minus.
    std::vector<std::string> coinRows() const
    {
        std::vector<std::string> amounts;
        for (const engine::Widget* row : widget<engine::ListView>("ListView_battle_victory").items()) {
            const auto& parts = row->children();
            const bool isCoin = std::ranges::any_of(parts, [](const engine::Node* part) {
                const auto* picture = dynamic_cast<const engine::ImageView*>(part);
                return picture && picture->pictureName() == "icon_coin.png";
            });
            for (const engine::Node* part : parts) {
                if (const auto* amount = dynamic_cast<const engine::DigitLabel*>(part); amount && isCoin) {
                    std::string drawn = amount->text();
                    std::erase(drawn, '-');
                    amounts.push_back(drawn);
                }
            }
        }
        return amounts;
    }

    /// ":120" is 120.
    static int amountIn(const std::string& row)
    {
        EXPECT_TRUE(row.starts_with(':')) << row;
        return std::stoi(row.substr(1));
    }
};

TEST_F(AttackSpoils, APlayerLosesWhatTheResultShowsAsWonThoughTheArmyCostMore)
{
    m_host.storeIdentity = "attacker";
    const int attackerId = createAccount({.gold = 2200});
    m_host.storeIdentity = "defender";
    const int defenderId = createAccount({.gold = 920});
    const int defenderGold = m_server.player(defenderId).gold;

    playInChildProcess([&] {
        m_host.storeIdentity = "attacker";
        login();
        tapBuilding(BuildingKind::Arena);
        runIntoScene(SceneTag::Search);
        const int beforeSearch = gold();
        press("Button_search");
        const int afterSearch = awaitOpponent(beforeSearch);
        ASSERT_EQ(DataModel::getInstance()->m_defenderId, defenderId);
        press("Button_exchangemonster");
        press("Button_monster_2");
        press("Button_boss_1");
        tap("Button_fight");
        runIntoBattle();
        press("monsterbutton_0");

        const Tally tally = fightToTheEnd(afterSearch);
        expectSettled(tally);
        EXPECT_GT(tally.army, tally.loot) << "the attack costs more than it brings";
        EXPECT_EQ(m_server.player(attackerId).mailbox.reports.front().gold, tally.shownWon);
    });
    ASSERT_FALSE(HasFailure());

    const int won = m_server.player(attackerId).mailbox.reports.front().gold;
    EXPECT_GT(won, 0);
    login();
    EXPECT_EQ(gold(), defenderGold - won);
    EXPECT_EQ(MailSystem::getInstance()->m_fightNotices.at(0).gold, won);
}

TEST_F(AttackSpoils, ANewPlayersFirstRaidOnTheComputerShowsItsLootAndEndsAsTheCounterShowed)
{
    loginAs({.gold = 2520, .tutorialsDone = false});
    tapBuilding(BuildingKind::Arena);
    runIntoScene(SceneTag::Search);
    const int beforeSearch = gold();
    followHand();
    const int afterSearch = awaitOpponent(beforeSearch);
    ASSERT_LT(DataModel::getInstance()->m_defenderId, 0);
    // The army, the boss, a monster, and the attack.
    for (int step = 0; step < 4; ++step) {
        ASSERT_NO_FATAL_FAILURE(followHand());
    }
    runIntoBattle();
    // The deploy point, the send button, the boss's skill.
    for (int step = 0; step < 3; ++step) {
        ASSERT_NO_FATAL_FAILURE(followHand());
    }

    const Tally tally = fightToTheEnd(afterSearch);
    expectSettled(tally);
    EXPECT_GT(tally.loot, 0);
}

} // namespace
