/*
 * Builds lesson records and drives the application for the sentence tests. The constructor creates
 * the main form, OpenLesson stores the records, and Show selects one by its number and presents
 * it. The engine choice is made before Show, which reads the times accordingly.
 */
#include "sentence_fixture.h"

#include "support/study_fixture.h"

#include "library/lesson_file.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"

namespace sundrel::testing {

QString Record(const QStringList& words, const QString& chinese, const QString& start, const QString& end,
               const QString& note, const QString& tail) {
  QString english = QStringLiteral("^");
  for (int i = 0; i < words.size(); ++i) {
    // The token's own leading caret is cut, since the text so far already ends in one. One and two
    // thus become word piece, blank piece, word piece, full stop, with a single caret between
    // neighbours.
    english += lesson::MakeWordToken(words[i], words[i].toLower()).mid(1);
    english += i + 1 < words.size() ? QStringLiteral(" ^") : QStringLiteral(".^");
  }
  return english + "#" + chinese + "#" + start + "#" + end + "#" + note + tail;
}

SentenceTest::SentenceTest() : app(folder.Path(), platform) { app.Form1.Get(); }

void SentenceTest::OpenLesson(const QStringList& records) { PutLesson(app, records); }

void SentenceTest::Show(int index) {
  app.state.f = index;
  app.presentation().ShowCurrentSen();
}

void SentenceTest::UseBackupEngine(bool on) { form().Option3->SetValue(on); }

}  // namespace sundrel::testing
