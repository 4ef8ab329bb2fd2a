/*
 * Reads, sets and empties the text of Qt's application clipboard; when Qt gives no clipboard,
 * reading returns an empty string and the others do nothing.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace sundrel {

QString ClipboardText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->text() : QString();
}

void SetClipboardText(const QString& text) {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

void ClearClipboard() {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

}  // namespace sundrel
