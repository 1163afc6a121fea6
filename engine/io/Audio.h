// Music and effects, by file name along the search paths. Without a Mixer from the host the game runs silent.
#pragma once

#include <string>

namespace engine {

/// What makes the sound. It is given full paths of files that exist.
class Mixer {
public:
    virtual ~Mixer() = default;

    virtual void loadEffect(const std::string& path) = 0;
    /// Returns the effect's handle, or 0 when it could not be played.
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;
    /// The handle 0 stands for all effects.
    virtual void stopEffect(unsigned handle) = 0;
    virtual void setEffectPaused(unsigned handle, bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;
};

class Audio {
public:
    /// `mixer` may be null.
    explicit Audio(Mixer* mixer) : m_mixer(mixer) {}

    void preloadEffect(const std::string& file);
    /// Returns a handle for the calls below; 0 when nothing plays.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned handle);
    void stopAllEffects();
    void setEffectPaused(unsigned handle, bool paused);
    /// From 0 to 1.
    void setEffectsVolume(float volume);

    /// Music is streamed, so this only makes sure that the file is there.
    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);
    /// The file of the music last started; empty once it is stopped.
    const std::string& currentMusic() const { return m_music; }
    bool isMusicPaused() const { return m_musicPaused; }

private:
    Mixer* m_mixer;
    std::string m_music;
    bool m_musicPaused = false;
};

} // namespace engine
