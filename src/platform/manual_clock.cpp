#include "platform/manual_clock.h"

#include <algorithm>

#include "platform/timer.h"

namespace sundrel {

void ManualClock::advance(qint64 ms) {
  const qint64 target = now_ + std::max<qint64>(ms, 0);
  for (;;) {
    // The earliest tick due within the step, over every hub on this clock; the first hub wins a tie.
    TimerHub* hub = nullptr;
    qint64 due = 0;
    for (TimerHub* candidate : hubs_) {
      const std::optional<qint64> deadline = candidate->nextDeadline();
      if (deadline && *deadline <= target && (!hub || *deadline < due)) {
        hub = candidate;
        due = *deadline;
      }
    }
    if (!hub) break;
    now_ = std::max(now_, due);
    hub->fireNext(now_);
  }
  now_ = std::max(now_, target);
}

bool ManualClock::attachHub(TimerHub* hub) {
  hubs_.push_back(hub);
  return true;
}

void ManualClock::detachHub(TimerHub* hub) { std::erase(hubs_, hub); }

}  // namespace sundrel
