/*
 * Plays effects and music through SDL_mixer, on a device that openSdlMixer opens beforehand and
 * the destructor closes. Effects are loaded once per path and kept, while music is loaded anew for
 * each playMusic and held one piece at a time. Each effect that starts gets a new handle, noted
 * for its channel, by which later calls find the channel again.
 */
#include "engine/sdl/SdlMixer.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

namespace engine {
namespace {

// The number of effects that can sound at once; when all channels are busy, playEffect returns 0.
constexpr int kChannels = 24;
/// A whole wave striking at once would otherwise add up to one very loud sound.
constexpr Uint32 kRepeatGapMs = 60;

int toMixerVolume(float volume)
{
    // A volume of 0.5 gives 64, as MIX_MAX_VOLUME is 128.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

class SdlMixer : public Mixer {
public:
    SdlMixer() { Mix_AllocateChannels(kChannels); }

    ~SdlMixer() override
    {
        // The channels are halted before their chunks go, and chunks and music are freed while the
        // device is still open.
        Mix_HaltChannel(-1);
        m_music.reset();
        m_effects.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void loadEffect(const std::string& path) override { effectAt(path); }

    unsigned playEffect(const std::string& path, bool loop) override
    {
        Effect& effect = effectAt(path);
        // After a start at 1000 ms, one at 1040 is dropped and one at 1060 plays. A dropped start
        // does not set lastStart, so steady repeats still get through.
        if (!effect.chunk || SDL_GetTicks() - effect.lastStart < kRepeatGapMs) {
            return 0;
        }
        effect.lastStart = SDL_GetTicks();
        const int channel = Mix_PlayChannel(-1, effect.chunk.get(), loop ? -1 : 0);
        // Counting up before use makes the first handle 1, which leaves 0 to say that nothing was
        // started.
        return channel < 0 ? 0 : m_handles[static_cast<std::size_t>(channel)] = ++m_lastHandle;
    }

    void stopEffect(unsigned handle) override { forChannelsOf(handle, Mix_HaltChannel); }
    void setEffectPaused(unsigned handle, bool paused) override
    {
        forChannelsOf(handle, paused ? Mix_Pause : Mix_Resume);
    }
    void setEffectsVolume(float volume) override { Mix_Volume(-1, toMixerVolume(volume)); }

    void playMusic(const std::string& path, bool loop) override
    {
        // The new piece is loaded before the old one is freed, and freeing stops the old one. If
        // loading fails, there is no music.
        m_music.reset(Mix_LoadMUS(path.c_str()));
        if (!m_music) {
            reportMalformed(path, Mix_GetError());
            return;
        }
        Mix_PlayMusic(m_music.get(), loop ? -1 : 1);
        // Lifts a pause left over from the piece before.
        Mix_ResumeMusic();
    }

    void stopMusic() override { m_music.reset(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(float volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        Uint32 lastStart = 0;
    };

    Effect& effectAt(const std::string& path)
    {
        const auto [entry, isNew] = m_effects.try_emplace(path);
        if (isNew) {
            // A failed load leaves a null chunk in the map, so it is reported once and later plays
            // return 0.
            entry->second.chunk.reset(Mix_LoadWAV(path.c_str()));
            if (!entry->second.chunk) {
                reportMalformed(path, Mix_GetError());
            }
        }
        return entry->second;
    }

    template <class Operation>
    void forChannelsOf(unsigned handle, Operation operation) const
    {
        for (std::size_t channel = 0; channel < m_handles.size(); ++channel) {
            // Handle 0 picks all channels. An old handle whose channel has since started another
            // sound matches none, so a late stop does not cut off the newer sound.
            if (handle == 0 || m_handles[channel] == handle) {
                operation(static_cast<int>(channel));
            }
        }
    }

    std::map<std::string, Effect> m_effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    /// The handle of what each channel played last.
    std::array<unsigned, kChannels> m_handles{};
    unsigned m_lastHandle = 0;
};

} // namespace

std::unique_ptr<Mixer> openSdlMixer()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("no sound: %s", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlMixer>();
}

} // namespace engine
