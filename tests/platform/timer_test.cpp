/*
 * Checks when Timer ticks, against a ManualClock whose time the tests move by calling advance. The
 * fixture owns the clock, a TimerHub built on it and a log; Make builds timers on that hub whose
 * tick signal appends the timer's name and the clock's time. A test starts timers, advances the
 * clock and compares the log, which shows both the moments and the order of the ticks. The last
 * test instead runs a hub on SystemClock inside a Qt event loop.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "platform/manual_clock.h"
#include "platform/timer.h"

namespace sundrel {
namespace {

// The defaulted comparison covers name and moment, so EXPECT_EQ can compare a whole log with the
// expected one.
struct Tick {
  std::string name;
  qint64 at;
  bool operator==(const Tick&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Tick's namespace; a
// failed comparison then prints t@100 instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Tick& t) { return out << t.name << "@" << t.at; }

class TimerTest : public ::testing::Test {
 protected:
  // A timer that writes its name and the clock time into the log at every tick.
  std::unique_ptr<Timer> Make(const std::string& name, int intervalMs) {
    auto timer = std::make_unique<Timer>(hub, intervalMs);
    // Qt calls slots in the order they were connected, so this entry is logged before any handler
    // a test connects later can act. The name is captured by value because the lambda outlives
    // this call.
    QObject::connect(timer.get(), &Timer::tick, [this, name] { log.push_back({name, clock.nowMs()}); });
    return timer;
  }

  // The clock is declared before the hub that refers to it, so it is built first and destroyed
  // last.
  ManualClock clock;
  TimerHub hub{clock};
  std::vector<Tick> log;
};

using Ticks = std::vector<Tick>;

TEST_F(TimerTest, EnablingARunningTimerKeepsItsCountdown) {
  auto t = Make("t", 100);
  t->setEnabled(true);
  clock.advance(60);
  // Enabling again at 60 leaves the deadline at 100; a restart would have moved the tick to 160.
  t->setEnabled(true);
  clock.advance(40);
  EXPECT_EQ(log, (Ticks{{"t", 100}}));
}

TEST_F(TimerTest, DisablingCancelsAndEnablingAgainStartsAFreshCountdown) {
  auto t = Make("t", 100);
  t->setEnabled(true);
  clock.advance(60);
  t->setEnabled(false);
  clock.advance(100);
  EXPECT_TRUE(log.empty());

  t->setEnabled(true);  // at 160
  // The 40 ms left from the first start are forgotten: the new deadline is 160 + 100 = 260, so 259
  // is still silent.
  clock.advance(99);
  EXPECT_TRUE(log.empty());
  clock.advance(1);
  EXPECT_EQ(log, (Ticks{{"t", 260}}));
}

TEST_F(TimerTest, SettingTheIntervalRestartsAnEnabledTimerEvenWithTheSameValue) {
  auto t = Make("t", 100);
  t->setEnabled(true);
  clock.advance(60);
  // Unlike setEnabled(true) on a running timer, this moves the deadline, from 100 to 60 + 100 =
  // 160.
  t->setInterval(100);
  clock.advance(99);
  EXPECT_TRUE(log.empty());
  clock.advance(1);
  EXPECT_EQ(log, (Ticks{{"t", 160}}));

  // On a disabled timer the interval is only stored.
  auto idle = Make("idle", 50);
  idle->setInterval(20);
  clock.advance(100);
  EXPECT_FALSE(idle->enabled());
  EXPECT_EQ(log.size(), 2u);  // t ticked again at 260, idle never
}

TEST_F(TimerTest, IntervalZeroNeverTicksButTheTimerStaysEnabled) {
  auto t = Make("t", 0);
  t->setEnabled(true);
  // Longer than 65535, the largest interval accepted, so the silence cannot be just a long
  // countdown.
  clock.advance(70000);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(t->enabled());
  EXPECT_FALSE(t->isCounting());

  t->setInterval(50);  // at 70000: an enabled timer starts counting as soon as it has an interval
  clock.advance(50);
  EXPECT_EQ(log, (Ticks{{"t", 70050}}));

  t->setInterval(0);
  clock.advance(1000);
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TimerTest, IntervalsOutsideZeroTo65535AreRefused) {
  auto t = Make("t", 100);
  t->setEnabled(true);
  clock.advance(50);
  t->setInterval(-5);
  t->setInterval(65536);
  EXPECT_EQ(t->interval(), 100);
  clock.advance(50);  // a refused value does not restart the countdown either
  EXPECT_EQ(log, (Ticks{{"t", 100}}));
  t->setInterval(65535);
  EXPECT_EQ(t->interval(), 65535);
}

TEST_F(TimerTest, APeriodicTimerTicksEveryIntervalWithinOneAdvance) {
  auto t = Make("t", 100);
  t->setEnabled(true);
  // The clock shows each tick its own deadline, not the end of the advance. The 50 ms left after
  // 300 count towards the tick at 400.
  clock.advance(350);
  EXPECT_EQ(log, (Ticks{{"t", 100}, {"t", 200}, {"t", 300}}));
  EXPECT_EQ(clock.nowMs(), 350);
  clock.advance(50);
  EXPECT_EQ(log.back(), (Tick{"t", 400}));
}

TEST_F(TimerTest, AHandlerThatDisablesItsTimerFirstRunsOncePerStart) {
  Timer t(hub, 300);
  int runs = 0;
  // Without the disabling, the periodic timer would tick at 300, 600 and so on, 16 times within
  // 5000 ms.
  QObject::connect(&t, &Timer::tick, [&] {
    t.setEnabled(false);
    ++runs;
  });
  t.setEnabled(true);
  clock.advance(5000);
  EXPECT_EQ(runs, 1);

  // A press released before the time is up: the action never runs.
  t.setEnabled(true);
  clock.advance(299);
  t.setEnabled(false);
  clock.advance(5000);
  EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, ASingleShotTimerIsDisabledWhenItsHandlerRuns) {
  Timer t(hub, 200);
  t.setSingleShot(true);
  std::vector<qint64> seen;
  // Starts with the wrong value, so the test passes only if the handler ran and saw a disabled
  // timer.
  bool enabledInHandler = true;
  QObject::connect(&t, &Timer::tick, [&] {
    enabledInHandler = t.enabled();
    seen.push_back(clock.nowMs());
    if (seen.size() == 1) t.setEnabled(true);  // started again from the tick's own moment
  });
  t.setEnabled(true);
  clock.advance(1000);
  EXPECT_FALSE(enabledInHandler);
  // The restart at 200 is due at 200 + 200 = 400. The second tick does not start the timer again,
  // so nothing follows up to 1000.
  EXPECT_EQ(seen, (std::vector<qint64>{200, 400}));
  EXPECT_FALSE(t.enabled());
}

TEST_F(TimerTest, TimersStartedByAHandlerTickWithinTheSameAdvance) {
  auto first = Make("first", 100);
  auto second = Make("second", 50);
  QObject::connect(first.get(), &Timer::tick, [&] {
    first->setEnabled(false);
    second->setEnabled(true);
  });
  QObject::connect(second.get(), &Timer::tick, [&] { second->setEnabled(false); });
  first->setEnabled(true);
  clock.advance(200);
  EXPECT_EQ(log, (Ticks{{"first", 100}, {"second", 150}}));

  // One that falls due after the end of the advance waits for the next one.
  first->setEnabled(true);  // at 200
  // Ends at 320, between first's tick at 300 and the deadline of 350 which that tick gives second.
  clock.advance(120);
  EXPECT_EQ(log.back(), (Tick{"first", 300}));
  clock.advance(30);
  EXPECT_EQ(log.back(), (Tick{"second", 350}));
}

TEST_F(TimerTest, TicksComeInDeadlineOrderAndTiesInStartingOrder) {
  auto slow = Make("slow", 200);
  auto fast = Make("fast", 100);
  auto late = Make("late", 100);
  auto early = Make("early", 150);
  slow->setEnabled(true);
  fast->setEnabled(true);
  late->setEnabled(true);
  early->setEnabled(true);
  late->setInterval(100);  // restarted after the others: last among equals
  // A timer that ticks again joins behind those already waiting for the same moment, which decides
  // the order at 200.
  clock.advance(200);
  EXPECT_EQ(log, (Ticks{{"fast", 100},
                        {"late", 100},
                        {"early", 150},
                        {"slow", 200},  // started before fast, which ticks again at 200
                        {"fast", 200},
                        {"late", 200}}));
}

TEST_F(TimerTest, AHandlerMayStopAnotherTimerDueAtTheSameMoment) {
  auto a = Make("a", 100);
  auto b = Make("b", 100);
  // Timer a is started first and so ticks first. Its handler must still be able to cancel b, which
  // would fail if all timers due at 100 were collected beforehand and then fired.
  QObject::connect(a.get(), &Timer::tick, [&] { b->setEnabled(false); });
  a->setEnabled(true);
  b->setEnabled(true);
  clock.advance(100);
  EXPECT_EQ(log, (Ticks{{"a", 100}}));
}

TEST_F(TimerTest, AHandlerMayChangeItsOwnInterval) {
  auto t = Make("t", 100);
  // The new interval counts from the tick's own moment: 100 + 30 = 130, then 160; the next, 190,
  // lies beyond the advance to 170.
  QObject::connect(t.get(), &Timer::tick, [&] { t->setInterval(30); });
  t->setEnabled(true);
  clock.advance(170);
  EXPECT_EQ(log, (Ticks{{"t", 100}, {"t", 130}, {"t", 160}}));
}

TEST_F(TimerTest, ADestroyedTimerNeverTicks) {
  auto gone = Make("gone", 100);
  auto kept = Make("kept", 100);
  gone->setEnabled(true);
  kept->setEnabled(true);
  // Destroyed while counting: the hub must drop it, or the advance would reach a dead object.
  gone.reset();
  clock.advance(100);
  EXPECT_EQ(log, (Ticks{{"kept", 100}}));
}

TEST_F(TimerTest, ATimerThatOutlivesItsHubStaysSilent) {
  ManualClock otherClock;
  auto hubOfItsOwn = std::make_unique<TimerHub>(otherClock);
  Timer t(*hubOfItsOwn, 100);
  int runs = 0;
  QObject::connect(&t, &Timer::tick, [&] { ++runs; });
  t.setEnabled(true);
  // The hub goes while the timer is still counting. The timer's hub pointer becomes null, and the
  // setEnabled calls below must cope with that.
  hubOfItsOwn.reset();
  EXPECT_EQ(t.hub(), nullptr);
  t.setEnabled(false);
  t.setEnabled(true);
  otherClock.advance(1000);
  EXPECT_EQ(runs, 0);
}

// The production hub: Qt timers on the system clock wake it.
TEST(SystemTimerHubTest, ATenMillisecondTimerTicksInTheEventLoop) {
  SystemClock clock;
  TimerHub hub(clock);
  Timer timer(hub, 10);
  timer.setSingleShot(true);
  QEventLoop loop;
  bool ticked = false;
  QObject::connect(&timer, &Timer::tick, [&] {
    ticked = true;
    loop.quit();
  });
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a safety net, not a timing check
  // The tick is delivered by the event loop, so it cannot call quit before exec has started.
  timer.setEnabled(true);
  loop.exec();
  EXPECT_TRUE(ticked);
  EXPECT_FALSE(timer.enabled());
}

}  // namespace
}  // namespace sundrel
