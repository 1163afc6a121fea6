/*
 * Ends a battle by hand with fixed results and checks the result screen that follows: its rows,
 * and where its buttons lead. The battle is stopped first, then told its outcome, and the panel
 * appears only after the stars have played, so the tests let time pass before they read or tap.
 * Rows are compared as one string, which checks pictures, amounts and order together.
 */
#include "BattleUiTest.h"

#include "app/ConfirmId.h"
#include "app/MessageId.h"
#include "app/SceneTag.h"
#include "app/UserInfo.h"

namespace {

class GameResult : public BattleUiTest {
protected:
    /// Each row's pictures, apart from its frames, and its amount.
    std::string rowsOf(std::string_view list) const
    {
        std::string text;
        for (const engine::Widget* row : widget<engine::ListView>(list).items()) {
            // The row comes first, as it may itself be a picture. Only direct children follow,
            // nothing deeper.
            std::vector<const engine::Node*> parts{row};
            parts.insert(parts.end(), row->children().begin(), row->children().end());
            for (const engine::Node* part : parts) {
                if (const auto* amount = dynamic_cast<const engine::DigitLabel*>(part)) {
                    text += amount->text() + " ";
                } else if (const auto picture = dynamic_cast<const engine::ImageView&>(*part).pictureName();
                           !picture.starts_with("game_box") && !picture.starts_with("atlas") &&
                           picture != "result_amount") {
                    // A part that is neither a digit label nor an image makes the reference cast
                    // above throw, so an unexpected kind of row fails the test instead of being
                    // skipped.
                    text += picture;
                }
            }
        }
        return text;
    }

    void win()
    {
        battle().stopForReport();
        battle().onEndGame(120, 3, 5001, 8, 4);
        // The button shows up only at the end of the animation; the short wait after it lets the
        // screen settle before a tap.
        runUntil([&] { return isShown("Button_next"); });
        runFor(0.3f);
    }
};

TEST_F(GameResult, ListsRewardsAndKillsOnceTheStarsHavePlayed)
{
    startFirstLevel({.heroes = {{2, {}}}, .secondHero = 2});
    // The index is one less than the number in the picture: index 6 gives monster_7.png and index
    // 1 monster_2.png. Setting them in falling order shows that the list sorts by index.
    DataModel::getInstance()->m_killCounts[6] = 3;
    DataModel::getInstance()->m_killCounts[1] = 12;
    battle().stopForReport();
    battle().onEndGame(120, 3, 5001, 8, 4);
    runFor(1);
    EXPECT_FALSE(isShown("Panel_game_victory"));
    runFor(1);
    saveScreen("result_victory");
    EXPECT_EQ(rowsOf("ListView_game_victory"), "hero_head_1.png:8 hero_head_2.png:4 icon_coin.png:120 item5001.png:1 ");
    EXPECT_EQ(rowsOf("ListView_monster"), "monster_2.png:12 monster_7.png:3 ");

    UserInfo::getInstance()->m_stamina = 0;
    // Clears the record, so the count below covers only the replay, which must be refused before a
    // request goes out.
    m_network.forgetSent();
    tap("Button_replay");
    EXPECT_EQ(openMessage(), ConfirmId::NoEnergy);
    EXPECT_EQ(m_network.countSent(MessageId::UseStaminaRequest), 0);
}

TEST_F(GameResult, TheComicAfterARegionPlaysOnceOnTheWayToTheMap)
{
    startFirstLevel();
    win();
    // The level is changed after the win, because Button_next goes by its value at the time of the
    // tap.
    Global::getInstance()->m_level = 9;
    tap("Button_next");
    runIntoScene(SceneTag::Story);
    tapAt(engine::kScreenCenter);
    tapAt(engine::kScreenCenter);
    runIntoScene(SceneTag::WorldMap);

    startLevel(0);
    win();
    Global::getInstance()->m_level = 9;
    // With 5 stored, the comic after level 9 counts as seen, and the same button leads straight to
    // the map.
    Global::setIntegerForKey(SettingsKey::StoryOrder, 5);
    tap("Button_next");
    EXPECT_TRUE(runningSceneIs(SceneTag::WorldMap));
}

TEST_F(GameResult, AWonAttackListsItsSpoils)
{
    startFirstLevel();
    Global::getInstance()->m_gameMode = GameMode::Attack;
    battle().stopForReport();
    // The 30, 1450, 200 and the pair 101 and 9 come back in the rows below. Here the monster's
    // number is used as given, without adding one.
    battle().onPVPEndGame(30, 1450, 200, 2, 101, 9, 0, 0);
    runFor(2);
    saveScreen("result_attack_victory");
    EXPECT_EQ(rowsOf("ListView_battle_victory"),
              "icon_honor.png:30 icon_coin.png:1450 icon_coin.png:200 monster_101.png:9 ");
    tap("Button_quit_victory");
    runIntoScene(SceneTag::Home);
}

} // namespace
