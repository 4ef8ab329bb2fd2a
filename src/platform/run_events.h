#pragma once
// Runs the Qt event loop until a condition holds or the time is up, checking it every
// millisecond. Unlike QTest's waiting it does not sleep between rounds of events, so timer
// ticks and media buffers arrive as they would in the running program.

#include <QEventLoop>
#include <QTimer>

namespace sundrel {

template <typename Done>
bool RunEventsUntil(Done done, int timeoutMs) {
  if (done()) return true;
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  check.start(1);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}

}  // namespace sundrel
