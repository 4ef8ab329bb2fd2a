#pragma once
// Timers with the rules of the original program's timer control, all running on one clock.
//
// Much of the program's flow is carried by timers whose handlers start and stop each other (the
// sentence-end watch, the repeat timers, the deferred-action array), and the behaviour depends on the
// exact rules of that control:
//   - a timer is started by enabling it and stopped by disabling it; an enabled timer ticks every
//     interval until it is disabled;
//   - enabling a timer that is already enabled does not restart its countdown;
//   - setting the interval of an enabled timer restarts its countdown from now, even when the value
//     is the same, and the only way to get a fresh countdown is that or disabling and enabling it;
//   - an interval of 0 never ticks, and the interval takes whole milliseconds from 0 to 65535; any
//     other value is refused and the timer keeps its interval;
//   - ticks arrive through the event loop, between event handlers, never inside one.
// A one-shot use in the original is a handler that disables its own timer as its first step; code
// may do exactly that, or set the timer single-shot, which disables it just before the tick is sent.
//
// A TimerHub keeps the deadlines of all its timers on one Clock. On the system clock it wakes on a
// precise Qt timer; on the manual clock of the tests the clock fires the ticks as it is advanced.
// The App owns the hub; subsystem code creates its timers on app's hub and never needs to know which
// clock is in use.

#include "platform/clock.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <vector>

namespace sundrel {

class Timer;

class TimerHub : public QObject {
  Q_OBJECT

 public:
  // The clock must outlive the hub. Timers that outlive their hub stay silent.
  explicit TimerHub(Clock& clock, QObject* parent = nullptr);
  ~TimerHub() override;

  Clock& clock() const { return clock_; }
  qint64 nowMs() const { return clock_.nowMs(); }

  // The earliest deadline of a running timer, none when no timer will tick.
  std::optional<qint64> nextDeadline() const;
  // The timers that will tick (enabled with a nonzero interval), in the order they were made.
  std::vector<const Timer*> runningTimers() const;

  // Delivers the tick of the running timer with the earliest deadline (ties: the one started first),
  // provided that deadline is not later than `upToMs`. Returns whether a tick was delivered. Used by
  // the hub's own wake-up and by a clock that drives the hub; the clock should already stand at the
  // deadline.
  bool fireNext(qint64 upToMs);

 private:
  friend class Timer;
  void add(Timer* timer);
  void remove(Timer* timer);
  // Gives `timer` a fresh countdown from now (or none, when it should not run).
  void restart(Timer* timer);
  void scheduleWake();
  void wake();

  Clock& clock_;
  bool drivenByClock_ = false;
  QTimer wakeTimer_;
  std::vector<Timer*> timers_;
  quint64 nextStartSeq_ = 0;
};

class Timer : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool Enabled READ enabled WRITE setEnabled)
  Q_PROPERTY(int Interval READ interval WRITE setInterval)

 public:
  static constexpr int kMaxIntervalMs = 65535;

  // A new timer is disabled with interval 0, the state a timer is given before a form sets it up.
  explicit Timer(TimerHub& hub, QObject* parent = nullptr);
  Timer(TimerHub& hub, int intervalMs, QObject* parent = nullptr);
  ~Timer() override;

  bool enabled() const { return enabled_; }
  // Enabling a disabled timer starts a countdown of one interval; enabling an enabled one changes
  // nothing. Disabling cancels the countdown.
  void setEnabled(bool on);

  int interval() const { return interval_; }
  // Takes 0 to kMaxIntervalMs; other values are refused (nothing changes). An accepted value restarts
  // the countdown of an enabled timer from now; 0 keeps it enabled but silent.
  void setInterval(int ms);

  // A single-shot timer disables itself just before each tick is delivered, so its handler acts once
  // per start even when it opens a modal dialog during which further ticks would be delivered.
  bool isSingleShot() const { return singleShot_; }
  void setSingleShot(bool on) { singleShot_ = on; }

  // A held timer keeps its enabled state and its interval but does not count, for a watch whose
  // subject cannot change meanwhile; releasing it gives an enabled timer a fresh countdown.
  bool isHeld() const { return held_; }
  void setHeld(bool on);

  // Whether a tick is pending: enabled with a nonzero interval, and not held.
  bool isCounting() const { return deadline_.has_value(); }

  // The hub the timer runs on; null once that hub is gone.
  TimerHub* hub() const { return hub_; }

 signals:
  void tick();

 private:
  friend class TimerHub;
  TimerHub* hub_;
  bool enabled_ = false;
  int interval_ = 0;
  bool singleShot_ = false;
  bool held_ = false;
  std::optional<qint64> deadline_;
  quint64 startSeq_ = 0;  // orders ties: timers started earlier tick first
};

}  // namespace sundrel
