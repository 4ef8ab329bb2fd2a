#pragma once
// The system clipboard, for text.

#include <QString>

namespace sundrel {

QString ClipboardText();
void SetClipboardText(const QString& text);
void ClearClipboard();

}  // namespace sundrel
