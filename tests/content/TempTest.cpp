/*
 * Drives the story scene and the world map to chosen points and saves a screenshot at each,
 * checking no values itself.
 */
#include "app/LoadingScene.h"
#include "app/SceneTag.h"
#include "campaign/StoryScene.h"
#include "campaign/WorldMapScene.h"
#include "support/GameTest.h"
struct Tmp : GameTest {
    // Counts 60 calls of the condition as one second. The counter is raised before it is compared,
    // so wait(1) ends at the 61st call.
    void wait(int s)
    {
        int n = 0;
        runUntil([&] { return ++n > s * 60; }, 100);
    }
};
TEST_F(Tmp, Look)
{
    loginAs({.levelsWon = 35});
    for (int l : {0, 32}) {
        engine::stage().showScene(StoryScene::scene(l));
        runIntoScene(SceneTag::Story);
        wait(4);
        saveScreen("c" + std::to_string(l) + "a");
        if (l)
            tapAt({640, 360});
        else
            runUntil([&] { return isShown("prompt"); }, 30);
        wait(2);
        saveScreen("c" + std::to_string(l) + "b");
    }
    for (int l : {0, 14, 22, 40}) {
        engine::stage().showScene(WorldMapScene::createScene(false, 0));
        wait(1);
        // Each level has its own horizontal offset, further left for higher levels, so that
        // another stretch of the map is in the picture.
        findAll<engine::ScrollView>().back()->setContentOffset({l == 0    ? 0.f
                                                                : l == 14 ? -1150.f
                                                                : l == 22 ? -2200.f
                                                                          : -3320.f,
                                                                0});
        wait(1);
        saveScreen("m" + std::to_string(l));
    }
}
