#pragma once
// The main window's key preview: the keys of fill-in dictation (4), the modifier flags (Ctrl, Shift
// and Alt set while held) and the keys of the word-by-word (6) and fill-in (9) modes. Each mode's
// keys are one table of their own, so that other modes add theirs beside them.

namespace sundrel {

class App;

// The key codes the key preview acts on (Windows virtual-key codes).
namespace keys {
enum Key : int {
  kBackspace = 8, kShift = 16, kControl = 17, kAlt = 18, kSpace = 32, kPageUp = 33, kPageDown = 34, kHome = 36,
  kLeft = 37, kUp = 38, kRight = 39, kDown = 40,
  kF1 = 112, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  kBackslash = 220
};
}  // namespace keys

// Key down in the window, before the focused control sees it.
void WordKeys_KeyDown(App& app, int keyCode, int shift);
// Key up in the window: the keys of fill-in dictation, then the modifier flags.
void WordKeys_KeyUp(App& app, int keyCode, int shift);
// Any key released: the modifier flags are cleared.
void ModifierKeys_KeyUp(App& app);

}  // namespace sundrel
