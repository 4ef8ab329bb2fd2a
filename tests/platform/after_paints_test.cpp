// Work put after the paints: it runs once the window has painted what the same turn asked for,
// and after the other events the event loop found waiting beside those paints (here a socket
// standing for the window system's connection, whose expose of a closed menu must not wait for
// the work), and not at all once its context is gone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

#include "platform/after_paints.h"

namespace sundrel {
namespace {

class PaintedWidget : public QWidget {
 public:
  explicit PaintedWidget(std::vector<std::string>& order) : order_(order) {}

 protected:
  void paintEvent(QPaintEvent*) override { order_.push_back("paint"); }

 private:
  std::vector<std::string>& order_;
};

// A pair of connected sockets; the notifier on the first end tells when the second has written.
class WaitingSource {
 public:
  explicit WaitingSource(std::vector<std::string>& order) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends_) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(ends_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this, &order] {
      char byte = 0;
      if (::read(ends_[0], &byte, 1) == 1) order.push_back("waiting event");
    });
  }
  ~WaitingSource() {
    notifier_.reset();
    for (int end : ends_)
      if (end >= 0) ::close(end);
  }
  bool Open() const { return notifier_ != nullptr; }
  void Arrive() { ASSERT_EQ(::write(ends_[1], "x", 1), 1); }

 private:
  int ends_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

void WaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

TEST(AfterPendingPaints, RunsAfterThePaintsAndTheEventsThatWaitedBesideThem) {
  std::vector<std::string> order;
  PaintedWidget widget(order);
  widget.resize(120, 80);
  widget.show();
  WaitFor([&] { return !order.empty(); });
  ASSERT_EQ(order, std::vector<std::string>{"paint"}) << "the window was never painted";
  order.clear();

  WaitingSource source(order);
  ASSERT_TRUE(source.Open());
  // One turn of a handler: a change to paint, slow work after the paints, and meanwhile the window
  // system's next event arrives.
  widget.update();
  AfterPendingPaints(&widget, [&] { order.push_back("work"); });
  widget.update(0, 0, 10, 10);  // asked for after the work was put off: painted before it too
  source.Arrive();
  WaitFor([&] { return order.size() >= 3; });
  EXPECT_EQ(order, (std::vector<std::string>{"paint", "waiting event", "work"}));
}

TEST(AfterPendingPaints, RunsNothingOnceItsContextIsGone) {
  bool ran = false;
  auto context = std::make_unique<QObject>();
  AfterPendingPaints(context.get(), [&] { ran = true; });
  context.reset();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace sundrel
