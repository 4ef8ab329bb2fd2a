/*
 * Compares typed text with the sentence on lower-cased letters alone, and derives from the
 * sentence its mask and its runs; the functions keep no state between calls.
 */
#include "modes/dictation/free_spelling_text.h"

#include "presentation/word_flow.h"

namespace sundrel {

namespace {

using word_flow::IsLatinLetter;

bool InLetterRun(QChar c) { return IsLatinLetter(c) || c == u'-'; }

}  // namespace

SpellScan ScanSpelling(const QString& sentence, const QString& typed) {
  SpellScan scan;
  for (QChar c : sentence) {
    if (IsLatinLetter(c)) scan.senLetters += c.toLower();
  }
  scan.stop = static_cast<int>(typed.size()) + 1;
  for (int i = 0; i < typed.size(); ++i) {
    if (IsLatinLetter(typed[i])) scan.typedLetters += typed[i].toLower();
    const qsizetype n = scan.typedLetters.size();
    // Leading marks or spaces give no letter yet, and the index n - 1 would be negative.
    if (n == 0) continue;
    if (n > scan.senLetters.size() || scan.senLetters[n - 1] != scan.typedLetters[n - 1]) {
      scan.stop = i + 1;
      break;
    }
  }
  // typedLetters already holds the wrong letter, so this loop halts at its counterpart: "It's"
  // typed as "itx" gives stop 3 and mismatch 4.
  scan.mismatch = static_cast<int>(sentence.size()) + 1;
  qsizetype k = 0;
  for (int i = 0; i < sentence.size(); ++i) {
    if (!IsLatinLetter(sentence[i])) continue;
    if (k >= scan.typedLetters.size() || scan.typedLetters[k] != sentence[i].toLower()) {
      scan.mismatch = i + 1;
      break;
    }
    ++k;
  }
  return scan;
}

QString LetterMask(const QString& sentence) {
  QString mask = sentence;
  for (QChar& c : mask) {
    if (IsLatinLetter(c)) c = u'_';
  }
  return mask;
}

QStringList LetterRuns(const QString& sentence) {
  QStringList runs;
  if (sentence.isEmpty()) return {QString()};
  for (QChar c : sentence) {
    // isEmpty comes first and a new run takes its character at once, so back() never reads an
    // empty run.
    if (runs.isEmpty() || InLetterRun(runs.back().back()) != InLetterRun(c)) runs << QString();
    runs.back() += c;
  }
  return runs;
}

}  // namespace sundrel
