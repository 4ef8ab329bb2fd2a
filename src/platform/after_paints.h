#pragma once
// Work that can wait until the windows have painted what they were asked to paint.
//
// Qt asks a window to paint by a posted event of low priority. A call posted here comes after
// every such request that is waiting when the event loop next delivers its posted events, also
// one made after this call in the same turn (a timer's later tick, the rest of a handler), and
// after the window system's events and the other sources the event loop found waiting with those
// paints (an expose, the next input): the learner sees the change, and a menu the input closed
// goes from the window, before slow work that does not change the picture (a sound file opened)
// holds the event loop.

#include <QObject>
#include <functional>

namespace sundrel {

// Runs `run` once the paints asked for so far, and in the same turn of the event loop, are
// done, and the event loop has taken the events that waited beside them; not at all when
// `context` is destroyed before.
void AfterPendingPaints(QObject* context, std::function<void()> run);

}  // namespace sundrel
