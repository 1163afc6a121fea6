/*
 * Checks how score text is read and how the baked music sounds. The first test compares parsed
 * notes with known starts, lengths and pitches. The second reads the samples of each WAV file back
 * and tests their peak and the step from the last sample to the first.
 */
#include "bake/core/Files.h"
#include "bake/sound/Score.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

std::vector<std::int16_t> samplesOf(const bake::Path& file)
{
    constexpr std::size_t kHeaderBytes = 44;
    const std::string bytes = bake::readFile(file).substr(kHeaderBytes);
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

TEST(Score, ReadsNotesChordsAndBars)
{
    // The rest has no length of its own and takes over the 0.5 before it, so the chord starts at
    // 0.5 + 0.5 = 1 and the phrase ends at 1 + 2 = 3.
    const bake::Phrase melody = bake::readMelody("A4:0.5 - Bb4+C#5:2");
    EXPECT_EQ(melody.length, 3);
    EXPECT_THAT(melody.notes, testing::ElementsAre(testing::FieldsAre(0, 0.5, 69), testing::FieldsAre(1, 2, 70),
                                                   testing::FieldsAre(1, 2, 73)));
    EXPECT_EQ(bake::readAccompaniment("1 3", "C Am", 4).notes.at(3).pitch, 72);
    EXPECT_THROW(bake::readMelody("C4 D4 | E4 |"), bake::Error);
    EXPECT_THROW(bake::readMelody("H4"), bake::Error);
}

TEST(BakedSound, IsAudibleUnclippedAndWithoutAClickAtItsSeam)
{
    const auto files = bake::listFiles(VALE_CONTENT_DIR "/music", ".wav");
    ASSERT_FALSE(files.empty());
    for (const bake::Path& file : files) {
        const auto samples = samplesOf(file);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating in int keeps a lowest sample of -32768 from overflowing; the plus turns highest
        // into an int too, as std::max needs one type.
        const int peak = std::max(-lowest, +highest);
        EXPECT_GT(peak, 2000) << file;
        EXPECT_LT(peak, 30000) << file;
        EXPECT_LT(std::abs(samples.front() - samples.back()), 600) << file;
    }
}

} // namespace
