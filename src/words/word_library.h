#pragma once
// The word library text, SETTING\lib.dll held whole in WordData: entries "$" headword "[" phonetic
// "]" meaning, the text ending with one more "$", so that neighbouring entries share one "$". A word
// is found by the earliest "$" + word + "[" ignoring letter case.
//
// Searching the whole text for every candidate of every lookup is too slow for a large library, so
// WordLibraryIndex keeps the earliest entry of each case-folded headword. It answers exactly what the
// text search answers and follows WordData: it holds a shallow copy of the text it was built from,
// and any change of WordData (which detaches the string) makes it build itself again on the next
// lookup, unless the change was an append it was told of.

#include <QHash>
#include <QString>
#include <QStringList>

namespace sundrel {

// An entry of the library text. Positions are 1-based as the lookup variables hold them.
struct WordEntry {
  qsizetype pos = 0;     // the entry's opening "$"; 0 = not found
  qsizetype endPos = 0;  // the first "$" after pos; 0 when the text has none
  QString mid;           // from the opening "$" up to before the closing "$"
  QString headword;      // after the opening "$" up to the first "["
  QString pron;          // between the first "[" and the first "]"
  QString meaning;       // after the first "]"

  bool Found() const { return pos > 0; }
};

// The position of the first "$" + word + "[" in `data`, letter case ignored; 0 when absent.
qsizetype FindEntryInText(const QString& data, const QString& word);

// The entry whose opening "$" is at `pos` (1-based). A last entry without a closing "$" reaches to
// the end of the text; an entry without "[" or "]" gives empty parts after its headword.
WordEntry EntryAt(const QString& data, qsizetype pos);

// The candidates for the base form of an inflected word, in the order they are tried. One ending
// rule at most applies (compared in exact letter case); a candidate that would drop all the letters
// of the word is left out, so "ing" or "s" alone have none.
QStringList BaseFormCandidates(const QString& word);

// The entry text appended for a word the library lacks, and the library text after that append: a
// text that does not end with "$" gets one first, so the new entry can be found.
QString NewEntryText(const QString& word);
void AppendNewEntry(QString& data, const QString& word);

class WordLibraryIndex {
 public:
  // The same position as FindEntryInText(data, word).
  qsizetype Find(const QString& data, const QString& word);
  // `data` has just grown at its end from `oldSize` characters (and was current before).
  void Appended(const QString& data, qsizetype oldSize);

 private:
  bool Current(const QString& data) const;
  void Rebuild(const QString& data);
  void AddKeysFrom(const QString& data, qsizetype from);

  QString source_;
  bool built_ = false;
  QHash<QString, qsizetype> earliest_;  // case-folded headword -> 1-based position of its "$"
};

}  // namespace sundrel
