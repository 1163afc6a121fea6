#pragma once

#include "app/SoundId.h"

#include <array>
#include <map>
#include <string>

/// Plays music and effects by their id in one of the four sound tables, while the player's switches allow it.
class SoundManager {
public:
    /// A row of a sound table.
    struct MusicInfo {
        int id = 0;
        bool isMusic = false;
        bool loop = false;
        std::string path;
    };

    static SoundManager* sharedGameSoundManager();

    /// Reads a table and preloads its sounds. The interface table is read from the start.
    void readJson(int table);
    void onLoadingRoleEffect() { readJson(SoundTable::Role); }
    void onLoadingBulletEffect() { readJson(SoundTable::Bullet); }
    void onLoadingMonsterEffect() { readJson(SoundTable::Monster); }

    void playBackgroundMusic(int id, int table = SoundTable::Interface);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);

    /// Returns the handle for stopEffect; 0 when nothing plays.
    unsigned playEffect(int id, int table = SoundTable::Interface);
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void setEffectsVolume(float volume);

    bool isOpenMusic = true;
    bool isOpenEffect = true;

private:
    SoundManager() { init(); }

    bool init();
    const MusicInfo* find(int id, int table) const;

    std::array<std::map<int, MusicInfo>, 4> m_tables;
};

/// Short for the manager's playEffect.
inline unsigned playSound(int id, int table = SoundTable::Interface)
{
    return SoundManager::sharedGameSoundManager()->playEffect(id, table);
}
