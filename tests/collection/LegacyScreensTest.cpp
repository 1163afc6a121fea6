// No screen leads to these, so each is opened by hand and then worked by touch.
#include "app/Global.h"
#include "app/PopupTag.h"
#include "app/SceneTag.h"
#include "app/UserInfo.h"
#include "collection/CollectionRules.h"
#include "collection/HeroUpgradeLayer.h"
#include "collection/MonsterAtlasLayer.h"
#include "collection/SkillIntroLayer.h"
#include "collection/legacy/AboutScene.h"
#include "collection/legacy/AchievementScene.h"
#include "collection/legacy/AtlasChooseLayer.h"
#include "collection/legacy/HeroAtlasLayer.h"
#include "collection/legacy/HeroButton.h"
#include "collection/legacy/HeroScene.h"
#include "collection/legacy/HeroUpgradeScene.h"
#include "collection/legacy/MonsterIllustrateScene.h"
#include "collection/legacy/MonsterUpgradeLayer.h"
#include "collection/legacy/PieceCollectLayer.h"
#include "collection/legacy/ShopScene.h"
#include "collection/legacy/TowerUpgradeScene.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Logs in with the default account before each test, because the screens read the player's
// records. What a screen hands back belongs to the stage and must not be used after leaving it.
class LegacyCollection : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        loginAs();
    }

    // For whole scenes. The change is finished before returning, so that widgets are looked up in
    // the new scene and not in the one on its way out.
    template <class T>
    T* show(T* scene)
    {
        stage().showScene(scene);
        finishSceneChange();
        return scene;
    }

    // For popups, which lie over the running scene. The short wait lets the opening movement end
    // before anything is tapped.
    template <class T>
    T* open(T* popup, int tag)
    {
        openPopup(popup, tag, 4);
        runFor(0.3f);
        return popup;
    }

    // Fails if the back button leads to a scene other than the one named.
    void leaveFor(int sceneTag)
    {
        tap("Button_back");
        runIntoScene(sceneTag);
    }
};

} // namespace

TEST_F(LegacyCollection, TheChooserOpensTheHeroAtlasWhoseFiguresArePicked)
{
    open(AtlasChooseLayer::create(), PopupTag::MonsterAtlas);
    saveScreen("legacy_atlas_chooser");
    tap("Button_2");
    runIntoScene(SceneTag::Atlas);
    // at() throws when the atlas is missing, so the test fails here and does not go on with a bad
    // pointer.
    HeroAtlasLayer* atlas = findAll<HeroAtlasLayer>().at(0);

    tapAt({210, 520});
    // The row of figures needs time to bring the touched one forward; the focus is checked after
    // that.
    runFor(1.5f);
    saveScreen("legacy_hero_atlas");
    EXPECT_FALSE(atlas->m_figures[0]->m_focused);
    EXPECT_TRUE(atlas->m_figures[2]->m_focused);
    EXPECT_EQ(textOf("Label_name"), "Ember");
    // The argument counts from zero and the texts from one, so 7 gives the eighth hero.
    atlas->setUI(7);
    EXPECT_EQ(textOf("Label_ins"), localized("hero_ins_8"));
    leaveFor(SceneTag::Home);

    // The chooser went with the scene that was left, so it is opened afresh for its other button.
    open(AtlasChooseLayer::create(), PopupTag::MonsterAtlas);
    tap("Button_3");
    runIntoScene(SceneTag::Atlas);
    EXPECT_EQ(textOf("Label_name"), localized("monster_name_2"));
    // Here the atlas has not the tag by which it closes.
    tap("Button_close");
    runFor(0.5f);
    EXPECT_THAT(findAll<MonsterAtlasLayer>(), testing::SizeIs(1));
}

TEST_F(LegacyCollection, TheMonsterListSlidesToAPageAndChargesAtTheNextRefresh)
{
    auto* list = open(MonsterUpgradeLayer::create(), PopupTag::MonsterList);
    saveScreen("legacy_monster_list");
    tap("Button_2");
    runFor(1.1f);
    saveScreen("legacy_monster_page");
    // Looked up inside the panel, because a search by name alone could find the same label on
    // another monster's page.
    EXPECT_EQ(widget("Panel_info_2").find<TextWidget>("AtlasLabel_hp")->text(), std::to_string(monsterRecord(2)->hp));

    const int gold = UserInfo::getInstance()->m_gold;
    tap("Button_up_2");
    // The tap alone charges nothing. The price of 1 appears with readDate, which the test calls by
    // hand.
    EXPECT_EQ(UserInfo::getInstance()->m_gold, gold);
    list->readDate();
    EXPECT_EQ(textOf("AtlasLabel_57"), std::to_string(gold - 1));

    tap("Button_up_back");
    // The way back is a slide as well, and the scroll view must end exactly at 0.
    runFor(0.6f);
    EXPECT_EQ(widget("ScrollView").x(), 0);
    tap("Button_close");
    EXPECT_FALSE(popupIsOpen(PopupTag::MonsterList));
}

TEST_F(LegacyCollection, TheHallsUnusedPartsWork)
{
    auto* hall = open(HeroUpgradeLayer::create(), PopupTag::HeroUpgrade);
    // Added directly to the hall under its own tag, by which the test can tell that closing has
    // removed it from the hall.
    hall->addChild(SkillIntroLayer::create(3, 2), 0, PopupTag::SkillDescription);
    runFor(0.3f);
    saveScreen("legacy_skill_intro");
    EXPECT_EQ(textOf("Label_5"), localized("heroskilname_1"));
    tap("Button_close");
    EXPECT_EQ(hall->childByTag(PopupTag::SkillDescription), nullptr);

    hall->displayTip(1);
    // Asked for while the first tip is still up. The second is dropped: after a second the first
    // text stands there at full opacity.
    hall->displayTip(2);
    runFor(1);
    EXPECT_EQ(textOf("Label_tip"), localized("tip_heroupgrade_1"));
    EXPECT_EQ(widget("Image_tip").opacity(), 255);

    open(PieceCollectLayer::create(), PopupTag::PieceCollect);
    tap("Button_cancel");
    EXPECT_FALSE(popupIsOpen(PopupTag::PieceCollect));
}

TEST_F(LegacyCollection, TheCreditsRestAfterATouchAndRollOn)
{
    show(AboutScene::scene());
    // The inner container is what moves; the scroll view around it stays in place.
    const Node* credits = widget<ScrollView>("ScrollView").inner();
    const float top = credits->y();
    runFor(1);
    // The credits climb about 100 units a second, with 5 units allowed for the frame steps.
    EXPECT_NEAR(credits->y(), top + 100, 5);
    saveScreen("legacy_about");

    tapAt(kScreenCenter);
    // Taken after the touch. The credits must rest here for at least 2.5 seconds and be moving
    // again before 3.5 have passed.
    const float held = credits->y();
    runFor(2.5f);
    EXPECT_EQ(credits->y(), held);
    runFor(1);
    EXPECT_GT(credits->y(), held);
    leaveFor(SceneTag::Home);
}

TEST_F(LegacyCollection, AchievementPagesMoveTheirMark)
{
    show(AchievementScene::scene());
    saveScreen("legacy_achievements");
    // A pull of 500 units to the left goes one page on, and the mark has to move from the first
    // dot to the second.
    drag({900, 380}, {400, 380});
    runFor(1);
    EXPECT_FALSE(isShown("Image_0"));
    EXPECT_TRUE(isShown("Image_1"));
    leaveFor(SceneTag::WorldMap);
}

TEST_F(LegacyCollection, HeroCardsArePagedAndAHeroIsPicked)
{
    show(HeroUpgradeScene::scene());
    EXPECT_FALSE(isShown("Image_hero_1")) << "no second hero is chosen yet";
    // One step back reaches the first card, where the button for going further back vanishes.
    tap("Button_last");
    EXPECT_TRUE(isShown("Image_diamondBar"));
    EXPECT_FALSE(isShown("Button_last"));
    // Seven steps from the first card lead to the eighth and last, where the button for going on
    // vanishes.
    for (int page = 1; page < 8; ++page) {
        tap("Button_next");
    }
    saveScreen("legacy_hero_cards");
    EXPECT_TRUE(isShown("Panel_hero_8"));
    EXPECT_FALSE(isShown("Button_next"));

    show(HeroScene::scene());
    saveScreen("legacy_hero_picker");
    tap("Button_3");
    runIntoScene(SceneTag::WorldMap);
    // The number on the button is not the hero's id: the third button picks hero 7.
    EXPECT_EQ(Global::getInstance()->m_heroId, 7);
}

TEST_F(LegacyCollection, TheBestiaryAndTheStallShowTheirFigures)
{
    auto* bestiary = show(MonsterIllustrateScene::scene());
    EXPECT_FALSE(widget("Button_1").isTouchable());
    // Window 0 has no life figure. Moving on to 4 must then hide the head of window 0, so no
    // leftovers remain from the one before.
    bestiary->setMonsterWindow(0);
    EXPECT_FALSE(isShown("Image_life"));
    bestiary->setMonsterWindow(4);
    // Fills in the figures of the window chosen just before, so the two calls belong in this
    // order.
    bestiary->setMonsterInfo();
    saveScreen("legacy_bestiary");
    EXPECT_FALSE(isShown("head_0"));
    EXPECT_EQ(textOf("BitmapLabel_hp"), std::to_string(Global::getInstance()->getMonsterInfo(4, 1)->hp));

    auto* stall = show(ShopScene::scene());
    // The argument is added to the sum shown and does not replace it: 0 + 30 - 5 gives 25.
    stall->changeCoinLabel(30);
    stall->changeCoinLabel(-5);
    saveScreen("legacy_stall");
    EXPECT_EQ(textOf("AtlasLabel"), "25");
    leaveFor(SceneTag::Home);
}

TEST_F(LegacyCollection, TowerBonusesStopAtThirty)
{
    // Stored before the scene is shown, which starts from it. The first tap makes 29 into 30 and
    // the second must change nothing.
    settings().setInt("towerATK2", 29);
    show(TowerUpgradeScene::scene());
    tap("Button_8");
    tap("Button_8");
    saveScreen("legacy_trainer");
    EXPECT_EQ(textOf("Label_atk_2"), "30");
    // The limit has to hold for the global values too. The setting and the label count from one,
    // so number 2 is index 1 here.
    EXPECT_EQ(Global::getInstance()->m_towerATK, (std::array{0, 30, 0}));
    leaveFor(SceneTag::WorldMap);
}
