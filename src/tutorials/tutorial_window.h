#pragma once
// What the grammar tutorial, the phonetic chart and the rich-text viewer share: the title strip
// over their background picture (a small icon, the white bold title, the close button in the
// top-right corner) and their own screen factor, computed from the screen's pixels per inch
// rather than read from the main window.

#include <QString>

namespace sundrel {

class CommandButton;
class Form;
class Image;
class Label;

// The 240 x 240 icon at the left of the title strip.
void TitleIcon(Image& icon, const QString& picturePath, float left, float top);
// The title: white, 新宋体 9 pt bold, transparent, sized to its text.
void TitleLabel(Label& label, float left, float top, const QString& caption);
// The 645 x 315 close button at the top-right corner; a click unloads the window.
CommandButton* CloseButton(Form& form, float left);

// The window's own factor for a screen of `dpi` pixels per inch: 1440 / dpi / 15 in single
// precision. Applies it (ScaleFormForScreen) unless the screen gives 0, 96 or a factor of exactly 1;
// true when the window was scaled.
bool ScaleForOwnScreen(Form& form, int dpi);

}  // namespace sundrel
