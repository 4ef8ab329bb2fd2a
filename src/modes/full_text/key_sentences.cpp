// Key sentences: the mark at the end of a record ("@#"), set one by one or in bulk, and the view
// that shows only the key sentences. The filtered view keeps a copy of every record of the lesson
// in Label2, from which every save writes the whole lesson.

#include "app/app.h"
#include "app/notice_title.h"
#include "app/settings_slots.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "modes/full_text/full_text_page.h"
#include "platform/dialogs.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

// Opaque tokens of the page take the highlight colour while it is on, else the page's own.
void ColourKeyTokens(App& app) {
  auto& form = app.Form1.Get();
  const auto& s = app.state;
  const qint32 colour = s.TM25 == kKeySentenceHighlightOff ? form.AllWordTextPicture->BackColor() : s.SenColor;
  for (int i = 1; i <= s.AllWordCount && form.AllWordTextLabel.Exists(i); ++i) {
    DrawnLabel& token = form.AllWordTextLabel(i);
    if (token.BackStyle() != 1) continue;
    token.SetBackColor(colour);
    if (s.TM25 != kKeySentenceHighlightOff) form.AllWordLine(i).ZOrder(0);
  }
}

}  // namespace

void FullText::WriteRecord(int sentence, const QString& record) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (sentence < 1 || !LessonView(form).hasRecord(sentence)) return;
  LessonView(form).setRecord(sentence, record);
  if (s.ShowLessonMode == 0 || sentence >= static_cast<int>(s.FilteredSourceIndex.size())) return;
  const int copy = s.FilteredSourceIndex[sentence];
  if (copy >= 1 && form.Label2.Exists(copy)) form.Label2(copy).SetCaption(record);
}

void FullText::SetAllKeySen() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1.
  if (s.AllSetWord != -1 || s.ShowLessonMode != 0) return;
  if (s.f < 1 || s.f > s.AllSenCount) return;
  // 2, 3. The sentence's tokens, up to its end token, and its key icons.
  const QString record = LessonView(form).record(s.f);
  const bool wasKey = lesson::IsKeySentence(record);
  for (int i = std::max(0, s.PrevEndToken) + 1; i <= s.AllWordCount; ++i) {
    DrawnLabel& token = form.AllWordTextLabel(i);
    token.SetBackStyle(wasKey ? 0 : 1);
    if (page::IsEndToken(token)) break;
  }
  form.IconImage(elements::kKeySentenceIcon).SetVisible(!wasKey);
  form.KeyImage(s.f).SetVisible(!wasKey && !app.Form2->ShowKeySen->Checked());
  // 4. Only the mark at the end goes: an "@#" inside a note stays.
  WriteRecord(s.f, wasKey ? lesson::ClearKeyMark(record) : lesson::SetKeyMark(record));
  // 5, 6.
  ColourKeyTokens(app);
  app.library().SaveData();
}

void FullText::MarkEach(bool mark, const std::function<bool(int, const QString&)>& qualifies) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  for (int i = 1; i <= s.AllSenCount && s.ShowLessonMode == 0; ++i) {
    const QString record = LessonView(form).record(i);
    if (lesson::IsKeySentence(record) == mark || !qualifies(i, record)) continue;
    WriteRecord(i, mark ? lesson::SetKeyMark(record) : lesson::ClearKeyMark(record));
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

bool FullText::ShowsFilteredView() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.ShowLessonMode == 0 || s.FullSenCount < 1 || filteredNode_ != app.library().LoadedNodeIndex) return false;
  if (s.AllSenCount + 1 != static_cast<int>(s.FilteredSourceIndex.size())) return false;
  for (int i = 1; i <= s.AllSenCount; ++i) {
    const int copy = s.FilteredSourceIndex[i];
    if (copy < 1 || copy > s.FullSenCount || !form.Label2.Exists(copy)) return false;
    if (form.Label2(copy).Caption() != LessonView(form).record(i)) return false;
  }
  return true;
}

void FullText::ShowKeySen() {
  FilterView(u'@', [](const QString& record) { return lesson::IsKeySentence(record); },
             QStringLiteral("当前课文中没有重点句，系统将自动切换回“显示全文”模式，请用Crtl+鼠标点击设置重点句，然后再选择“只显示"
                            "重点句”模式"));
}

void FullText::ShowWordSen() {
  FilterView(lesson::kNewWordMark.front(), [](const QString& record) { return record.contains(lesson::kNewWordMark); },
             QStringLiteral("当前课文中没有生词，系统将自动切换回“显示全文”模式，请先用Ctrl+鼠标右键点击单词设为生词"));
}

void FullText::FilterView(QChar mark, const std::function<bool(const QString&)>& keeps, const QString& message) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  Form2& menus = *app.Form2;
  // The whole lesson: the loaded records, or, when the view shows the key sentences already, the
  // copies, so that filtering again never loses the other sentences.
  QStringList records;
  if (ShowsFilteredView()) {
    for (int i = 1; i <= s.FullSenCount; ++i) records << form.Label2(i).Caption();
  } else {
    records = LessonView(form).records(s.AllSenCount);
  }
  // 1. Without any mark the whole lesson comes back 300 ms later.
  if (!lesson::JoinRecords(records).contains(mark)) {
    MsgBox(message, vbInformation, kNoticeTitle);
    form.Timer25[Form1::kWholeLessonBack]->setEnabled(true);
    return;
  }
  // 2.
  menus.ShowTextMode(1).SetChecked(true);
  menus.ShowTextMode(0).SetChecked(false);
  s.ShowLessonMode = 1;
  menus.EnableKeySentenceMarking(false);
  // 3 - 5. Every record kept, in lesson order, and for each shown sentence the copy it came from.
  std::vector<int> source{0};
  QStringList shown;
  for (int i = 0; i < records.size(); ++i) {
    if (!form.Label2.Exists(i + 1)) form.Label2.Load(i + 1);
    form.Label2(i + 1).SetCaption(records[i]);
    if (!keeps(records[i])) continue;
    shown << records[i];
    source.push_back(i + 1);
  }
  s.FullSenCount = static_cast<int>(records.size());
  s.FilteredSourceIndex = source;
  // 6, 7. The view loaded from the key sentences alone.
  LessonLibrary& library = app.library();
  library.LessonText = lesson::JoinRecords(shown);
  form.LessonRichTextBox->SetText(library.LessonText);
  if (s.f > shown.size()) s.f = static_cast<int>(shown.size());
  s.SavedSenIndex = std::max(1, s.f);
  s.CurrentKeyMode = true;
  library.msx();
  s.CurrentKeyMode = false;
  filteredNode_ = library.LoadedNodeIndex;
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
  const float lineHeight = form.AllWordTextLabel(1).Height();
  for (int i = 1; i <= s.AllSenCount && form.KeyImage.Exists(i); ++i) {
    DrawnImage& key = form.KeyImage(i);
    if (highlighted) {
      key.SetVisible(false);
      continue;
    }
    // After the note icon when there is one, else just after the sentence's end.
    if (form.NoteImage.Exists(i)) {
      const DrawnImage& note = form.NoteImage(i);
      key.Move(note.Left() + (note.Visible() ? 180 : 60) * r,
               note.Top() + lineHeight / 2 - key.Height() / 2 - 30 * r);
    }
    key.SetVisible(s.ShowLessonMode == 0 && lesson::IsKeySentence(LessonView(form).record(i)));
  }
}

}  // namespace sundrel
