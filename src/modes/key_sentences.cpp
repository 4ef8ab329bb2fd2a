// Key sentences: the mark at the end of a record ("@#"), set one by one or in bulk, and the view
// that shows only the key sentences. The filtered view keeps a copy of every record of the lesson
// in Label2, from which every save writes the whole lesson.

#include "app/app.h"
#include "app/settings_slots.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text.h"
#include "platform/dialogs.h"
#include "window/form1.h"

namespace sundrel {

namespace {

// Opaque tokens of the page take the highlight colour while it is on, else the page's own.
void ColourKeyTokens(App& app) {
  auto& form = app.Form1.Get();
  const auto& s = app.state;
  const qint32 colour = s.TM25 == kKeySentenceHighlightOff ? form.AllWordTextPicture->BackColor() : s.SenColor;
  for (int i = 1; i <= s.AllWordCount && form.AllWordTextLabel.Exists(i); ++i) {
    DrawnLabel& token = form.AllWordTextLabel(i);
    if (token.BackStyle() == 1) token.SetBackColor(colour);
  }
}

}  // namespace

void FullText::SetAllKeySen() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.AllSetWord != -1 || s.ShowLessonMode != 0) return;
  if (s.f < 1 || s.f > s.AllSenCount) return;
  DrawnLabel& holder = form.BasicLabel(s.f);
  const QString record = holder.Caption();
  holder.SetCaption(lesson::IsKeySentence(record) ? lesson::ClearKeyMark(record) : lesson::SetKeyMark(record));
  app.library().SaveData();
  // The page is laid out again from the saved lesson, with the same sentence current.
  s.SavedSenIndex = s.f;
  app.library().LoadData();
  ColourKeyTokens(app);
}

void FullText::MarkEach(bool mark, const std::function<bool(int, const QString&)>& qualifies) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  for (int i = 1; i <= s.AllSenCount && s.ShowLessonMode == 0; ++i) {
    DrawnLabel& holder = form.BasicLabel(i);
    const QString record = holder.Caption();
    if (lesson::IsKeySentence(record) == mark || !qualifies(i, record)) continue;
    holder.SetCaption(mark ? lesson::SetKeyMark(record) : lesson::ClearKeyMark(record));
    app.library().SaveData();
  }
  s.SavedSenIndex = s.f;
  app.library().LoadData();
  ColourKeyTokens(app);
}

void FullText::AutoWordSen() {
  MarkEach(true, [](int, const QString& record) { return record.contains(lesson::kNewWordMark); });
}

void FullText::AutoNoteSen() {
  auto& form = app.Form1.Get();
  MarkEach(true, [&form](int i, const QString&) { return form.NoteImage.Exists(i) && form.NoteImage(i).Visible(); });
}

void FullText::AutoDelSen() {
  MarkEach(false, [](int, const QString&) { return true; });
}

void FullText::ShowKeySen() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  Form2& menus = *app.Form2;
  QStringList records;
  for (int i = 1; i <= s.AllSenCount; ++i) records << form.BasicLabel(i).Caption();
  std::vector<int> source{0};
  QStringList shown;
  for (int i = 0; i < records.size(); ++i) {
    if (!lesson::IsKeySentence(records[i])) continue;
    shown << records[i];
    source.push_back(i + 1);
  }
  if (shown.isEmpty()) {
    MsgBox(QStringLiteral("当前课文中没有重点句，系统将自动切换回“显示全文”模式，请用Crtl+鼠标点击设置重点句，然后再选择“只显示"
                          "重点句”模式"),
           vbInformation, QStringLiteral("提示"));
    form.Timer25[Form1::kWholeLessonBack]->setEnabled(true);
    return;
  }
  menus.ShowTextMode(1).SetChecked(true);
  menus.ShowTextMode(0).SetChecked(false);
  s.ShowLessonMode = 1;
  menus.EnableKeySentenceMarking(false);
  // Every record of the lesson kept, then the lesson loaded from the key sentences alone.
  for (int i = 1; i <= records.size(); ++i) {
    if (!form.Label2.Exists(i)) form.Label2.Load(i);
    form.Label2(i).SetCaption(records[i - 1]);
  }
  s.FullSenCount = static_cast<int>(records.size());
  s.FilteredSourceIndex = source;
  LessonLibrary& library = app.library();
  library.LessonText = lesson::JoinRecords(shown);
  form.LessonRichTextBox->SetText(library.LessonText);
  if (s.f > shown.size()) s.f = static_cast<int>(shown.size());
  s.SavedSenIndex = std::max(1, s.f);
  s.CurrentKeyMode = true;
  library.msx();
  s.CurrentKeyMode = false;
}

void FullText::ShowAllSen() {
  auto& s = app.state;
  app.Form2->EnableKeySentenceMarking(true);
  s.ShowLessonMode = 0;
  s.FullSenCount = 0;
  s.FilteredSourceIndex.clear();
  // The lesson file holds every sentence, the filtered view's edits included.
  s.SavedSenIndex = 1;
  app.library().LoadData();
  ColourKeyTokens(app);
}

void FullText::SetKeyImage() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const bool highlighted = app.Form2->ShowKeySen->Checked();
  const float r = s.DpiRatio;
  for (int i = 1; i <= s.AllSenCount && form.KeyImage.Exists(i); ++i) {
    DrawnImage& key = form.KeyImage(i);
    if (highlighted) {
      key.SetVisible(false);
      continue;
    }
    if (form.NoteImage.Exists(i)) {
      const DrawnImage& note = form.NoteImage(i);
      key.Move(note.Left() + (note.Visible() ? 180 : 60) * r, key.Top());
    }
    key.SetVisible(s.ShowLessonMode == 0 && lesson::IsKeySentence(form.BasicLabel(i).Caption()));
  }
}

}  // namespace sundrel
