#pragma once
// Dictation modes, hints and scoring.

namespace sundrel {

class App;

class Dictation {
 public:
  explicit Dictation(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
