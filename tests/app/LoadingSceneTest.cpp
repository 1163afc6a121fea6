/*
 * Shows the loading scene for level 0 with different remembered comics and checks which scene
 * follows and that the kill counts are cleared on the way.
 */
#include "app/LoadingScene.h"
#include "app/DataModel.h"
#include "app/Global.h"
#include "app/SettingsKey.h"
#include "support/GameTest.h"

namespace {

using Loading = GameTest;

TEST_F(Loading, AComicComesFirstUnlessItWasTheLastOneSeen)
{
    struct Case {
        int level;
        int lastComic;
        int nextScene;
    };
    loginAs({.levelsWon = 4});
    // The comic of level 0 is number 1: after 0 or 3 it is shown, after 1 the battle starts at
    // once.
    for (const auto& [level, lastComic, nextScene] :
         {Case{0, 0, SceneTag::Story}, Case{0, 3, SceneTag::Story}, Case{0, 1, SceneTag::Battle}}) {
        Global::getInstance()->m_level = level;
        Global::setIntegerForKey(SettingsKey::StoryOrder, lastComic);
        DataModel::getInstance()->m_killCounts[0] = 15;
        engine::stage().showScene(LoadingScene::scene());
        // Without this wait the next one could end before the loading scene has even opened.
        runIntoScene(SceneTag::Loading);
        runUntil([] { return !runningSceneIs(SceneTag::Loading); });

        EXPECT_EQ(runningScene()->tag(), nextScene) << "after comic " << lastComic;
        EXPECT_EQ(DataModel::getInstance()->m_killCounts[0], 0);
    }
}

} // namespace
