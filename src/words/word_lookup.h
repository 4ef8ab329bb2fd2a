#pragma once
// Word lookup, the word library and the dictionary.

namespace sundrel {

class App;

class WordLookup {
 public:
  explicit WordLookup(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
