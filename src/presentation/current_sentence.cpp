#include "presentation/current_sentence.h"

#include "app/app.h"
#include "library/lesson_file.h"
#include "platform/values.h"

namespace sundrel {

Loose CurrentSentence::EngineTime(QStringView field, bool backupEngine) {
  if (!backupEngine) return Loose(field.toString());
  // 15 digits, as the original turns seconds into milliseconds: 12.3456 s is 12345.6 ms.
  return Loose(Round15(Val(field.toString()) * 1000));
}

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
  const bool backup = app.media.BackupEngine();
  s.S1 = EngineTime(lesson::Field(record, 3).value_or(QString()), backup);
  s.S2 = EngineTime(lesson::Field(record, 4).value_or(QString()), backup);
  s.S3 = lesson::Field(record, 5).value_or(QString());
  s.S4 = lesson::Field(record, 6).value_or(QString());
  s.SavedSenIndex = s.f;
  form.SenEnglishTextLabel->SetCaption(line);
  form.SenChineseLabel->SetCaption(lesson::Field(record, 2).value_or(QString()));
  BuildSenWords();
}

}  // namespace sundrel
