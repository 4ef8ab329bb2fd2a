#pragma once
// The routine that every change of the current sentence goes through: it fills the
// study panels from the sentence's record.

namespace sundrel {

class App;

class CurrentSentence {
 public:
  explicit CurrentSentence(App& app) : app(app) {}

  void ShowCurrentSen();

 private:
  App& app;
};

}  // namespace sundrel
