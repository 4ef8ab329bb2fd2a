#pragma once
// The main window's frame and layout.

namespace sundrel {

class App;

class WindowFrame {
 public:
  explicit WindowFrame(App& app) : app(app) {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
