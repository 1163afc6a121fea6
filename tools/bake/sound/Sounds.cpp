/*
 * Turns the JSON descriptions of sounds into WAV files and tables. Instruments are read first,
 * then each other file adds its sounds to one list and writes its table, and at last a job for
 * each sound renders and encodes it. Within a render, voices become phrases in beats, phrases
 * become notes in seconds, and the mix is then given its reverb, loop and level. The jobs share
 * the instruments and the parsed documents, which must be complete before they start.
 */
#include "bake/sound/Sounds.h"

#include "bake/core/Json.h"
#include "bake/sound/Score.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr const char* kInstrumentsFile = "instruments.json";
// Mean levels handed to finish, each multiplied by the sound's own "loudness".
constexpr double kEffectLoudness = 0.13;
constexpr double kMusicLoudness = 0.12;

using Instruments = std::map<std::string, Instrument>;

struct Sound {
    std::string place;
    std::string file;
    // Points into a parsed document, which must outlive this.
    const Json* source;
    /// All that the sound depends on.
    std::string recipe;
};

Wave waveOf(const std::string& name)
{
    static const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                                    {"triangle", Wave::Triangle},
                                                    {"saw", Wave::Saw},
                                                    {"square", Wave::Square},
                                                    {"noise", Wave::Noise}};
    if (!kWaves.contains(name)) {
        throw Error("no wave '" + name + "'");
    }
    return kWaves.at(name);
}

Oscillator readOscillator(const Json& json)
{
    allowKeys(json, {"wave", "ratio", "gain", "attack", "decay", "release", "bend", "vibrato", "cutoff", "resonance"});
    // Keys left out take the defaults of the struct, so those are kept in one place. A new key has
    // to go into the list above as well as below.
    const Oscillator usual;
    return {.wave = waveOf(textAt(json, "wave", "sine")),
            .ratio = numberAt(json, "ratio", usual.ratio),
            .gain = numberAt(json, "gain", usual.gain),
            .attack = numberAt(json, "attack", usual.attack),
            .decay = numberAt(json, "decay", usual.decay),
            .release = numberAt(json, "release", usual.release),
            .bend = pairAt(json, "bend", usual.bend),
            .vibrato = pairAt(json, "vibrato", usual.vibrato),
            .cutoff = pairAt(json, "cutoff", usual.cutoff),
            .resonance = numberAt(json, "resonance", usual.resonance)};
}

Instruments readInstruments(const Path& file)
{
    Instruments instruments;
    const JsonDocument document = readJson(file);
    for (const auto& entry : entriesOf(document)) {
        for (const Json* oscillator : itemsAt(document, entry.first.c_str())) {
            // An instrument comes into being with its first oscillator. One with an empty list
            // gets no entry, and render refuses a voice that names it.
            instruments[entry.first].push_back(within(entry.first, [&] { return readOscillator(*oscillator); }));
        }
    }
    return instruments;
}

std::string joinedTextAt(const Json& object, const char* key)
{
    std::string text;
    for (const Json* line : itemsAt(object, key)) {
        // The space keeps the last note of one line apart from the first of the next.
        text += textOf(*line) + " ";
    }
    return text;
}

bool flagAt(const Json& object, const char* key)
{
    return member(object, key) && flagOf(*member(object, key));
}

Phrase readVoice(const Json& voice, const Json& sound)
{
    allowKeys(voice, {"on", "notes", "pattern", "octave", "gain"});
    // A "pattern" takes precedence over "notes". Its chords belong to the sound, so that all
    // voices with a pattern follow the same ones.
    if (member(voice, "pattern")) {
        return readAccompaniment(textAt(voice, "pattern"), joinedTextAt(sound, "chords"),
                                 static_cast<int>(numberAt(voice, "octave", 3)));
    }
    return readMelody(joinedTextAt(voice, "notes"));
}

Samples render(const Json& sound, const Instruments& instruments)
{
    allowKeys(sound, {"id", "music", "loop", "tempo", "chords", "reverb", "loudness", "voices"});
    // Seconds in a beat: a tempo of 120 gives 0.5. Without a tempo, beats are seconds, which suits
    // effects.
    const double beat = 60 / numberAt(sound, "tempo", 60);
    const bool loops = flagAt(sound, "loop");
    std::vector<std::pair<const Json*, Phrase>> voices;
    double length = 0;
    // All voices are read before any is played, since the repeats below depend on the longest.
    for (const Json* voice : itemsAt(sound, "voices")) {
        length = std::max(length, voices.emplace_back(voice, readVoice(*voice, sound)).second.length);
    }

    Samples mix;
    for (const auto& [voice, phrase] : voices) {
        const auto instrument = instruments.find(textAt(*voice, "on"));
        // Each note has a length above zero, so a phrase with notes can also be divided by its
        // length below.
        if (instrument == instruments.end() || phrase.notes.empty()) {
            throw Error("the voice '" + textAt(*voice, "on") + "' needs an instrument and notes");
        }
        // In a loop, a shorter voice repeats.
        const long rounds = loops ? std::lround(length / phrase.length) : 1;
        // Beside a voice of 16 beats, one of 4 plays 4 times. One of 6 plays lround(2.67) = 3
        // times, and closeLoop folds the 2 beats of overhang onto the start.
        for (long round = 0; round < rounds; ++round) {
            for (const Note& note : phrase.notes) {
                const double start = static_cast<double>(round) * phrase.length + note.start;
                playNote(mix, instrument->second, {start * beat, note.length * beat, note.pitch},
                         numberAt(*voice, "gain", 1));
            }
        }
    }
    // The order matters: the reverb's tail has to be there for closeLoop to fold it, and finish
    // must measure the mix that is written in the end.
    if (const double reverb = numberAt(sound, "reverb", 0); reverb > 0) {
        addReverb(mix, reverb);
    }
    if (loops) {
        closeLoop(mix, length * beat);
    }
    finish(mix, numberAt(sound, "loudness", 1) * (flagAt(sound, "music") ? kMusicLoudness : kEffectLoudness), loops);
    return mix;
}

std::string tableRow(const std::string& file, const Json& sound)
{
    // The leading comma follows the table's heading row or the sound before.
    return ",\n[" + formatNumber(numberAt(sound, "id", 0)) + ", \"" + file + "\", \"" +
           (flagAt(sound, "music") ? "music" : "effect") + "\", \"" + (flagAt(sound, "loop") ? "Yes" : "No") + "\"]";
}

} // namespace

void writeSounds(Bake& bake, Output& output)
{
    const Path instrumentsFile = bake.source / "sound" / kInstrumentsFile;
    std::vector<Path> files = listFiles(bake.source / "sound", ".json");
    // This takes the instruments out of the list of sound files and also tells whether they were
    // there; without them nothing is baked.
    if (std::erase(files, instrumentsFile) == 0) {
        return;
    }
    Instruments instruments;
    bake.report.attempt(bake.nameOf(instrumentsFile), [&] { instruments = readInstruments(instrumentsFile); });

    // Kept outside the loop because the sounds point into these documents until the last job is
    // done. The values pointed to must stay in place when this vector grows.
    std::vector<JsonDocument> documents;
    std::vector<Sound> sounds;
    for (const Path& file : files) {
        bake.report.attempt(bake.nameOf(file), [&] {
            // Covers the whole text of both files, so a change to one sound or instrument gives
            // every sound of the file a new recipe.
            const std::string recipe = fingerprint(readFile(instrumentsFile) + readFile(file));
            std::string table = R"([["id", "file", "kind", "loop"])";
            for (const auto& [name, source] : entriesOf(documents.emplace_back(readJson(file)))) {
                sounds.push_back({bake.nameOf(file) + ": " + name, name + ".wav", source, recipe});
                table += tableRow(sounds.back().file, *source);
            }
            output.write("music/music_" + file.stem().string() + "Music.json", table + "]\n");
        });
    }
    bake.report.runJobs("Sounds", sounds.size(), [&](std::size_t index) {
        const Sound& sound = sounds[index];
        // Rendering sits in a callback, which leaves it to output.make whether to run it.
        output.make("music/" + sound.file, sound.recipe,
                    [&] { return within(sound.place, [&] { return encodeWav(render(*sound.source, instruments)); }); });
    });
}

} // namespace bake
