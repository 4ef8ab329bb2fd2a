// The pauses of the nine repeating modes, resolved for the sentence on screen.

#include "presentation/repeat_intervals.h"

#include <array>

#include "app/app.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "presentation/logging.h"
#include "presentation/sentence_values.h"
#include "menus/form2.h"
#include "modes/mode_pacing.h"
#include "window/design/form1.h"

namespace sundrel {

// An empty time counts as 0, so only a text that is no number gives nothing. Only the upper end is
// capped: an end before its start gives a negative length, which ResolveIntervalCode later turns
// into the shortest pause.
std::optional<double> SentenceLengthMs(const Loose& start, const Loose& end, bool backupEngine) {
  const auto s1 = NumberOf(start);
  const auto s2 = NumberOf(end);
  if (!s1 || !s2) return std::nullopt;
  // Rounding removes the binary residue of the subtraction: 0.3 - 0.1 becomes 0.2, hence 200 ms.
  const double difference = Round15(*s2 - *s1);
  const double length = backupEngine ? difference : difference * 1000;
  return length > kLongestSentenceMs ? kLongestSentenceMs : length;
}

namespace {

constexpr std::array<int, 9> kFixed = {10, 1000, 2000, 3000, 5000, 10000, 20000, 30000, 60000};
constexpr std::array<double, 5> kLengths = {0.5, 1.0, 1.5, 2.0, 3.0};

}  // namespace

// Inverse of ResolveIntervalCode: items 0 to 8 index kFixed, and item 12 gives length 3, hence
// code 100000.
std::optional<double> IntervalCodeOfItem(int menuIndex) {
  if (menuIndex >= 0 && menuIndex < static_cast<int>(kFixed.size())) return kFixed[menuIndex];
  const int length = menuIndex - static_cast<int>(kFixed.size());
  if (length >= 0 && length < static_cast<int>(kLengths.size())) return 70000 + 10000 * length;
  return std::nullopt;
}

std::optional<RepeatPause> ResolveIntervalCode(double code, double readInterval) {
  for (int i = 0; i < static_cast<int>(kFixed.size()); ++i) {
    if (code == kFixed[i]) return RepeatPause{i, kFixed[i]};
  }
  for (int i = 0; i < static_cast<int>(kLengths.size()); ++i) {
    if (code != 70000 + 10000 * i) continue;
    // With a length of 3500 ms, code 100000 matches i = 3 and gives 7000 ms at item 12.
    const double pause = i == 0 ? readInterval / 2 : readInterval * kLengths[i];
    bool ok = true;
    const qint32 ms = RoundToInt32(pause, &ok);
    return RepeatPause{9 + i, ok && ms > 0 ? ms : kShortestPauseMs};
  }
  return std::nullopt;
}

// ReadInterval must be set before the loop, since the length-based codes are resolved against it.
void CurrentSentence::SetRepeatIntervals() {
  auto& s = app.state;
  Form1& f1 = form();
  Form2& f2 = *app.Form2;
  // A length that cannot be computed leaves the previous sentence's.
  if (const auto length = SentenceLengthMs(s.S1, s.S2, f1.Option3->Value())) s.ReadInterval = *length;

  for (const ModePacing& mode : ModePacings()) {
    const int code = s.*mode.pause;
    const auto pause = ResolveIntervalCode(code, s.ReadInterval);
    if (!pause) {
      qCDebug(lcPresentation) << "SetRepeatIntervals: pause code outside the table, interval kept:" << code;
      continue;  // interval and marks stay
    }
    (f2.*mode.pauseMenu)(pause->menuIndex).SetChecked(true);
    // A mode without a timer still gets its menu item checked.
    if (Timer* timer = mode.repeatTimer(f1)) timer->setInterval(pause->intervalMs);
  }
}

}  // namespace sundrel
