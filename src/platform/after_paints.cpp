#include "platform/after_paints.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace sundrel {

namespace {

const QEvent::Type kRunType = static_cast<QEvent::Type>(QEvent::registerEventType());

// Below the priority of Qt's update requests: posted events are delivered by priority.
constexpr int kAfterUpdateRequests = Qt::LowEventPriority - 1;

// Holds the call until its event comes a second time; a child of the context, so it goes with it
// (and a posted event goes with its receiver).
class PendingRun : public QObject {
 public:
  PendingRun(QObject* context, std::function<void()> run) : QObject(context), run_(std::move(run)) {}

 protected:
  bool event(QEvent* event) override {
    if (event->type() != kRunType) return QObject::event(event);
    // The first delivery comes right after the paints. The window system's events that came
    // meanwhile (the exposes of a menu closed by the input, the next input) are handled after
    // the posted events, so the run waits for one more turn of the event loop: an expose waiting
    // behind the slow work would show the closed menu on the window until that work is done.
    if (!paintsDone_) {
      paintsDone_ = true;
      QCoreApplication::postEvent(this, new QEvent(kRunType), kAfterUpdateRequests);
      return true;
    }
    const std::function<void()> run = std::move(run_);
    deleteLater();
    run();
    return true;
  }

 private:
  std::function<void()> run_;
  bool paintsDone_ = false;
};

}  // namespace

void AfterPendingPaints(QObject* context, std::function<void()> run) {
  QCoreApplication::postEvent(new PendingRun(context, std::move(run)), new QEvent(kRunType), kAfterUpdateRequests);
}

}  // namespace sundrel
