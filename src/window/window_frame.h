#pragma once
// The main window's frame and layout.

#include "window/logging.h"

namespace sundrel {

class App;

class WindowFrame {
 public:
  explicit WindowFrame(App& app) : app(app) {}

  // Maximises the window and lays it out (comes with the window frame).
  void MaxCommand_Click() { qCDebug(lcWindow) << "WindowFrame::MaxCommand_Click: not built yet"; }

  // Places the settings icon of the mode tab (comes with the window frame).
  void PlaceModeTabIcon() { qCDebug(lcWindow) << "WindowFrame::PlaceModeTabIcon: not built yet"; }

  // Places the mini-mode option group (comes with the window frame).
  void SetOptionPicture() { qCDebug(lcWindow) << "WindowFrame::SetOptionPicture: not built yet"; }

  // Applies the saved normal window size and lays the window out (comes with the window frame).
  void WinSize() { qCDebug(lcWindow) << "WindowFrame::WinSize: not built yet"; }
  // Rebuilds the mini-mode strip for the current sentence.
  void SetMiniMode() { qCDebug(lcWindow) << "WindowFrame::SetMiniMode: not built yet"; }
  // Lays the whole main window out again for its size (comes with the window frame).
  void WinMax() { qCDebug(lcWindow) << "WindowFrame::WinMax: not built yet"; }

 private:
  [[maybe_unused]] App& app;
};

}  // namespace sundrel
