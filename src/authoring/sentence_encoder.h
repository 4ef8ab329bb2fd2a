#pragma once
// The sentence encoder: turns an English sentence as the user typed it into the English field of
// a sentence record, a run of word tokens "^surface$base$$$$$^" with the text between the words
// copied as it stands. Runs of two or three words that the word library holds as one headword
// become one token, and every word takes its base form from the library.
//
// The library text is "$headword[phonetic]meaning$headword[...]...$": every entry is followed by
// the "$" that begins the next one. A headword is looked up without regard to case, the first
// entry in library order winning; the answer is the headword as the library writes it.

#include <QString>
#include <optional>

#include "words/word_library.h"

namespace sundrel {

// The headword lookups of one library text, through the word library's index (which answers
// exactly as a case-insensitive search of "$" + candidate + "[" in the text would).
class HeadwordIndex {
 public:
  HeadwordIndex() = default;
  explicit HeadwordIndex(const QString& library) : library_(library) {}

  // The headword as the library writes it when the library holds `candidate`.
  std::optional<QString> LookUpHeadword(const QString& candidate) const;
  bool Holds(const QString& candidate) const { return index_.Find(library_, candidate) > 0; }

  const QString& Library() const { return library_; }

 private:
  QString library_;
  mutable WordLibraryIndex index_;
};

// The lookups of `library`, kept between calls; the index builds itself again whenever the text
// changed (the word card appends words while the program runs).
const HeadwordIndex& HeadwordIndexFor(const QString& library);

// A word's base form: the headword itself, or the headword that one of the ending rows ("ing",
// "er", "est", "s", "ed") finds; the word as typed when none is found.
QString FindBaseWord(const QString& word, const HeadwordIndex& index);

// The English field of `english`, which always begins and ends with "^".
QString EncodeSentence(const QString& english, const HeadwordIndex& index);
QString EncodeSentence(const QString& english, const QString& library);

}  // namespace sundrel
