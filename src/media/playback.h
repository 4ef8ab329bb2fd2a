#pragma once
// Audio playback, speech and recording: the sentence and word players of both engines, the
// sentence-end watch, the speech voices and the own-voice recorder.

namespace sundrel {

class App;

class Playback {
 public:
  explicit Playback(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
