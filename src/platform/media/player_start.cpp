#include "platform/media/player_start.h"

#include <QPointer>
#include <utility>
#include <vector>

namespace sundrel {

namespace {

struct WaitingStart {
  QPointer<QObject> context;
  std::function<void()> start;
};

bool held = false;

std::vector<WaitingStart>& Waiting() {
  static std::vector<WaitingStart> waiting;
  return waiting;
}

}  // namespace

void HoldPlayerStart() { held = true; }

void ReleasePlayerStart() {
  if (!held) return;
  held = false;
  // A start may open another player, which then starts at once; the list is taken first.
  std::vector<WaitingStart> waiting = std::exchange(Waiting(), {});
  for (WaitingStart& w : waiting) {
    if (w.context) w.start();
  }
}

bool PlayerStartHeld() { return held; }

void WhenPlayersMayStart(QObject* context, std::function<void()> start) {
  if (!held) {
    start();
    return;
  }
  Waiting().push_back({QPointer<QObject>(context), std::move(start)});
}

}  // namespace sundrel
