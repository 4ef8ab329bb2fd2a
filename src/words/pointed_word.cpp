#include "words/pointed_word.h"

#include <algorithm>

#include "app/app.h"
#include "modes/full_text/full_text.h"
#include "window/design/form1.h"
#include "words/word_lookup.h"

namespace sundrel::pointed_word {

bool IsScanLetter(QChar c) {
  const char16_t lower = c.toLower().unicode();
  return lower >= u'a' && lower <= u'z';
}

Scan ScanAround(const QString& text, int position) {
  const int length = static_cast<int>(text.size());
  auto letterAt = [&text, length](int at) { return at >= 1 && at <= length && IsScanLetter(text[at - 1]); };
  Scan scan;
  scan.start = std::max(position, 1);
  if (!letterAt(scan.start)) {
    int back = std::min(scan.start, length);
    while (back >= 1 && !letterAt(back)) --back;
    scan.start = back >= 1 ? back : 1;
  }
  scan.end = scan.start;
  while (scan.end <= length && letterAt(scan.end)) ++scan.end;
  scan.begin = scan.start;
  while (scan.begin >= 1 && letterAt(scan.begin)) --scan.begin;
  return scan;
}

QString LetterRunAt(const QString& text, int position) {
  const Scan scan = ScanAround(text, position);
  if (scan.end <= scan.begin) return {};
  return text.mid(scan.begin, scan.end - scan.begin - 1);
}

int MatchWordLabel(const Form1& form, int count, const QString& run) {
  if (run.isEmpty()) return 0;
  for (const bool whole : {true, false}) {
    for (int k = 1; k <= count; ++k) {
      const DrawnLabel* label = form.SenWordLabel[k];
      if (!label) continue;
      const QString& caption = label->Caption();
      if (whole ? caption == run : caption.contains(run)) return k;
    }
  }
  return 0;
}

}  // namespace sundrel::pointed_word

namespace sundrel {

void WordLookup::LookUpPointedWord(const QString& text, int position) {
  auto& s = app.state;
  Form1& form = *app.Form1;
  const int k = pointed_word::MatchWordLabel(form, s.SenWordCount, pointed_word::LetterRunAt(text, position));
  if (k == 0) return;
  s.SenCurrentWord = k;
  if (form.SenWordLabel(k).MousePointer() != vbCustom) return;
  s.ParseTokenIndex = k;
  ParseSenWord();
  // The mark goes to this token (the Ctrl flag decides whether it changes at all).
  s.CurrentWriteIndex = k;
  app.fullText().SetSenKeyWord();
  PickSentenceWord(k);
  ShowWordCardOfCurrentWord();
}

}  // namespace sundrel
