#pragma once
// The main window's frame and layout.

namespace sundrel {

class App;

class WindowFrame {
 public:
  explicit WindowFrame(App& app) : app(app) {}

  // Rebuilds the mini-mode strip for the current sentence.
  void SetMiniMode() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
