// No screen leads to these, so each is opened by hand and then worked by touch.
#include "pvp/ArenaFixture.h"

#include "app/DataModel.h"
#include "app/Global.h"
#include "app/LevelId.h"
#include "app/PopupTag.h"
#include "pvp/BattleScene.h"
#include "pvp/legacy/ChooseDefendMapLayer.h"
#include "pvp/legacy/ChoosePlayerLayer.h"

using namespace engine;

namespace {

// Logs in with monsters 3 and 4 obtained and starts each test on the battle scene, which is the
// hub that the popups are opened over.
class LegacyArena : public ArenaFixture {
protected:
    void SetUp() override
    {
        ArenaFixture::SetUp();
        loginAs({.monsters = {{3, {.isObtained = true}}, {4, {.isObtained = true}}}});
        showHub();
    }

    void showHub()
    {
        stage().showScene(BattleScene::scene());
        finishSceneChange();
    }

    void open(Node* popup, int tag)
    {
        openPopup(popup, tag, 4);
        runFor(0.3f);
    }
};

} // namespace

// Reaches the search scene twice, from the hub's own button and from the popup of opponent
// classes, and then fills an army there without the newer chooser.
TEST_F(LegacyArena, TheHubFindsAnOpponentWhomTheArmySceneAttacks)
{
    saveScreen("legacy_hub");
    tap("Button_attack");
    runIntoScene(SceneTag::Search);
    showHub();
    open(ChoosePlayerLayer::create(), PopupTag::OpponentClass);
    saveScreen("legacy_opponent_class");
    tap("Button_veteran");
    runIntoScene(SceneTag::Search);
    // Nothing is picked yet, so there is no army to attack with, and monster 5 is not obtained.
    EXPECT_FALSE(widget("Button_challenge").isTouchable());
    EXPECT_FALSE(widget("Button_5").isTouchable());

    // Units 1, 2 and 3 fill the three slots, and the tap on Button_pos_2 makes no room for 4. Only
    // after Button_pos_1 below does 4 get in.
    for (const char* name : {"Button_pos_2", "Button_1", "Button_2", "Button_3", "Button_4"}) {
        tap(name);
        runFor(0.3f);
    }
    EXPECT_FALSE(isShown("Image_4")) << "three slots are free at first";
    tap("Button_pos_1");
    tap("Button_4");
    runFor(0.3f);
    tap("addButton_2");
    runFor(0.6f);
    saveScreen("legacy_army");
    tap("Button_challenge");
    runUntil([] { return runningSceneIs(SceneTag::Loading); });
    // Four units were in; 2 was sent back, and 3 and 4 closed up behind 1.
    EXPECT_EQ(DataModel::getInstance()->m_armySlots, (Army{1, 3, 4, 0, 0}));
}

TEST_F(LegacyArena, TheMapChooserOffersWhatSuitsEachMap)
{
    open(ChooseDefendMapLayer::create(), PopupTag::DefenceMapChooser);
    // No map has been offered yet, so there is none to set.
    EXPECT_FALSE(isShown("Button_set"));
    tap("Button_close");
    EXPECT_FALSE(popupIsOpen(PopupTag::DefenceMapChooser));

    pvp().m_mapChoices = {{49, {.mapId = 50, .time = 65, .hp = 10, .price = 500}},
                          {50, {.mapId = 50, .time = 300, .hp = 20, .inUse = true}}};
    open(ChooseDefendMapLayer::create(), PopupTag::DefenceMapChooser);
    // The chooser opens at the last entry, so only the way to the left is open.
    EXPECT_FALSE(widget("Button_right").isTouchable());
    tap("Button_left");
    runFor(1);
    saveScreen("legacy_maps");
    // The 65 seconds of the entry on the left, as one minute and five seconds. The label's text
    // has a semicolon where the player sees the separator.
    EXPECT_EQ(textOf("AtlasLabel_time"), "01;05");
    EXPECT_TRUE(isShown("Button_buy"));
    EXPECT_FALSE(isShown("Button_set"));

    tap("Button_right");
    runFor(1);
    tap("Button_set");
    runIntoBattle();
    // Setting the map leads straight into the editor of the own defence, not into an attack.
    EXPECT_EQ(Global::getInstance()->m_gameMode, GameMode::Defence);
    EXPECT_EQ(Global::getInstance()->m_level, LevelId::PvpMap);
}
