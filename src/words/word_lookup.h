#pragma once
// Word lookup, the word library and the dictionary.

namespace sundrel {

class App;

class WordLookup {
 public:
  explicit WordLookup(App& app) : app(app) {}

  // Will choose the current word of sentence f and show it in the word panels.
  void GetWord() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
