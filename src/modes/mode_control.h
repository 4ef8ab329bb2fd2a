#pragma once
// Study-mode control, sentence stepping and timers: switching between the study modes, stepping
// through sentences, repeat reading, automatic advance and the deferred-action timers.

namespace sundrel {

class App;

class ModeControl {
 public:
  explicit ModeControl(App& app) : app(app) {}

  // Ends an own-voice recording (record button shown, stop button hidden, playback paused).
  void RecordStopCommand_Click() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
