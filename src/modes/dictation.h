#pragma once
// Dictation modes, hints and scoring.

namespace sundrel {

class App;

class Dictation {
 public:
  explicit Dictation(App& app) : app(app) {}

  // Lays out the dictation progress group from its count label (comes with dictation).
  void PlaceDictationProgress() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
