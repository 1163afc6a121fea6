/*
 * Loads sound tables from JSON into one map per table and plays their entries by id through the
 * engine's audio service. The constructor runs init, which reads the two switches and the
 * interface table; the ids of another table can be found only once readJson has read it. Playing
 * needs both a successful lookup and an open switch, and otherwise does nothing, while stop, pause
 * and volume calls go straight to the audio service.
 */
#include "app/SoundManager.h"

#include "app/MapLookup.h"
#include "app/SettingsKey.h"
#include "app/TableFile.h"
#include "engine/Services.h"
#include "engine/core/Log.h"

using engine::audio;

namespace {

constexpr const char* Directory = "music/";
constexpr std::array TableFiles{"music_uiMusic.json", "music_roleMusic.json", "music_bulletMusic.json",
                                "music_monsterMusic.json"};

bool isTable(int table)
{
    return table >= SoundTable::Interface && table <= SoundTable::Monster;
}

} // namespace

SoundManager* SoundManager::sharedGameSoundManager()
{
    static SoundManager instance;
    return &instance;
}

bool SoundManager::init()
{
    isOpenMusic = engine::settings().getBool(SettingsKey::Music, true);
    isOpenEffect = engine::settings().getBool(SettingsKey::Effects, true);
    engine::log("SOUND_MANAGER->isOpenMusic = %d", isOpenMusic);
    engine::log("SOUND_MANAGER->isOpenEffect = %d", isOpenEffect);
    readJson(SoundTable::Interface);
    setEffectsVolume(1);
    setBackgroundMusicVolume(1);
    return true;
}

void SoundManager::readJson(int table)
{
    // A number outside the range falls back to the interface file, whose sounds are then preloaded
    // but not stored, because the row handler checks the number again.
    const std::string file = std::string(Directory) + TableFiles[isTable(table) ? table - 1 : 0];
    readTable(file, "isss", [&](const TableRow& row) {
        // Anything but an exact "effect" in column 2 counts as music, and only an exact "Yes" in
        // column 3 makes a sound loop.
        const MusicInfo sound{row[0], row.text(2) != "effect", row.text(3) == "Yes", Directory + row.text(1)};
        if (sound.isMusic) {
            audio().preloadMusic(sound.path);
        } else {
            audio().preloadEffect(sound.path);
        }
        if (isTable(table)) {
            // The first row with an id wins: emplace ignores a repeated id, so reading a table
            // twice leaves its entries as they were.
            m_tables[table - 1].emplace(sound.id, sound);
        }
    });
}

const SoundManager::MusicInfo* SoundManager::find(int id, int table) const
{
    return isTable(table) ? findIn(m_tables[table - 1], id) : nullptr;
}

void SoundManager::playBackgroundMusic(int id, int table)
{
    // The switch is checked only when music starts, so clearing isOpenMusic does not by itself
    // stop what is already playing.
    if (const MusicInfo* sound = find(id, table); sound && isOpenMusic) {
        audio().playMusic(sound->path, sound->loop);
    }
}

void SoundManager::stopBackgroundMusic()
{
    audio().stopMusic();
}

void SoundManager::pauseBackgroundMusic()
{
    audio().setMusicPaused(true);
}

void SoundManager::resumeBackgroundMusic()
{
    audio().setMusicPaused(false);
}

void SoundManager::setBackgroundMusicVolume(float volume)
{
    audio().setMusicVolume(volume);
}

unsigned SoundManager::playEffect(int id, int table)
{
    const MusicInfo* sound = find(id, table);
    return sound && isOpenEffect ? audio().playEffect(sound->path, sound->loop) : 0;
}

void SoundManager::stopEffect(unsigned handle)
{
    audio().stopEffect(handle);
}

void SoundManager::stopAllEffects()
{
    audio().stopAllEffects();
}

void SoundManager::setEffectsVolume(float volume)
{
    audio().setEffectsVolume(volume);
}
