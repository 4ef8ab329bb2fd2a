#pragma once
// The word card and the word-level lists.

namespace sundrel {

class App;

class WordCard {
 public:
  explicit WordCard(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
