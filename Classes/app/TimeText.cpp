/*
 * Splits a number of seconds into hours, minutes and seconds and joins them with the digit font's
 * symbols, either padded to two digits or as plain numbers with units.
 */
#include "app/TimeText.h"

#include <algorithm>

namespace {

struct Duration {
    // For 3725 this gives 1 hour, 62 % 60 = 2 minutes and 5 seconds. Hours are not wrapped at 24.
    explicit Duration(int total)
        : hours(std::max(total, 0) / 3600), minutes(std::max(total, 0) / 60 % 60), seconds(std::max(total, 0) % 60)
    {
    }

    int hours;
    int minutes;
    int seconds;
};

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string minutesSecondsText(int seconds)
{
    const Duration time(seconds);
    // Hours are folded into the minutes, so 3725 is written "62;05".
    return twoDigits(time.hours * 60 + time.minutes) + ';' + twoDigits(time.seconds);
}

std::string hoursMinutesSecondsText(int seconds)
{
    const Duration time(seconds);
    return twoDigits(time.hours) + ';' + twoDigits(time.minutes) + ';' + twoDigits(time.seconds);
}

std::string durationText(int seconds)
{
    const Duration time(seconds);
    // From one hour on, zero minutes stay: 3605 gives "1?0@5A", while 9 gives just "9A".
    if (time.hours > 0) {
        return fullDurationText(seconds);
    }
    const std::string minutes = time.minutes > 0 ? std::to_string(time.minutes) + '@' : "";
    return minutes + std::to_string(time.seconds) + 'A';
}

std::string fullDurationText(int seconds)
{
    return hoursMinutesText(seconds) + std::to_string(Duration(seconds).seconds) + 'A';
}

std::string hoursMinutesText(int seconds)
{
    const Duration time(seconds);
    return std::to_string(time.hours) + '?' + std::to_string(time.minutes) + '@';
}
