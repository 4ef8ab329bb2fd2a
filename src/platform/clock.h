#pragma once
// The one clock that every timer, player position and delay of the program runs on.
// Production uses the steady system clock; tests use a manual clock whose time only
// moves when the test advances it.

#include <QtGlobal>

#include <chrono>

namespace sundrel {

class TimerHub;

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary fixed origin; never goes backwards.
  virtual qint64 nowMs() const = 0;

 protected:
  friend class TimerHub;
  // A timer hub announces itself to the clock it runs on. A clock whose time moves only when told
  // (the manual clock) keeps the hub, fires its ticks as its time moves and returns true; a clock
  // that moves by itself returns false, and the hub then wakes itself with a Qt timer.
  virtual bool attachHub(TimerHub* /*hub*/) { return false; }
  virtual void detachHub(TimerHub* /*hub*/) {}
};

// The steady, monotonic system clock of production.
class SystemClock final : public Clock {
 public:
  qint64 nowMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

}  // namespace sundrel
