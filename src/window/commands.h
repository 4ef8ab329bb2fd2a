#pragma once
// Commands, keyboard shortcuts and help texts.

namespace sundrel {

class App;

class Commands {
 public:
  explicit Commands(App& app) : app(app) {}

  // ---- The panels' settings icons (settings_icons.cpp)
  // A click on Image10(index) pops the panel's settings menu up at the pointer; for the full-text
  // icon the key-sentence item first names what it will do for the current sentence. Nothing
  // else changes: playback goes on and the focus stays.
  void Image10_Click(int index);

 private:
  App& app;
};

}  // namespace sundrel
