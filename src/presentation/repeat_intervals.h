#pragma once
// The pause before the next reading. Each repeating mode keeps its choice as a code: 10 no pause
// (10 ms), 1000 to 60000 a pause in milliseconds, 70000 to 110000 a pause of 0.5, 1.0, 1.5, 2.0 or
// 3.0 times the sentence's length (capped at 20000 ms). Every sentence change resolves all nine
// modes' codes for the sentence on screen, so that a mode's repeat timer always waits as long as
// the sentence shown asks for.

#include <optional>

#include "platform/loose.h"

namespace sundrel {

inline constexpr double kLongestSentenceMs = 20000;
// The shortest pause, "无间隔"; also what a length-based pause of 0 ms or less becomes.
inline constexpr int kShortestPauseMs = 10;

// The length of a sentence from its start and end (seconds with the default engine, milliseconds
// with the backup engine), rounded to 15 significant digits and capped at 20000 ms. Nothing when
// either is not a number.
std::optional<double> SentenceLengthMs(const Loose& start, const Loose& end, bool backupEngine);

struct RepeatPause {
  int menuIndex;   // the item of the mode's pause menu, 0 to 13
  int intervalMs;  // the repeat timer's interval
};

// The menu item and interval of a stored code, compared by value (3000.0 is 3000); nothing for a
// code outside the table. A length-based pause is rounded half to even; one that comes out at 0 ms
// or less (a sentence without times, or one that ends before it starts) is the shortest pause, so
// the timer neither stops ticking nor keeps the previous sentence's wait.
std::optional<RepeatPause> ResolveIntervalCode(double code, double readInterval);

// The code stored for item `menuIndex` (0 to 13) of a pause menu; nothing for another index.
std::optional<double> IntervalCodeOfItem(int menuIndex);

}  // namespace sundrel
