#pragma once
// Word ordering, text recall, sentence identification and word browsing.

namespace sundrel {

class App;

class Exercises {
 public:
  explicit Exercises(App& app) : app(app) {}

  // Scrolls the text-view page to the current sentence; comes with the text-view page.
  void ScrollTextToCurrent() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
