#pragma once
// When the real players may start the media framework.
//
// The first Qt player of a process starts GStreamer, which takes about a tenth of a second, and
// opening a file is the first thing a lesson does at start-up. The running program holds the start
// back until its main window has shown: a real player opened while it is held keeps what it is told
// (file, start point, play or pause, volume) and stays loading; once the hold is released it opens
// the file as it would have at once. Without a hold, which is how every test runs, a player opens
// at once.
//
// The players' first start also waits for the media framework's start ahead to end (the hold lets it
// go on to its second part, media_framework.h), and then for the sound output's first opening in a
// thread of its own (sound_output.h), for at most about two seconds; meanwhile the players count as
// held. Where no start ahead runs and no sound leaves the program (the tests) there is nothing to
// wait for.
//
// All of this runs in the thread of the players (the interface thread).

#include <QObject>
#include <functional>

namespace sundrel {

// From now until ReleasePlayerStart(), players wait with their files.
void HoldPlayerStart();

// Ends the hold: every waiting start runs, in the order they were asked for (once the media
// framework's start ahead has ended and the sound output is known). Does nothing when nothing is
// held.
void ReleasePlayerStart();

// True while held, and while the players wait for the start ahead or the sound output.
bool PlayerStartHeld();

// Runs `start` now when nothing is held, else when the hold is released; not at all when
// `context` is destroyed before then.
void WhenPlayersMayStart(QObject* context, std::function<void()> start);

}  // namespace sundrel
