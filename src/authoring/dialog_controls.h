#pragma once
// The controls the lesson-edit dialogs share in their look: transparent captions sized to their
// text, "宋体" buttons and the white frames behind their edit boxes.

#include <QString>

#include "platform/controls/buttons.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/shape.h"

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
// The program folder's title-strip icon of the lesson-edit dialogs.
inline const QString kTitleIconPicture = QStringLiteral("Bitmap\\DialogIcon.png");

}  // namespace sundrel
