/*
 * Turns note text into timed notes. Both readers hand their text to append, which walks it token
 * by token and asks the caller's pitchOf for the pitch of a name. The phrase's length doubles as
 * the clock: notes start where it stands, and it then grows by the token's length. Text that can't
 * be read throws an Error.
 */
#include "bake/sound/Score.h"

#include "bake/core/Files.h"
#include "bake/core/Template.h"

#include <cmath>
#include <functional>
#include <map>

namespace bake {
namespace {

constexpr int kOctave = 12;

/// Takes a letter and its sharp or flat off the front of `text`, and returns its semitones above C.
int takeKey(std::string_view& text)
{
    // The spaces stand for the black keys, so the index is the semitone: C is 0, E 4, F 5. Eb
    // gives 4 - 1 = 3.
    const std::size_t letter = text.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(text[0]);
    if (letter == std::string_view::npos) {
        throw Error("'" + std::string(text) + "' is no note");
    }
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    text.remove_prefix(accidental == 0 ? 0 : 1);
    return static_cast<int>(letter) + accidental;
}

void append(Phrase& phrase, std::string_view text, const std::function<double(std::string_view)>& pitchOf)
{
    // A length holds for later tokens until another is written; each call starts again from 1.
    double length = 1;
    double barStart = phrase.length;
    double barLength = 0;
    int bar = 0;
    for (const std::string& token : split(text)) {
        if (token == "|") {
            const double beats = phrase.length - barStart;
            // The first bar line only records a length; a later one is compared with the bar
            // before it.
            if (++bar > 1 && std::abs(beats - barLength) > 0.01) {
                throw Error("bar " + std::to_string(bar) + " has " + formatNumber(beats) + " beats");
            }
            barLength = beats;
            barStart = phrase.length;
            continue;
        }
        const std::size_t colon = token.find(':');
        length = colon == std::string::npos ? length : toNumber(token.substr(colon + 1));
        if (length <= 0) {
            throw Error("'" + token + "' has no length");
        }
        // Names joined by "+" share one start, while a lone "-" only moves time on.
        for (const std::string& name : split(token.substr(0, colon), "+-")) {
            phrase.notes.push_back({phrase.length, length, pitchOf(name)});
        }
        phrase.length += length;
    }
}

} // namespace

Phrase readMelody(std::string_view text)
{
    Phrase phrase;
    append(phrase, text, [](std::string_view name) {
        // This must come first, as it shortens `name` to the octave. A4 gives 9 + 12 * 5 = 69.
        const int key = takeKey(name);
        return key + kOctave * (toNumber(name) + 1);
    });
    return phrase;
}

Phrase readAccompaniment(std::string_view pattern, std::string_view chords, int octave)
{
    Phrase phrase;
    for (const std::string& chord : split(chords, " |")) {
        // Once takeKey has cut off the root, exactly "m" means a minor third, and anything else a
        // major one.
        std::string_view quality = chord;
        const int root = takeKey(quality) + kOctave * (octave + 1);
        const int third = quality == "m" ? 3 : 4;
        const std::map<std::string, int, std::less<>> steps{
            {"1", 0}, {"3", third}, {"5", 7}, {"8", kOctave}, {"10", kOctave + third}, {"12", kOctave + 7}};
        append(phrase, pattern, [&](std::string_view step) {
            const auto found = steps.find(step);
            if (found == steps.end()) {
                throw Error("'" + std::string(step) + "' is no step of a chord");
            }
            return root + found->second;
        });
    }
    return phrase;
}

} // namespace bake
