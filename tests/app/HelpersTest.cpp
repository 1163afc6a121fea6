/*
 * Calls the free helpers directly, without a game or a network: the input checks, the list and
 * time texts, and the rolling counter. Apart from the counter, which is started and then stepped
 * until it gives no more figures, they are plain functions from input to result.
 */
#include "app/Global.h"
#include "app/ListText.h"
#include "app/RollingCounter.h"
#include "app/TimeText.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(Validators, AcceptOnlyWellFormedInput)
{
    for (const char* good : {"a@b.c", "9_x-y.z@a.b.c.d"}) {
        EXPECT_TRUE(Global::IsValidEmail(good)) << good;
    }
    for (const char* bad :
         {"", "a@bc", "ab@cd", "a@b.c.", "a@b.c.d.e.f", "a@b@c.d", "a@.bc", "a.@b.c", "_a@b.c", "a b@c.d"}) {
        EXPECT_FALSE(Global::IsValidEmail(bad)) << bad;
    }
    // A number has 11 digits and starts with 1; the bad ones break the first digit, the length or
    // the digits.
    EXPECT_TRUE(Global::IsVaildMPhone("13800000000"));
    for (const char* bad : {"", "23800000000", "1380000000", "1380000000x"}) {
        EXPECT_FALSE(Global::IsVaildMPhone(bad)) << bad;
    }
    EXPECT_TRUE(Global::IsVaildPassword("abc123"));
    // Six to 16 letters or digits pass: abc12 is one short, the hexadecimal row with g one over.
    EXPECT_TRUE(Global::IsVaildPassword("0123456789abcdef"));
    for (const char* bad : {"abc12", "0123456789abcdefg", "abc_123"}) {
        EXPECT_FALSE(Global::IsVaildPassword(bad)) << bad;
    }
}

TEST(ListText, KeepsEveryPieceAndReadsJunkAsZero)
{
    EXPECT_THAT(splitInts("11&23&"), ElementsAre(11, 23, 0));
    // A leading blank is skipped and reading stops at the first letter, so "7up" gives 7 and "x"
    // gives 0.
    EXPECT_THAT(splitInts(" -3,x,7up", ','), ElementsAre(-3, 0, 7));
}

TEST(TimeText, UsesTheGlyphsOfTheDigitFont)
{
    // Minutes run on past the hour: 3665 = 61 * 60 + 5.
    EXPECT_EQ(minutesSecondsText(3665), "61;05");
    EXPECT_EQ(hoursMinutesSecondsText(3725), "01;02;05");
    EXPECT_EQ(hoursMinutesSecondsText(-1), "00;00;00");
    // The characters ?, @ and A follow the hours, minutes and seconds; leading units that are zero
    // are dropped.
    EXPECT_EQ(durationText(3605), "1?0@5A");
    EXPECT_EQ(durationText(65), "1@5A");
    EXPECT_EQ(durationText(9), "9A");
}

TEST(RollingCounter, StepsByTheSizeOfTheChangeAndAlwaysEnds)
{
    RollingCounter counter;
    const auto figures = [&] {
        std::vector<int> shown;
        // The cap of 50 figures turns a counter that never ends into a failed match instead of a
        // hang.
        for (auto figure = counter.step(); figure && shown.size() < 50; figure = counter.step()) {
            shown.push_back(*figure);
        }
        return shown;
    };
    counter.startGold(100, 23);
    // A change of 23 moves in steps of 2 and stops at 122, as one more step would pass 123.
    EXPECT_THAT(figures(), ElementsAre(100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 122));
    counter.startGold(100, -5);
    EXPECT_THAT(figures(), ElementsAre(100, 95));
    counter.startDiamonds(100, -30);
    EXPECT_THAT(figures(), ElementsAre(100, 90, 80, 70));
    counter.startDiamonds(100, 0);
    EXPECT_THAT(figures(), testing::IsEmpty());
    EXPECT_FALSE(counter.isRolling());
}

} // namespace
