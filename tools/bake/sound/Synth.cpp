/*
 * Synthesises notes into a mono mix and turns that into the bytes of a WAV file. playNote adds
 * each oscillator of an instrument to the mix, which may go beyond -1 to 1 meanwhile. addReverb
 * and closeLoop then work on the whole mix, and finish brings it into range, which encodeWav
 * relies on. The same input gives the same samples, noise included.
 */
#include "bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr float kHighestPeak = 0.85f;
// Both the level below which an ending is cut and a floor that keeps finish from dividing by zero.
constexpr float kSilence = 0.001f;
/// Pitch and filter are worked out anew once in this many samples.
constexpr std::size_t kControlStep = 16;

std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double frequencyOf(double pitch)
{
    return 440 * std::exp2((pitch - 69) / 12);
}

/// A saw whose jump is rounded over two samples, which keeps it from aliasing.
double saw(double phase, double step)
{
    // `step` is the phase gained per sample. Both corrections bring the saw to 0 at the jump, so
    // its ends meet. With a step below 0.5 they never overlap.
    const double afterJump = std::max(0.0, 1 - phase / step);
    const double beforeJump = std::max(0.0, 1 - (1 - phase) / step);
    return 2 * phase - 1 + afterJump * afterJump - beforeJump * beforeJump;
}

double sampleOf(Wave wave, double phase, double step, std::minstd_rand& noise)
{
    switch (wave) {
    case Wave::Sine: return std::sin(kTurn * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw: return saw(phase, step);
    // Of two saws half a turn apart the slopes cancel: at phase 0.25 this is -0.5 - 0.5 = -1, at
    // 0.75 it is 1. Both edges inherit the rounding.
    case Wave::Square: return saw(phase, step) - saw(phase < 0.5 ? phase + 0.5 : phase - 0.5, step);
    case Wave::Noise: break;
    }
    return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
}

/// A two-pole state-variable filter.
class LowPass {
public:
    void tune(double frequency, double resonance)
    {
        // The limit keeps the tangent finite, as it runs off to infinity at half the sample rate.
        // Tuning leaves the filter's state alone, so the corner can move during a note.
        m_slope = std::tan(std::numbers::pi * std::min(frequency / kSampleRate, 0.45));
        // The damping is 2 - 2 * resonance; at a resonance of 1 it would be gone and the filter
        // would ring on.
        m_scale = 1 / (1 + m_slope * (m_slope + 2 - 2 * resonance));
    }

    double pass(double input)
    {
        const double band = m_scale * (m_band + m_slope * (input - m_low));
        const double low = m_low + m_slope * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        return low;
    }

private:
    double m_slope = 0;
    double m_scale = 0;
    double m_band = 0;
    double m_low = 0;
};

void playOscillator(Samples& mix, const Oscillator& voice, const Note& note, double gain)
{
    const std::size_t first = samplesIn(note.start);
    const std::size_t count = samplesIn(note.length + voice.release);
    mix.resize(std::max(mix.size(), first + count));
    // After `decay` seconds the level has been multiplied down to 1/e, about 0.37.
    const double decayPerSample = voice.decay > 0 ? std::exp(-1 / (voice.decay * kSampleRate)) : 1;
    // Seeding by the start makes noise repeatable; notes that start together get the same noise.
    std::minstd_rand noise(first + 1);
    LowPass filter;
    double level = gain * voice.gain;
    double phase = 0;
    double step = 0;
    for (std::size_t at = 0; at < count; ++at) {
        const double time = static_cast<double>(at) / kSampleRate;
        if (at % kControlStep == 0) {
            // Stays at 1 during the release, so bend and cutoff hold their end values there.
            const double progress = std::min(time / note.length, 1.0);
            const double pitch = note.pitch + std::lerp(voice.bend[0], voice.bend[1], progress) +
                                 voice.vibrato[1] * std::sin(kTurn * voice.vibrato[0] * time);
            step = std::min(frequencyOf(pitch) * voice.ratio / kSampleRate, 0.45);
            if (voice.cutoff[0] > 0) {
                // Glides by equal ratios, as the ear hears pitch: from 8 to 2, the middle is 4.
                const double corner = voice.cutoff[0] * std::pow(voice.cutoff[1] / voice.cutoff[0], progress);
                filter.tune(frequencyOf(note.pitch) * corner, voice.resonance);
            }
        }
        const double raw = sampleOf(voice.wave, phase, step, noise);
        // The release is a straight fall after the note's end: with 0.08 s, it is at half after
        // 0.04 s. Before the end the clamp holds it at 1.
        const double envelope =
            std::min(time / voice.attack, 1.0) * std::clamp(1 - (time - note.length) / voice.release, 0.0, 1.0);
        mix[first + at] += static_cast<float>((voice.cutoff[0] > 0 ? filter.pass(raw) : raw) * envelope * level);
        level *= decayPerSample;
        // Adding up steps, rather than computing the phase from the time, keeps the wave unbroken
        // when the pitch changes.
        phase += step;
        phase -= std::floor(phase);
    }
}

} // namespace

void playNote(Samples& mix, const Instrument& instrument, const Note& note, double gain)
{
    for (const Oscillator& oscillator : instrument) {
        playOscillator(mix, oscillator, note, gain);
    }
}

void addReverb(Samples& mix, double amount)
{
    constexpr double kTailSeconds = 1.5;
    // Must stay below 1 for the echoes to die away. The longest delay goes round some 22 times in
    // the tail, and 0.72 to the 22nd is below a thousandth.
    constexpr float kFeedback = 0.72f;
    constexpr float kBrightness = 0.45f;
    mix.resize(mix.size() + samplesIn(kTailSeconds));
    // Copied after the resize, so that it covers the tail too. Feeding the lines from it keeps
    // them from echoing each other.
    const Samples dry = mix;
    // Echoes whose delays share no divisor blur into a room.
    for (const std::size_t delay : {941, 1151, 1361, 1601, 1867, 2129}) {
        Samples line(delay);
        float dulled = 0;
        for (std::size_t at = 0; at < mix.size(); ++at) {
            // This slot was written `delay` samples ago, so it has to be read before it is
            // overwritten below.
            float& echo = line[at % delay];
            dulled += (echo - dulled) * kBrightness;
            mix[at] += dulled * static_cast<float>(amount) / 3;
            echo = dry[at] + dulled * kFeedback;
        }
    }
}

void closeLoop(Samples& mix, double seconds)
{
    const std::size_t length = samplesIn(seconds);
    // A tail longer than the loop wraps several times: with 32000 samples, number 70000 lands on
    // 6000. A mix that is too short is padded by the resize, which keeps the loop on the beat.
    for (std::size_t at = length; at < mix.size(); ++at) {
        mix[at % length] += mix[at];
    }
    mix.resize(length);
}

void finish(Samples& mix, double loudness, bool loops)
{
    const std::size_t window = samplesIn(0.1);
    double energy = 0;
    double mostEnergy = kSilence;
    float peak = kSilence;
    for (std::size_t at = 0; at < mix.size(); ++at) {
        // A running sum over the last 3200 samples: the newest comes in as the oldest drops out.
        energy += mix[at] * mix[at] - (at >= window ? mix[at - window] * mix[at - window] : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(mix[at]));
    }
    const auto wanted = static_cast<float>(loudness / std::sqrt(mostEnergy / static_cast<double>(window)));
    // With a level of 0.05 and a peak of 0.5, a loudness of 0.13 wants 2.6, but the peak allows
    // only 0.85 / 0.5 = 1.7.
    const float factor = std::min(wanted, kHighestPeak / peak);
    for (float& sample : mix) {
        sample *= factor;
    }
    // Comes after the scaling, so that silence is judged at the final level. A loop keeps its
    // length, which is its timing.
    while (!loops && !mix.empty() && std::abs(mix.back()) < kSilence) {
        mix.pop_back();
    }
}

std::string encodeWav(const Samples& mix)
{
    std::string bytes;
    // Writes the lowest `size` bytes, the least significant first, as WAV requires.
    const auto put = [&bytes](std::size_t value, int size) {
        for (int byte = 0; byte < size; ++byte) {
            bytes += static_cast<char>(value >> (8 * byte));
        }
    };
    constexpr std::size_t kBytesPerSample = 2;
    const std::size_t dataSize = mix.size() * kBytesPerSample;
    bytes += "RIFF";
    // The 36 bytes are the rest of the header after this field.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // the size of this chunk
    put(1, 2);  // PCM
    put(1, 2);  // channels
    put(kSampleRate, 4);
    put(kSampleRate * kBytesPerSample, 4);
    put(kBytesPerSample, 2);
    put(8 * kBytesPerSample, 2);
    bytes += "data";
    put(dataSize, 4);
    for (const float sample : mix) {
        // A negative sample wraps around in the cast, and its lowest two bytes are the two's
        // complement that 16-bit PCM uses.
        put(static_cast<std::size_t>(std::lround(sample * INT16_MAX)), 2);
    }
    return bytes;
}

} // namespace bake
