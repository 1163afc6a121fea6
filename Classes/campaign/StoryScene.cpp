/*
 * Maps levels to comics and plays either the comic of one level or the gallery as a scene. For a
 * level, onEnter stores the comic's order and plays it; for the gallery it starts at index 0 and
 * goes on up to the stored order. Animation events lead to finish, which sets m_finished and shows
 * the prompt, and only then does a tap leave for the battle, the map or the home base. The stored
 * order thus serves both as the mark of the last comic begun and as the length of the gallery.
 */
#include "campaign/StoryScene.h"

#include "app/Global.h"
#include "app/SceneTag.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/WidgetHelpers.h"
#include "battle/scene/GameMainScene.h"
#include "campaign/WorldMapScene.h"
#include "home/MenuScene.h"

#include <algorithm>

using namespace engine;

namespace {

struct Chapter {
    int level;
    // True for a comic that plays after its level and leads to the map, false for one that plays
    // before it and leads into the battle.
    bool followsLevel;
};

/// In story order. The stored order is the position, from 1, of the last one that began.
constexpr Chapter kChapters[] = {{0, false},  {2, false},  {5, false},  {8, false}, {9, true},
                                 {12, false}, {15, false}, {18, false}, {19, true}, {22, false},
                                 {25, false}, {29, true},  {32, false}};
constexpr int kGallerySize = 18;
constexpr float kGalleryPause = 1.5f;
constexpr float kBlinkSeconds = 2.5f;
constexpr int kTouchPriority = -10;

/// 0 for a level without a comic.
int orderOf(int level)
{
    // Level 5 is in the third row and gives 3; level 4 is in none and gives 0.
    const Chapter* found = std::ranges::find(kChapters, level, &Chapter::level);
    return found == std::end(kChapters) ? 0 : static_cast<int>(found - kChapters) + 1;
}

bool followsLevel(int level)
{
    // The order is tested first, because a level without a comic would index the table at -1.
    return orderOf(level) > 0 && kChapters[orderOf(level) - 1].followsLevel;
}

/// The first two comics are numbered the other way round.
int comicOf(int order)
{
    // Order 1 plays comic 2 and order 2 plays comic 1; from 3 on the numbers agree.
    return order <= 2 ? 3 - order : order;
}

int storedOrder()
{
    return Global::getIntegerForKey(SettingsKey::StoryOrder);
}

bool hasUnseenComic(int level)
{
    // Only the comic stored last counts as seen. With 4 stored, level 2, whose order is 2, is due
    // again.
    return orderOf(level) > 0 && orderOf(level) != storedOrder();
}

} // namespace

bool StoryScene::isComicDueBefore(int level)
{
    return hasUnseenComic(level) && !followsLevel(level);
}

bool StoryScene::isComicDueAfter(int level)
{
    return hasUnseenComic(level) && followsLevel(level);
}

StoryScene* StoryScene::scene(int level)
{
    return make<StoryScene>(level);
}

bool StoryScene::init(int level)
{
    m_level = level;
    setTag(SceneTag::Story);

    m_prompt =
        make<BitmapLabel>(localized(level == kGallery ? "story_tobecontinued" : "story_continue"), "font_language.fnt");
    m_prompt->setName("prompt");
    m_prompt->setPosition({640, 100});
    m_prompt->setScale(2);
    m_prompt->setVisible(false);
    // The blinking runs from the start on the hidden prompt; finish only makes it visible.
    m_prompt->run(act::forever(act::sequence(act::fadeIn(kBlinkSeconds), act::fadeOut(kBlinkSeconds))));
    addChild(m_prompt, 2);

    TouchHandler handler;
    handler.priority = kTouchPriority;
    handler.began = [](const Touch&) { return true; };
    handler.ended = [this](const Touch&) { onTap(); };
    setTouchHandler(std::move(handler));
    return true;
}

void StoryScene::onEnter()
{
    if (m_level == kGallery) {
        playOrder();
    } else if (const int order = orderOf(m_level); order > 0) {
        // Stored as the comic begins, so one that is skipped counts as seen too.
        Global::setIntegerForKey(SettingsKey::StoryOrder, order);
        playComic(comicOf(order));
    } else {
        // No comic is made here, so m_comic stays null. That is why finish must run: onTap uses
        // m_comic only while the scene is unfinished.
        finish();
    }
}

void StoryScene::playComic(int number)
{
    m_comic = makeArmature(format("anim_xinshouyindao_manhua%d", number), "Animation1");
    m_comic->setPosition(kScreenCenter);
    m_comic->setEventHandler([this](const std::string& event) { onFrameEvent(event); });
    addChild(m_comic);
}

void StoryScene::playOrder()
{
    // The pointer is taken before playComic puts the next comic into m_comic. The old one stays a
    // child of the scene and fades over the new one's start until the action removes it.
    if (Armature* previous = m_comic) {
        previous->run(act::sequence(act::fadeOut(0.5f), act::call([previous] { previous->removeFromParent(); })));
    }
    playComic(comicOf(m_galleryIndex + 1));
}

void StoryScene::onFrameEvent(const std::string& event)
{
    if (m_level != kGallery) {
        // Either event ends a level's comic. One that arrives after a tap has finished it only
        // sets the same values again.
        if (event == "onfinish1" || event == "onfinish2") {
            finish();
        }
    } else if (event == "onfinish1") {
        onGalleryComicEnded();
    }
}

void StoryScene::onGalleryComicEnded()
{
    // With 3 stored, indexes 0, 1 and 2 are played and the third ending finishes. The first comic
    // is played before this test, so it is shown even if nothing is stored.
    if (++m_galleryIndex < std::min(storedOrder(), kGallerySize)) {
        after(kGalleryPause, [this] { playOrder(); });
    } else {
        finish();
    }
}

void StoryScene::finish()
{
    m_finished = true;
    m_prompt->setVisible(true);
}

void StoryScene::onTap()
{
    if (!m_finished) {
        // A tap skips to the completed page; the gallery cannot be hurried.
        if (m_level != kGallery) {
            m_comic->play("Animation2");
            finish();
        }
        return;
    }
    // Removed before the fade starts, so that another tap during it cannot begin a second change
    // of scene.
    removeTouchHandlers();
    if (m_level == kGallery) {
        gotoMenucScene();
    } else if (followsLevel(m_level)) {
        gotoMapScene();
    } else {
        gotoGameScene();
    }
}

void StoryScene::gotoGameScene()
{
    // The battle's mode comes from Global, which must be set before this scene is left.
    fadeToScene(GameMainScene::scene(Global::getInstance()->m_gameMode));
}

void StoryScene::gotoMapScene()
{
    // Hands on the number of the following level: the comic of level 9 passes 10.
    fadeToScene(WorldMapScene::createScene(false, m_level + 1));
}

void StoryScene::gotoMenucScene()
{
    fadeToScene(MenuScene::scene());
}
