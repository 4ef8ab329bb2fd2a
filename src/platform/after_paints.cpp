#include "platform/after_paints.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace sundrel {

namespace {

const QEvent::Type kRunType = static_cast<QEvent::Type>(QEvent::registerEventType());

// Holds the call until its event comes; a child of the context, so it goes with it (and a
// posted event goes with its receiver).
class PendingRun : public QObject {
 public:
  PendingRun(QObject* context, std::function<void()> run) : QObject(context), run_(std::move(run)) {}

 protected:
  bool event(QEvent* event) override {
    if (event->type() != kRunType) return QObject::event(event);
    const std::function<void()> run = std::move(run_);
    deleteLater();
    run();
    return true;
  }

 private:
  std::function<void()> run_;
};

}  // namespace

void AfterPendingPaints(QObject* context, std::function<void()> run) {
  // Below the priority of Qt's update requests: posted events are delivered by priority.
  QCoreApplication::postEvent(new PendingRun(context, std::move(run)), new QEvent(kRunType), Qt::LowEventPriority - 1);
}

}  // namespace sundrel
