#include "support/event_loop.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

namespace sundrel::testing {

int RunApplicationLoop(const std::function<void()>& first, int limitMs) {
  // The guard cancels both timers when the loop has ended before they ran.
  QObject guard;
  QTimer::singleShot(0, &guard, first);
  // exit(), unlike quit(), asks no window whether it may close.
  QTimer::singleShot(limitMs, &guard, [] { QCoreApplication::exit(kLoopNeverEnded); });
  return QCoreApplication::exec();
}

}  // namespace sundrel::testing
