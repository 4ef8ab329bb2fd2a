#pragma once
// The new pads of GStreamer's streaming threads held while a Qt player is given a file.
//
// Qt 6.4's player starts a file in two steps within setSource: it sets the file's new pipeline
// going, and then seeks the pipeline to the file's start. GStreamer's streaming threads meanwhile
// read the file and add the pads of its streams, and the Qt player's handler of a stream's first
// pad adds the sound output's bin to the pipeline, links it and then sets its state. A seek that
// comes between the two goes upstream from that bin, holding its state lock, and waits for the
// stream lock of the streaming thread, which waits for the bin's state lock: setSource never
// returns. While a NewPadsHeld lives, a pad added by any other thread waits before any handler
// of it runs (GLib's emission hook of the new-pad signal) until the hold has ended, so the seek
// finds no sound output yet and the pads are linked right after setSource. A pad added by the
// holding thread itself goes on at once.
//
// Only a Qt player with no pipeline running (its source empty) may be given a file under the hold:
// setSource first stops a running pipeline and waits for its streaming threads, which must not be
// held then. A pad waits at most kLongestPadHoldMs, so that a hold that waits for a held thread
// after all ends in a pause instead of a hang. Where GStreamer cannot be loaded nothing is held.

namespace sundrel {

class NewPadsHeld {
 public:
  NewPadsHeld();
  ~NewPadsHeld();
  NewPadsHeld(const NewPadsHeld&) = delete;
  NewPadsHeld& operator=(const NewPadsHeld&) = delete;

  static constexpr int kLongestPadHoldMs = 10000;
};

// How many new pads have been held so far in this process (counted as they begin to wait).
int NewPadsHeldSoFar();

}  // namespace sundrel
