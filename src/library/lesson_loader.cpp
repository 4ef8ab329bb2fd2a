// Opening a lesson: its file is read into one record per sentence, held in the hidden
// sentence labels while the lesson is open, and the current sentence is shown.

#include "app/app.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "platform/values.h"

namespace sundrel {

QString LessonLibrary::LessonPath(const QString& book, int lessonIndex) const {
  return lesson::LessonFilePath(app.data, book, lessonIndex).value_or(QString());
}

void LessonLibrary::LoadData() { msx(); }

void LessonLibrary::msx() {
  auto& s = app.state;
  auto& form = app.Form1.Get();

  const QString path = LessonPath(s.CurrentBook, s.LessonIndex);
  const auto text = path.isEmpty() ? std::nullopt : lesson::ReadLessonFile(path);
  if (!text) {
    // The lesson stays as it was; the tree shows the lesson that is open.
    s.NodeIndex = LoadedNodeIndex;
    s.LessonIndex = LoadedLessonIndex;
    s.CurrentBook = LoadedBook;
    if (s.NodeIndex > 0) form.TreeView1->Nodes(s.NodeIndex).SetSelected(true);
    return;
  }
  LoadedNodeIndex = s.NodeIndex;
  LoadedLessonIndex = s.LessonIndex;
  LoadedBook = s.CurrentBook;
  FullLessonText = *text;
  LessonText = *text;

  if (s.NodeIndex > 0) form.Label1(7).SetCaption(form.TreeView1->Nodes(s.NodeIndex).Text());

  const QStringList records = lesson::SplitRecords(LessonText);
  form.SenCountLabel->SetCaption(NumberText(records.size()));
  for (int i = 1; i <= form.BasicLabel.UBound(); ++i) form.BasicLabel(i).SetCaption(QString());
  for (int i = 1; i <= records.size(); ++i) {
    form.BasicLabel.Load(i);
    form.BasicLabel(i).SetCaption(records[i - 1]);
    // The text-view rows: the sentence's English as shown and its Chinese line.
    QString english;
    for (const QString& piece : lesson::Pieces(lesson::Field(records[i - 1], 1).value_or(QString()))) {
      english += lesson::DisplayedWord(piece);
    }
    form.EnglishTextLabel.Load(i);
    form.EnglishTextLabel(i).SetCaption(english);
    form.ChineseTextLabel.Load(i);
    form.ChineseTextLabel(i).SetCaption(lesson::Field(records[i - 1], 2).value_or(QString()));
  }
  s.AllSenCount = static_cast<int>(records.size());
  s.f = s.AllSenCount == 0 ? 0 : std::clamp(s.SavedSenIndex, 1, s.AllSenCount);
  app.presentation.ShowCurrentSen();
}

void LessonLibrary::SaveData() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  QStringList records;
  for (int i = 1; i <= s.AllSenCount; ++i) records << form.BasicLabel(i).Caption();
  LessonText = lesson::JoinRecords(records);
  SelectBookFromNode();
  const QString path = LessonPath(s.CurrentBook, s.LessonIndex);
  if (!path.isEmpty()) lesson::SaveLessonFile(path, LessonText);
}

}  // namespace sundrel
