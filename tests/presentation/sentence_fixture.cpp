#include "sentence_fixture.h"

#include "library/lesson_file.h"
#include "platform/values.h"

namespace sundrel::testing {

QString Record(const QStringList& words, const QString& chinese, const QString& start, const QString& end,
               const QString& note, const QString& tail) {
  QString english = QStringLiteral("^");
  for (int i = 0; i < words.size(); ++i) {
    english += lesson::MakeWordToken(words[i], words[i].toLower()).mid(1);
    english += i + 1 < words.size() ? QStringLiteral(" ^") : QStringLiteral(".^");
  }
  return english + "#" + chinese + "#" + start + "#" + end + "#" + note + tail;
}

SentenceTest::SentenceTest() : app(folder.Path(), platform) { app.Form1.Get(); }

void SentenceTest::OpenLesson(const QStringList& records) {
  Form1& f1 = form();
  int token = 0;
  for (int i = 1; i <= records.size(); ++i) {
    const QString& record = records[i - 1];
    f1.BasicLabel.Load(i);
    f1.BasicLabel(i).SetCaption(record);
    const QString field = lesson::Field(record, 1).value_or(QString());
    QString english;
    for (const QString& piece : lesson::Pieces(field)) english += lesson::DisplayedWord(piece);
    f1.EnglishTextLabel.Load(i);
    f1.EnglishTextLabel(i).SetCaption(english);
    f1.ChineseTextLabel.Load(i);
    f1.ChineseTextLabel(i).SetCaption(lesson::Field(record, 2).value_or(QString()));
    f1.SenLine.Load(i);
    f1.Label3.Load(i);
    const int style = lesson::IsKeySentence(record) ? 1 : 0;
    QStringList captions;
    for (const QString& piece : lesson::Pieces(field)) captions << lesson::DisplayedWord(piece);
    captions << QStringLiteral("#") + NumberText(i);
    for (const QString& caption : captions) {
      ++token;
      f1.AllWordTextLabel.Load(token);
      f1.AllWordTextLabel(token).SetCaption(caption);
      f1.AllWordTextLabel(token).SetBackStyle(style);
      f1.AllWordLine.Load(token);
    }
  }
  // Elements of a longer lesson opened before keep their place but hold no record.
  for (int i = records.size() + 1; i <= f1.BasicLabel.UBound(); ++i) f1.BasicLabel(i).SetCaption(QString());
  f1.SenCountLabel->SetCaption(NumberText(records.size()));
  app.state.AllSenCount = static_cast<int>(records.size());
  app.state.AllWordCount = token;
}

void SentenceTest::Show(int index) {
  app.state.f = index;
  app.presentation.ShowCurrentSen();
}

void SentenceTest::UseBackupEngine(bool on) { form().Option3->SetValue(on); }

}  // namespace sundrel::testing
