/*
 * Works the monster atlas by touch: raising stars, recruiting, selling spare pieces and finding
 * the levels that drop them. A test gives the server a set of monsters, and the atlas opens on the
 * reply to a data request. Lack of pieces or gold is made by changing the client's records for a
 * moment, while successful actions are compared with the server's player.
 */
#include "app/ConfirmId.h"
#include "app/Global.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/SettingsKey.h"
#include "app/UpgradeKind.h"
#include "app/UserInfo.h"
#include "collection/CollectionRules.h"
#include "collection/CollectionWidgets.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Opening goes through the request for monster data, as the popup is not created by hand here.
class MonsterAtlas : public GameTest {
protected:
    // Logs in with 5000 gold, the sum against which a sale is measured later, and opens the atlas
    // at once.
    void openWith(std::map<int, server::Unit> monsters, int levelsWon = 1)
    {
        loginAs({.levelsWon = levelsWon, .gold = 5000, .monsters = std::move(monsters)});
        open();
    }

    // Serves for reopening too, hence the closing first. Tests call it again after changing
    // settings or tables, so that the atlas is built from the new values.
    void open()
    {
        closePopup(PopupTag::MonsterAtlas);
        UpGradeSystem::getInstance()->sendMonsterDataRequest(MonsterDataMode::Atlas);
        awaitReplies();
        runFor(0.3f);
    }
};

} // namespace

TEST_F(MonsterAtlas, AStarNeedsItsPiecesAndItsGoldAndEndsTheTutorial)
{
    openWith({{2, {.isObtained = true, .pieces = 60}}});
    Global::setBoolForKey(SettingsKey::TeachMonster, false);
    // The flag could be cleared only after the login, which had already opened the atlas, so it is
    // opened a second time with the tutorial pending.
    open();
    saveScreen("atlas");
    EXPECT_TRUE(isShown("Image_upgrade_2"));
    EXPECT_FALSE(isShown("Button_fight"));
    EXPECT_FALSE(widget("Button_3").isTouchable());

    MonsetDataInfo& wolf = *monsterRecord(2);
    int& gold = UserInfo::getInstance()->m_gold;
    // Kept from before the upgrade. The call near the end asks again and gets the need of the
    // following star.
    const int need = piecesForNextStar(wolf);
    // Each row holds a value, an amount one too small for it, and the message due. The value is
    // restored at the end of the pass, so the gold is tested with enough pieces in hand.
    for (const auto& [value, tooLittle, message] :
         {std::tuple{&wolf.piece, need - 1, ConfirmId::NotEnoughMonsterPieces},
          std::tuple{&gold, upgradePrice(UpgradeKind::MonsterStar, 1) - 1, ConfirmId::NotEnoughGold}}) {
        const int before = std::exchange(*value, tooLittle);
        tap("Button_upgrade");
        EXPECT_EQ(openMessage(), message);
        closePopup(PopupTag::Confirm);
        *value = before;
    }

    tapAt({1020, 230});
    expectClientMatchesServer();
    EXPECT_EQ(textOf("AtlasLabel_level"), "1");
    // The pieces used are the old need, while the figure they are set against is the need of the
    // next star.
    EXPECT_EQ(textOf("AtlasLabel_piece"), outOfText(60 - need, piecesForNextStar(wolf)));
    EXPECT_TRUE(Global::getBoolForKey(SettingsKey::TeachMonster));
    tap("Button_close");
    EXPECT_FALSE(popupIsOpen(PopupTag::MonsterAtlas));
}

TEST_F(MonsterAtlas, AtTheTopStarARangedMonsterStaysRangedAndSellsItsPieces)
{
    openWith({{5, {.isObtained = true, .stars = 5, .pieces = 7}}});
    tap("Button_5");
    saveScreen("atlas_top_star");
    EXPECT_EQ(textOf("Label_atktype"), localized("monster_atktype_1"));
    // At the top there is no next star to look ahead to, and the card must still show the figures
    // of the present one.
    EXPECT_EQ(textOf("AtlasLabel_hp"), std::to_string(monsterRecord(5)->hp));
    EXPECT_FALSE(isShown("Button_upgrade"));

    tap("Button_exchange");
    expectClientMatchesServer();
    EXPECT_GT(UserInfo::getInstance()->m_gold, 5000);
    // With all pieces sold the button goes, so an empty sale cannot be asked for.
    EXPECT_FALSE(isShown("Button_exchange"));
}

TEST_F(MonsterAtlas, ALockedMonsterIsRecruitedWithPieces)
{
    openWith({{2, {.isObtained = false, .pieces = 60}}});
    saveScreen("atlas_recruit");
    tap("Button_fight");
    awaitReplies();
    EXPECT_EQ(monsterRecord(2)->piece, serverPlayer().units[2].pieces);
    // Recruiting costs pieces and not the whole stock is checked, only that client and server
    // agree on a smaller one.
    EXPECT_LT(monsterRecord(2)->piece, 60);
    EXPECT_FALSE(isShown("Button_fight"));

    open();
    EXPECT_TRUE(widget("Button_2").isTouchable());
    expectClientMatchesServer();
}

TEST_F(MonsterAtlas, TheCardTurnsAndOpenDropLevelsLeadToTheCampaign)
{
    openWith({{9, {.isObtained = true}}}, 4);
    // With four levels won, level 5 is open and level 6 is not. Monster 2 reads this entry, so its
    // first source leads on and its second is dead.
    Global::getInstance()->m_monsterMap[200].dropLevels = {5, 6, 1};
    open();
    tap("Button_information_monster");
    runFor(0.5f);
    EXPECT_TRUE(isShown("Label_monster_fan"));
    EXPECT_FALSE(isShown("Label_atktype"));
    tap("Button_29");
    runFor(0.5f);
    EXPECT_TRUE(isShown("Label_atktype"));

    tap("Button_9");
    // Monster 9 shows no sources, and the buttons must come back when monster 2 is chosen.
    EXPECT_FALSE(isShown("Button_level1"));
    tap("Button_2");
    EXPECT_FALSE(widget("Button_level2").isTouchable());
    tap("Button_level1");
    runIntoScene(SceneTag::WorldMap);
    runUntil([] { return popupIsOpen(PopupTag::LevelPanel); });
}
