// The captions that hold the open lesson's records, counts and dictation score.

#include "presentation/lesson_view.h"

#include "platform/values.h"
#include "window/design/form1.h"

namespace sundrel {

namespace {

// A missing label reads as 0, so the getters built on this need no null check.
double Number(const Label* label) { return label ? Val(label->Caption()) : 0; }

int Count(const Label* label) { return RoundToInt32(Number(label)); }

void SetNumber(Label* label, double value) {
  if (label) label->SetCaption(NumberText(value));
}

// The caption is the only store, so it is read back before each step: "4" becomes "5", and a
// caption without a number becomes "1".
void CountOne(Label* label) { SetNumber(label, Number(label) + 1); }

}  // namespace

bool LessonView::hasRecord(int sentence) const { return form_.BasicLabel.Exists(sentence); }

// The empty text can also come from an element whose caption is empty; hasRecord tells the two
// cases apart.
QString LessonView::record(int sentence) const {
  const DrawnLabel* element = form_.BasicLabel[sentence];
  return element ? element->Caption() : QString();
}

void LessonView::setRecord(int sentence, const QString& record) {
  if (DrawnLabel* element = form_.BasicLabel[sentence]) element->SetCaption(record);
}

int LessonView::recordSlots() const { return form_.BasicLabel.Count(); }

QStringList LessonView::records(int count) const {
  QStringList list;
  // Starting at 1 passes over the template, so sentence i lands at list index i - 1. A sentence
  // without an element adds an empty text, which keeps the later ones in their places.
  for (int i = 1; i <= count; ++i) list << record(i);
  return list;
}

int LessonView::sentenceCount() const { return Count(form_.SenCountLabel); }
double LessonView::sentenceCountNumber() const { return Number(form_.SenCountLabel); }
int LessonView::newWordCount() const { return Count(form_.WordCountLabel); }
int LessonView::currentNewWord() const { return Count(form_.CurrentWordIndex); }
int LessonView::bookLessonCount() const { return Count(form_.BookLessonCountLabel); }
void LessonView::setBookLessonCount(double count) { SetNumber(form_.BookLessonCountLabel, count); }

int LessonView::doneCount() const { return Count(form_.WriteCountLabel); }
void LessonView::setDoneCount(int count) { SetNumber(form_.WriteCountLabel, count); }
int LessonView::doneLessonCount() const { return Count(form_.WriteLessonCountLabel); }
double LessonView::score() const { return Number(form_.SenFractionLabel); }
// No lower bound applies here: taking 5 points from a score of 3 stores -2.
void LessonView::takePoints(int points) { SetNumber(form_.SenFractionLabel, score() - points); }
// Moves the counter alone; the score changes only through takePoints, as with the two hint
// counters below.
void LessonView::addWrong() { CountOne(form_.WrongCountLabel); }
void LessonView::addSentenceHint() { CountOne(form_.NextCueCountLabel); }
void LessonView::addWordHint() { CountOne(form_.WordCueCountLabel); }

}  // namespace sundrel
