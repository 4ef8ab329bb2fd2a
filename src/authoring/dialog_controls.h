#pragma once
// The controls the lesson-edit dialogs share in their look: transparent captions sized to their
// text, "宋体" buttons and the white frames behind their edit boxes.

#include <QString>

#include "platform/controls/buttons.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"
#include "platform/controls/text_box.h"

namespace sundrel {

// A transparent caption in 9-point "新宋体", sized to its text, at `left`, `top` (twips).
Label* DialogCaption(Label* label, float left, float top, const QString& caption);
// A 390-twip-high button in 9-point "宋体".
CommandButton* DialogButton(QWidget* form, const char* name, float left, float top, float width, const QString& caption);
// An opaque white rectangle with the dialogs' blue-grey border.
Shape* EditFrame(Shape* frame, float left, float top, float width, float height);
// The small icon at the left of a dialog's title strip, 240 twips square at `left`, `top`, showing
// the picture file `picture`.
Image* TitleIcon(Image* icon, const QString& picture, float left, float top);
// The window of a lesson-edit dialog: caption, outside the taskbar, the dialogs' pale blue, at
// 0, `top` with the given size (twips).
void DialogWindow(Form& form, const QString& caption, float width, float height, float top = 0);
// A title-strip caption: bold and white.
Label* TitleCaption(Label* label);
// The close icon at the right of the title strip, 645 x 315 twips at `left`, 0.
CommandButton* CloseIcon(QWidget* form, float left);
// A multi-line text box without border in the font `font` of `size` points.
TextBox* DialogTextBox(QWidget* form, const char* name, float left, float top, float width, float height,
                       const QString& font, float size);
// The program folder's title-strip icon of the lesson-edit dialogs.
inline const QString kTitleIconPicture = QStringLiteral("Bitmap\\DialogIcon.png");

}  // namespace sundrel
