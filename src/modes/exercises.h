#pragma once
// Word ordering, text recall, sentence identification and word browsing.

namespace sundrel {

class App;

class Exercises {
 public:
  explicit Exercises(App& app) : app(app) {}

  // Will sort the word bank ShowClickLabel(1 .. SenBlankCount) by the chosen order and lay
  // it out under the ordering slots.
  void ShowClickSet() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
