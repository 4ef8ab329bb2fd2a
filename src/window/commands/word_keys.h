#pragma once
// The key codes of the main window's key preview (Windows virtual-key codes). The handlers are
// Commands::Form_KeyDown and Form_KeyUp (window/commands/commands.h); their one table of key rows is
// window/word_keys.cpp.

namespace sundrel {

namespace keys {
enum Key : int {
  kBackspace = 8, kShift = 16, kControl = 17, kAlt = 18, kPause = 19, kSpace = 32, kPageUp = 33, kPageDown = 34,
  kHome = 36, kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
  kF1 = 112, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kBackslash = 220
};
}  // namespace keys

}  // namespace sundrel
