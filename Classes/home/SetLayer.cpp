/*
 * Lets the player switch music and effects and open the help, about and gallery screens. A switch
 * changes three things together: the flag in the shared SoundManager, the stored setting and the
 * pair of buttons on show. Music also depends on whether it was on when the popup opened, which
 * decides between pausing and stopping, and between resuming and starting.
 */
#include "home/SetLayer.h"

#include "app/PopupTag.h"
#include "app/Screen.h"
#include "app/SettingsKey.h"
#include "app/SoundManager.h"
#include "app/UserInfo.h"
#include "campaign/StoryScene.h"
#include "home/AboutLayer.h"
#include "home/HelpLayer.h"

using namespace engine;

bool SetLayer::init()
{
    constexpr int kSubPopupZ = 5;
    const SoundManager* sound = SoundManager::sharedGameSoundManager();
    // Read once, before any switch can change the flag, and left alone afterwards: it describes
    // the moment of opening, not the present state.
    m_musicWasOn = sound->isOpenMusic;

    initLayout("UI_Setting.ExportJson");
    bounce(find("Image_1"));
    setText("Label_var", UserInfo::getInstance()->m_versionName);

    onTap(find("Button_close"), UiSound::Close, [this] { close(); });
    onTap(find("Button_about"), UiSound::Click, [] { openPopup(AboutLayer::create(), PopupTag::About, kSubPopupZ); });
    onTap(find("Button_help"), UiSound::Click, [] { openPopup(HelpLayer::create(), PopupTag::Help, kSubPopupZ); });
    onTap(find("Button_feedback"), [] { fadeToScene(StoryScene::scene(StoryScene::kGallery)); });

    // A button is named for the state that it shows, and a tap leaves that state.
    onTap(find("Button_music_on"), UiSound::Click, [this] { switchMusic(false); });
    onTap(find("Button_music_off"), UiSound::Click, [this] { switchMusic(true); });
    onTap(find("Button_sound_on"), UiSound::Click, [this] { switchEffects(false); });
    onTap(find("Button_sound_off"), UiSound::Click, [this] { switchEffects(true); });
    showSwitch("music", sound->isOpenMusic);
    showSwitch("sound", sound->isOpenEffect);
    return true;
}

void SetLayer::showSwitch(const char* name, bool on)
{
    setOffered(find(format("Button_%s_on", name)), on);
    // The two buttons get opposite states, so exactly one of them can be tapped.
    setOffered(find(format("Button_%s_off", name)), !on);
}

void SetLayer::switchMusic(bool on)
{
    SoundManager* sound = SoundManager::sharedGameSoundManager();
    sound->isOpenMusic = on;
    // If the popup opened with music on, off and on again means pause and resume, so the tune goes
    // on from where it was. If it opened with music off, the first tap starts the home tune, the
    // next stops it and a third starts it afresh.
    if (on && m_musicWasOn) {
        sound->resumeBackgroundMusic();
    } else if (on) {
        sound->playBackgroundMusic(Music::Home);
    } else if (m_musicWasOn) {
        sound->pauseBackgroundMusic();
    } else {
        sound->stopBackgroundMusic();
    }
    settings().setBool(SettingsKey::Music, on);
    showSwitch("music", on);
}

void SetLayer::switchEffects(bool on)
{
    SoundManager* sound = SoundManager::sharedGameSoundManager();
    sound->isOpenEffect = on;
    if (!on) {
        // Clearing the flag does not end effects that are already sounding, so they are stopped
        // here.
        sound->stopAllEffects();
    }
    settings().setBool(SettingsKey::Effects, on);
    showSwitch("sound", on);
}
