// Plays the comic that belongs before or after a level, or as a gallery all the comics seen so far.
#pragma once

#include "engine/Engine.h"

class StoryScene : public engine::Scene {
public:
    /// The `level` of the gallery.
    static constexpr int kGallery = -1;

    static StoryScene* scene(int level);
    bool init(int level);

    /// Whether a comic belongs before, or after, the level and is not the last one that the player saw.
    static bool isComicDueBefore(int level);
    static bool isComicDueAfter(int level);

protected:
    void onEnter() override;

private:
    void playComic(int number);
    void playOrder();
    void onFrameEvent(const std::string& event);
    void onGalleryComicEnded();
    void finish();
    void onTap();
    void gotoGameScene();
    void gotoMapScene();
    void gotoMenucScene();

    int m_level = 0;
    engine::Strong<engine::Armature> m_comic;
    /// The blinking line that invites the tap which leaves the scene.
    engine::Strong<engine::Node> m_prompt;
    bool m_finished = false;
    int m_galleryIndex = 0;
};
