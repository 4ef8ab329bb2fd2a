#pragma once
// Study-mode control, sentence stepping and timers: switching between the study modes, stepping
// through sentences, repeat reading, automatic advance and the deferred-action timers.

namespace sundrel {

class App;

class ModeControl {
 public:
  explicit ModeControl(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
