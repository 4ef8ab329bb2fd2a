#pragma once
// The main window's frame and layout.

namespace sundrel {

class App;

class WindowFrame {
 public:
  explicit WindowFrame(App& app) : app(app) {}

  // Maximises the window and lays it out (comes with the window frame).
  void MaxCommand_Click() {}

  // Places the settings icon of the mode tab (comes with the window frame).
  void PlaceModeTabIcon() {}

  // Places the mini-mode option group (comes with the window frame).
  void SetOptionPicture() {}

  // Applies the saved normal window size and lays the window out (comes with the window frame).
  void WinSize() {}
  // Rebuilds the mini-mode strip for the current sentence.
  void SetMiniMode() {}

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
