#include "presentation/current_sentence.h"

#include "app/app.h"
#include "library/lesson_file.h"

namespace sundrel {

void CurrentSentence::ShowCurrentSen() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.f < 1 || s.f > s.AllSenCount) {
    form.SenEnglishTextLabel->SetCaption(QString());
    form.SenChineseLabel->SetCaption(QString());
    return;
  }
  const QString record = form.BasicLabel(s.f).Caption();
  const QString english = lesson::Field(record, 1).value_or(QString());
  QString line;
  for (const QString& piece : lesson::Pieces(english)) line += lesson::DisplayedWord(piece);
  s.S1 = lesson::Field(record, 3).value_or(QString());
  s.S2 = lesson::Field(record, 4).value_or(QString());
  s.S3 = lesson::Field(record, 5).value_or(QString());
  s.S4 = lesson::Field(record, 6).value_or(QString());
  s.SavedSenIndex = s.f;
  form.SenEnglishTextLabel->SetCaption(line);
  form.SenChineseLabel->SetCaption(lesson::Field(record, 2).value_or(QString()));
}

}  // namespace sundrel
