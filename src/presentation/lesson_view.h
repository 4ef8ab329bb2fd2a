#pragma once
// The open lesson as the main window holds it: the sentence records in the hidden BasicLabel
// array, the counts and the dictation score in the captions of their labels. The captions stay the
// store, as the window's design has it; this view alone knows which caption holds what, and reads
// and writes them as numbers and records.

#include <QString>
#include <QStringList>

namespace sundrel {

class Form1;

class LessonView {
 public:
  explicit LessonView(Form1& form) : form_(form) {}

  // ---- The records: BasicLabel(i) holds sentence i's record; element 0 is the template.
  bool hasRecord(int sentence) const;
  // The record of a sentence, the empty text for one that has no element.
  QString record(int sentence) const;
  // A sentence with no element takes no record.
  void setRecord(int sentence, const QString& record);
  // The elements of the array, the template included.
  int recordSlots() const;
  // The records of sentences 1 to `count`.
  QStringList records(int count) const;

  // ---- The counts of the lesson and its book (0 while a caption holds none).
  int sentenceCount() const;     // SenCountLabel
  // The sentence count as the caption's number stands, not rounded: "-1" before a lesson is
  // loaded, and whatever else the caption holds, for the walks that must end on any caption.
  double sentenceCountNumber() const;
  int newWordCount() const;      // WordCountLabel
  int currentNewWord() const;    // CurrentWordIndex: the new word shown, from 1
  int bookLessonCount() const;   // BookLessonCountLabel
  void setBookLessonCount(double count);

  // ---- Dictation: the sentences and lessons done, the score and what it was charged for.
  int doneCount() const;  // WriteCountLabel
  void setDoneCount(int count);
  int doneLessonCount() const;  // WriteLessonCountLabel
  double score() const;   // SenFractionLabel
  void takePoints(int points);
  void addWrong();        // WrongCountLabel
  void addSentenceHint();  // NextCueCountLabel
  void addWordHint();     // WordCueCountLabel

 private:
  Form1& form_;
};

}  // namespace sundrel
