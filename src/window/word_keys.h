#pragma once
// The main window's key preview for the word panels: the modifier flags (Ctrl, Shift and Alt set
// while held) and the keys of the word-by-word (6) and fill-in (9) modes. Each mode's keys are one
// table of their own, so that other modes add theirs beside them.

namespace sundrel {

class App;

// Key down in the window, before the focused control sees it.
void WordKeys_KeyDown(App& app, int keyCode, int shift);
// Any key released: the modifier flags are cleared.
void ModifierKeys_KeyUp(App& app);

}  // namespace sundrel
