#pragma once
// Audio playback, speech and recording: the sentence and word players of both engines, the
// sentence-end watch, the speech voices and the own-voice recorder.

namespace sundrel {

class App;
class MediaPlayer;

class Playback {
 public:
  explicit Playback(App& app) : app(app) {}

  // The lesson player and the word-sound player of the default engine; null while none is open.
  MediaPlayer* WindowsMediaPlayer1 = nullptr;
  MediaPlayer* WindowsMediaPlayer2 = nullptr;

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
