#include "platform/media/player_start.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

#include "platform/media/media_framework.h"
#include "platform/media/sound_output.h"

namespace sundrel {

namespace {

// How often the players look whether the sound output has opened while they wait for it.
constexpr int kSoundOutputPollMs = 20;
// How often they look whether the media framework's start ahead has ended.
constexpr int kStartAheadPollMs = 5;

struct WaitingStart {
  QPointer<QObject> context;
  std::function<void()> start;
};

bool held = false;
// Set while the players wait for the media framework's start ahead or the sound output's first
// opening (sound_output.h).
bool awaitingOutput = false;

std::vector<WaitingStart>& Waiting() {
  static std::vector<WaitingStart> waiting;
  return waiting;
}

void RunWaiting() {
  // A start may open another player, which then starts at once; the list is taken first.
  std::vector<WaitingStart> waiting = std::exchange(Waiting(), {});
  for (WaitingStart& w : waiting) {
    if (w.context) w.start();
  }
}

void PollSoundOutput(const QElapsedTimer& waited) {
  if (AdvanceSoundOutput(waited.elapsed()) == SoundOutputState::Opening) {
    QTimer::singleShot(kSoundOutputPollMs, QCoreApplication::instance(), [waited] { PollSoundOutput(waited); });
    return;
  }
  awaitingOutput = false;
  RunWaiting();
}

// Runs the waiting starts once the sound output is known: at once unless its first opening runs.
void StartOnceTheSoundOutputIsKnown() {
  awaitingOutput = false;
  if (AdvanceSoundOutput(0) != SoundOutputState::Opening || !QCoreApplication::instance()) {
    RunWaiting();
    return;
  }
  awaitingOutput = true;
  QElapsedTimer waited;
  waited.start();
  QTimer::singleShot(kSoundOutputPollMs, QCoreApplication::instance(), [waited] { PollSoundOutput(waited); });
}

// Once the media framework's start ahead has ended (its players' pieces are loaded, or left to
// the players), the sound output. A start ahead that waits for the players goes on now.
void StartOnceTheStartAheadHasEnded() {
  ContinueMediaFrameworkAhead();
  if (MediaFrameworkAheadEnded() || !QCoreApplication::instance()) {
    StartOnceTheSoundOutputIsKnown();
    return;
  }
  awaitingOutput = true;
  QTimer::singleShot(kStartAheadPollMs, QCoreApplication::instance(), &StartOnceTheStartAheadHasEnded);
}

}  // namespace

void HoldPlayerStart() { held = true; }

void ReleasePlayerStart() {
  if (!held) return;
  held = false;
  if (!awaitingOutput) StartOnceTheStartAheadHasEnded();
}

bool PlayerStartHeld() { return held || awaitingOutput; }

void WhenPlayersMayStart(QObject* context, std::function<void()> start) {
  Waiting().push_back({QPointer<QObject>(context), std::move(start)});
  if (!PlayerStartHeld()) StartOnceTheStartAheadHasEnded();
}

}  // namespace sundrel
