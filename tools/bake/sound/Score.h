// Reads the notation of tunes and effects; docs/content.md describes it. Times are in beats.
#pragma once

#include "bake/sound/Synth.h"

#include <string_view>

namespace bake {

struct Phrase {
    std::vector<Note> notes;
    double length = 0;
};

/// Notes such as "C4:1 Eb4 G4+C5:0.5 -". Where bar lines "|" are written, every bar must be as long as the first.
Phrase readMelody(std::string_view text);
/// Plays `pattern`, whose notes are steps of a chord ("1:0.5 5 8 3+5"), once for each of `chords` ("C Am F G").
Phrase readAccompaniment(std::string_view pattern, std::string_view chords, int octave);

} // namespace bake
