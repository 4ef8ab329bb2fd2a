#pragma once
// The main window's frame and layout.

#include "window/logging.h"

namespace sundrel {

class App;

class WindowFrame {
 public:
  explicit WindowFrame(App& app) : app(app) {}

  // Maximises the window and lays it out (comes with the window frame; until then it only lays
  // the window out).
  void MaxCommand_Click() {
    qCDebug(lcWindow) << "WindowFrame::MaxCommand_Click: not built yet";
    WinMax();
  }

  // Places the settings icon of the mode tab (comes with the window frame).
  void PlaceModeTabIcon() { qCDebug(lcWindow) << "WindowFrame::PlaceModeTabIcon: not built yet"; }

  // Places the mini-mode option group (comes with the window frame).
  void SetOptionPicture() { qCDebug(lcWindow) << "WindowFrame::SetOptionPicture: not built yet"; }

  // Applies the saved normal window size and lays the window out (comes with the window frame;
  // until then it only lays the window out).
  void WinSize() {
    qCDebug(lcWindow) << "WindowFrame::WinSize: not built yet";
    WinMax();
  }
  // The full re-layout of the window for its size (src/window/win_max.cpp). So far it only
  // brings the current sentence's word labels and Chinese masks in line with the panels.
  void WinMax();
  // Rebuilds the mini-mode strip for the current sentence.
  void SetMiniMode() { qCDebug(lcWindow) << "WindowFrame::SetMiniMode: not built yet"; }
  // Leaves mini mode for the mode before it.
  void MiniClose() { qCDebug(lcWindow) << "WindowFrame::MiniClose: not built yet"; }

 private:
  App& app;
};

}  // namespace sundrel
