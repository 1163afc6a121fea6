/*
 * Plays the comics before a level or in the gallery and checks which are shown and what is
 * remembered. StoryOrder in the settings decides both, so it is stored before the scene is made.
 */
#include "campaign/StoryScene.h"
#include "app/Global.h"
#include "app/SceneTag.h"
#include "app/SettingsKey.h"
#include "support/GameTest.h"

namespace {

class Story : public GameTest {
protected:
    void show(int level, int storedOrder)
    {
        loginAs();
        Global::setIntegerForKey(SettingsKey::StoryOrder, storedOrder);
        engine::stage().showScene(StoryScene::scene(level));
        runIntoScene(SceneTag::Story);
    }

    // The armature found last is taken as the one on top; there must be at least one.
    std::string topComic() const { return std::string(findAll<engine::Armature>().back()->armatureName()); }
};

TEST_F(Story, AComicCountsAsSeenOnceItBeginsAndATapSkipsToItsEnd)
{
    show(2, 3);
    EXPECT_EQ(topComic(), "anim_xinshouyindao_manhua1");
    // Checked while the comic is still playing: starting it is enough to mark it seen.
    EXPECT_FALSE(StoryScene::isComicDueBefore(2));
    EXPECT_TRUE(StoryScene::isComicDueBefore(5));
    EXPECT_FALSE(StoryScene::isComicDueBefore(9));

    EXPECT_FALSE(isShown("prompt"));
    tapAt(engine::kScreenCenter);
    EXPECT_TRUE(isShown("prompt"));
    EXPECT_TRUE(runningSceneIs(SceneTag::Story));
}

TEST_F(Story, TheGalleryPlaysWhatHasBeenSeenAndThenLeadsHome)
{
    show(StoryScene::kGallery, 3);
    tapAt(engine::kScreenCenter);
    std::string numbers;
    runUntil(
        [&] {
            // The condition is polled repeatedly, so a comic's last digit is added only when it
            // changes.
            if (!numbers.ends_with(topComic().back())) {
                numbers += topComic().back();
            }
            return isShown("prompt");
        },
        120);
    EXPECT_EQ(numbers, "213");
    EXPECT_EQ(Global::getIntegerForKey(SettingsKey::StoryOrder), 3);
    tapAt(engine::kScreenCenter);
    runIntoScene(SceneTag::Home);
}

} // namespace
