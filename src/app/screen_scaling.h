#pragma once
// Scaling a window designed for 96 pixels per inch to the screen's ratio.
//
// The window and every one of its controls are laid out in twips for a screen where one
// pixel is 15 twips. On a screen of another setting, start-up multiplies the place, size
// and font size of the window and of each control by the screen's ratio, so that the
// interface keeps its designed size in pixels; from then on every twips value the program
// sets is multiplied by the same ratio.

namespace sundrel {

class Form;

// Multiplies by `ratio`: the window's left, width, top, height and font size; then for
// every control of the window, in the order the window made them: left, width, top and
// height (a line its end points instead, brought to the front of its container), the font
// size (command buttons redraw their caption, a disabled one stays disabled), and an image
// that does not stretch its picture takes its picture's size again at the scaled place. The
// drawn elements of a drawn picture box (drawn_controls.h) are scaled the same way right after
// their picture box; elements loaded later copy their scaled templates.
void ScaleFormForScreen(Form& form, float ratio);

}  // namespace sundrel
