/*
 * Looks up sounds on the search paths, reports missing ones and passes full paths to the host's
 * mixer. Handle 0 means that nothing plays when it is returned, but all effects when the mixer
 * gets it, so the calls for one effect drop it. The music's name and pause flag are kept here, and
 * so can be asked for without a mixer too.
 */
#include "engine/io/Audio.h"

#include "engine/Services.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr unsigned kAllEffects = 0;

std::optional<std::string> locateSound(const std::string& file)
{
    auto path = files().locate(file);
    if (!path) {
        reportMissing("sound", file);
    }
    return path;
}

} // namespace

void Audio::preloadEffect(const std::string& file)
{
    // The search comes before the mixer check, so a missing file is reported even in a silent
    // game.
    if (const auto path = locateSound(file); path && m_mixer) {
        m_mixer->loadEffect(*path);
    }
}

unsigned Audio::playEffect(const std::string& file, bool loop)
{
    if (!m_mixer) {
        return 0;
    }
    const auto path = locateSound(file);
    return path ? m_mixer->playEffect(*path, loop) : 0;
}

void Audio::stopEffect(unsigned handle)
{
    if (m_mixer && handle != kAllEffects) {
        m_mixer->stopEffect(handle);
    }
}

void Audio::stopAllEffects()
{
    if (m_mixer) {
        m_mixer->stopEffect(kAllEffects);
    }
}

void Audio::setEffectPaused(unsigned handle, bool paused)
{
    if (m_mixer && handle != kAllEffects) {
        m_mixer->setEffectPaused(handle, paused);
    }
}

void Audio::setEffectsVolume(float volume)
{
    if (m_mixer) {
        m_mixer->setEffectsVolume(std::clamp(volume, 0.0f, 1.0f));
    }
}

void Audio::preloadMusic(const std::string& file)
{
    locateSound(file);
}

void Audio::playMusic(const std::string& file, bool loop)
{
    // Set before the search, so currentMusic() names the file even when it is missing.
    m_music = file;
    m_musicPaused = false;
    if (const auto path = locateSound(file); path && m_mixer) {
        m_mixer->playMusic(*path, loop);
    }
}

void Audio::stopMusic()
{
    m_music.clear();
    if (m_mixer) {
        m_mixer->stopMusic();
    }
}

void Audio::setMusicPaused(bool paused)
{
    m_musicPaused = paused;
    if (m_mixer) {
        m_mixer->setMusicPaused(paused);
    }
}

void Audio::setMusicVolume(float volume)
{
    if (m_mixer) {
        m_mixer->setMusicVolume(std::clamp(volume, 0.0f, 1.0f));
    }
}

} // namespace engine
