#pragma once
// Full-text browsing, key sentences and new words.

namespace sundrel {

class App;

class FullText {
 public:
  explicit FullText(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
