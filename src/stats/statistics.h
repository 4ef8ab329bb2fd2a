#pragma once
// Study statistics.

namespace sundrel {

class App;

class Statistics {
 public:
  explicit Statistics(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
