// A small synthesiser: instruments made of oscillators with envelopes and filters, and the finishing of a mix.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 32000;

/// Mono, from -1 to 1.
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator of an instrument. Times are in seconds.
struct Oscillator {
    Wave wave = Wave::Sine;
    /// Its frequency as a multiple of the note's.
    double ratio = 1;
    double gain = 1;
    double attack = 0.004;
    /// The time in which it falls to about a third; 0 holds it for as long as the note lasts.
    double decay = 0;
    double release = 0.08;
    /// Semitones off the note, at its start and at its end.
    std::array<double, 2> bend{};
    /// Rate in Hz and depth in semitones.
    std::array<double, 2> vibrato{};
    /// The low-pass filter's corner as a multiple of the note's frequency, at its start and end; 0 for no filter.
    std::array<double, 2> cutoff{};
    /// From 0 to below 1.
    double resonance = 0;
};

using Instrument = std::vector<Oscillator>;

struct Note {
    double start = 0;
    double length = 0;
    /// In semitones; 69 is the A of 440 Hz.
    double pitch = 0;
};

/// Adds the note to `mix`, which grows as needed.
void playNote(Samples& mix, const Instrument& instrument, const Note& note, double gain);
void addReverb(Samples& mix, double amount);
/// Cuts the mix to `seconds` and lays what rang on beyond that over its start, so that it loops without a seam.
void closeLoop(Samples& mix, double seconds);
/// Scales the loudest tenth of a second to the mean level `loudness`, as far as the peaks allow, and drops the
/// silence at the end of a mix that is no loop.
void finish(Samples& mix, double loudness, bool loops);
std::string encodeWav(const Samples& mix);

} // namespace bake
