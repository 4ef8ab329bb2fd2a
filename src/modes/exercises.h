#pragma once
// Word ordering, text recall, sentence identification and word browsing.

namespace sundrel {

class App;

class Exercises {
 public:
  explicit Exercises(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
