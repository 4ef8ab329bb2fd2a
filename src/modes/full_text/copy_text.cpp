// Copying text to the clipboard: the whole lesson as the full-text page shows it, its Chinese lines,
// or the current sentence as the sentence panel shows it. Each copy clears the clipboard first and
// puts one plain text there.

#include "app/app.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "platform/clipboard.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString CaptionOf(const DrawnArray<DrawnLabel>& labels, int n) {
  const DrawnLabel* label = labels[n];
  return label ? label->Caption() : QString();
}

void PutOnClipboard(const QString& text) {
  ClearClipboard();
  SetClipboardText(text);
}

}  // namespace

void FullText::CopyTo() {
  const auto& s = app.state;
  const Form1& form = *app.Form1;
  const bool numbers = NumbersShown();
  const bool chinese = s.AllChineseCheck.number() != 0;
  QString text;
  for (int n = 1; n <= s.AllSenCount; ++n) {
    if (numbers) text += CaptionOf(form.SenNumLabel, n);
    text += CaptionOf(form.EnglishTextLabel, n) + kCrLf;
    if (chinese) text += CaptionOf(form.ChineseTextLabel, n) + kCrLf;
    text += kCrLf;
  }
  PutOnClipboard(text);
}

void FullText::CopyChinese() {
  const auto& s = app.state;
  const Form1& form = *app.Form1;
  const bool numbers = NumbersShown();
  QString text;
  for (int n = 1; n <= s.AllSenCount; ++n) {
    if (numbers) text += CaptionOf(form.SenNumLabel, n);
    text += CaptionOf(form.ChineseTextLabel, n) + kCrLf + kCrLf;
  }
  PutOnClipboard(text);
}

void FullText::SenCopyTo() {
  const auto& s = app.state;
  const Form1& form = *app.Form1;
  QString text = CaptionOf(form.EnglishTextLabel, s.f);
  if (s.SenChineseCheck != 0) text += kCrLf + CaptionOf(form.ChineseTextLabel, s.f) + kCrLf + form.SenNoteText->Text();
  PutOnClipboard(text);
}

}  // namespace sundrel
