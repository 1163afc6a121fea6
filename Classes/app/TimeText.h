#pragma once

// Times as the digit font writes them: ';' is its colon, and '?', '@' and 'A' are its "h", "m" and "s".
// A negative time is written as zero.

#include <string>

/// "01;05"
std::string minutesSecondsText(int seconds);

/// "01;02;05"
std::string hoursMinutesSecondsText(int seconds);

/// "1?2@5A", without the leading units that are zero: "1@5A", "9A".
std::string durationText(int seconds);

/// "0?1@5A"
std::string fullDurationText(int seconds);

/// "1?2@"
std::string hoursMinutesText(int seconds);
