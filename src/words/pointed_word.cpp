/*
 * Finds the sentence word at a position in a line of text and looks it up. LookUpPointedWord
 * widens the position to a run of letters, matches the run to a word label, then stores the
 * label's number in the shared state and shows the word card. Text positions are one-based, and an
 * empty run matches label 0, which stops the look-up.
 */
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

namespace {

// False outside the text, which ends the scans at 0 and at length + 1.
bool LetterAt(const QString& text, int at) {
  return at >= 1 && at <= static_cast<int>(text.size()) && IsScanLetter(text[at - 1]);
}

}  // namespace

WordBounds InstrText(const QString& text, int position) {
  const int length = static_cast<int>(text.size());
  WordBounds bounds{position, position};
  while (bounds.end <= length && LetterAt(text, bounds.end)) ++bounds.end;
  while (bounds.begin >= 1 && LetterAt(text, bounds.begin)) --bounds.begin;
  return bounds;
}

Scan ScanAround(const QString& text, int position) {
  const int length = static_cast<int>(text.size());
  Scan scan;
  scan.start = std::max(position, 1);
  if (!LetterAt(text, scan.start)) {
    int back = std::min(scan.start, length);
    while (back >= 1 && !LetterAt(text, back)) --back;
    scan.start = back >= 1 ? back : 1;
  }
  scan.bounds = InstrText(text, scan.start);
  return scan;
}

QString LetterRunAt(const QString& text, int position) {
  const auto [end, begin] = ScanAround(text, position).bounds;
  if (end <= begin) return {};
  // `begin` is the one-based place of the non-letter before the run, so it is also the run's
  // zero-based start: "a cat" at 4 gives begin 2 and end 6, and mid(2, 3) is "cat".
  return text.mid(begin, end - begin - 1);
}

int MatchWordLabel(const Form1& form, int count, const QString& run) {
  if (run.isEmpty()) return 0;
  // Equality is tried on the labels first, so "he" finds its own label before an earlier "the".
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
  // SenCurrentWord keeps the new value even when the look-up stops here.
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
