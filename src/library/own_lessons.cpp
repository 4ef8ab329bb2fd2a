// The learner's own material: importing the current sentence into a notebook, reopening a
// self-built lesson after a sentence was added to it, storing a sentence's times, merging the
// current sentence with a neighbour and deleting it from the open lesson or notebook, and the
// edits of the lesson text that no command reaches.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/settings_paths.h"
#include "app/start_up.h"
#include "authoring/form9.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/dictation/dictation.h"
#include "modes/exercises/exercises.h"
#include "modes/full_text/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/media/interface_sound.h"
#include "platform/text_files.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "presentation/merge_candidates.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

const QString kFilteredRefusal = QStringLiteral("请切换回“显示全文”模式再删除");

}  // namespace

bool LessonLibrary::SetNote() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1, 2. The copy of the current sentence with its source.
  if (s.f < 1 || s.f >= LessonView(form).recordSlots()) return false;
  const QString copy = lesson::NotebookCopy(LessonView(form).record(s.f), s.CurrentBook, s.LessonIndex);
  // 3. Appended to the notebook as it is on disk now (the buffer may be older) and saved whole.
  const auto path = NotebookFile(app.data, s.NoteBookIndex);
  std::optional<QString> notebook = QStringLiteral("*");
  if (path && QFileInfo::exists(*path)) notebook = lesson::ReadLessonFile(*path);
  if (path) QDir().mkpath(QFileInfo(*path).path());  // the first import creates the notebook book's folder
  const QString updated = notebook ? *notebook + copy + lesson::kRecordSeparator : QString();
  if (!path || !notebook || !lesson::SaveLessonFile(*path, updated)) {
    // The message takes the key release away from the window: Shift would stay held.
    s.ShiftDown = false;
    qCDebug(lcLibrary) << "SetNote: the notebook could not be written:" << s.NoteBookIndex;
    MsgBox(QStringLiteral("笔记本文件无法保存，当前句没有导入。"), vbInformation, kNoticeTitle);
    return false;
  }
  form.RichTextBox1->SetText(updated);
  // 4 - 5. The notice, playback paused.
  if (form.Picture7.Exists(elements::kImportNotice)) {
    PictureBox& notice = form.Picture7(elements::kImportNotice);
    notice.Move(static_cast<int>(form.Width() / 2) - static_cast<int>(notice.Width() / 2) + 760 * s.DpiRatio,
                static_cast<int>(form.Height() / 2) - static_cast<int>(notice.Height() / 2));
    notice.SetVisible(true);
    notice.ZOrder(0);
  }
  app.media().VoicePause();
  // 6. One Shift press imports once: the next word press without Shift only looks the word up.
  s.ShiftDown = false;
  // 7. The chime.
  app.platform.sounds().play(app.Path(QStringLiteral("SETTING\\Sound\\Reg.wav")));
  return true;
}

void LessonLibrary::OpenPick() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1 - 4.
  LoadPickNode();
  s.NoteReadSen = true;
  app.Form2->LeaveKeySentenceView();
  if (form.Picture7.Exists(elements::kImportNotice)) form.Picture7(elements::kImportNotice).SetVisible(false);
  app.media().VoicePause();
  // 5, 6. The lesson's node, opened in full-text mode.
  const std::pair<const QString*, int> books[] = {{&s.NewBook1, s.PickNode1}, {&s.NewBook2, s.PickNode2},
                                                   {&s.NewBook3, s.PickNode3}};
  for (const auto& [book, node] : books) {
    if (s.PickBook == *book) s.NodeIndex = s.PickIndex + node;
  }
  s.SavedSenIndex = 1;
  SelectInFullText();
  // 7. Reloaded without the voice.
  s.InputLoad = 1;
  LoadData();
  s.InputLoad = 0;
  // 8 - 11.
  ShowLastSentence();
}

void LessonLibrary::SelectInFullText() {
  auto& s = app.state;
  TreeView& tree = *app.Form1->TreeView1;
  SelectBookFromNode();
  s.ModeIndex = StudyMode::FullText;
  if (s.NodeIndex >= 1 && s.NodeIndex <= tree.NodeCount()) tree.Nodes(s.NodeIndex).SetSelected(true);
}

void LessonLibrary::ShowLastSentence() {
  auto& s = app.state;
  // The new (last) sentence current and heard.
  s.f = LessonView(*app.Form1).sentenceCount();
  app.presentation().ShowCurrentSen();
  app.modes().SenPlayCommand_Click();
  app.modes().SetFoc();
  if (!BatchAdding) app.startUp().SetDat();
  app.modes().MarkModeTab(StudyMode::FullText);
  app.exercises().ScrollTextToCurrent();
  app.fullText().AllSen();
}

void LessonLibrary::OpenNotebook() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1. The sentence played at the end is asked for: the notebook does not pause it.
  s.NoteReadSen = true;
  // 2 - 5.
  app.Form2->LeaveKeySentenceView();
  if (form.Picture7.Exists(elements::kImportNotice)) form.Picture7(elements::kImportNotice).SetVisible(false);
  app.media().VoicePause();
  // 6 - 13.
  LoadNoteNode();
  s.NodeIndex = NoteRootNode() + s.NoteBookIndex;
  SelectInFullText();
  s.SavedSenIndex = 1;
  LoadData();
  ShowLastSentence();
}

LessonLibrary::RetitleFailure LessonLibrary::RetitleLesson(int node, const QString& title,
                                                           const std::optional<TitleListEdit>& list,
                                                           const std::optional<QString>& results) {
  auto& form = app.Form1.Get();
  // The two files, both or neither.
  if (list && !SaveDocumentRtf(list->path, list->after)) return RetitleFailure::TitleList;
  if (results && !app.dictation().SaveResultsText(*results)) {
    if (list) SaveDocumentRtf(list->path, list->before);
    return RetitleFailure::Results;
  }
  // Then what shows the title.
  TreeView& tree = *form.TreeView1;
  if (node >= 1 && node <= tree.NodeCount()) tree.Nodes(node).SetText(title);
  for (auto label : elements::kLessonTitles) {
    if (form.Label1.Exists(label)) form.Label1(label).SetCaption(title);
  }
  return RetitleFailure::None;
}

bool LessonLibrary::DeleteCurrentSentence(const QString& message) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (s.f < 1 || s.f > s.AllSenCount || LoadedNodeIndex < 1) return false;
  // The whole lesson counts, also while the view is filtered: the filtered sentence's own record
  // is taken out of the full list, and the loaded lesson's own file is written.
  QStringList records;
  int doomed = s.f;
  const int copies = std::min(s.FullSenCount, form.Label2.Count() - 1);
  if (s.ShowLessonMode != 0 && copies >= s.AllSenCount && s.f < static_cast<int>(s.FilteredSourceIndex.size())) {
    for (int i = 1; i <= copies; ++i) records << form.Label2(i).Caption();
    doomed = s.FilteredSourceIndex[s.f];
  } else {
    records = LessonView(form).records(s.AllSenCount);
  }
  if (doomed < 1 || doomed > records.size()) return false;

  if (records.size() > 1) {
    // A. The lesson without the sentence.
    records.removeAt(doomed - 1);
    if (!WriteEditedLesson(records, QStringLiteral("课文文件无法保存，句子没有删除。"))) return false;
    s.ShowLessonMode = 0;
    app.Form2->LeaveKeySentenceView();
    if (doomed > static_cast<int>(records.size())) doomed = static_cast<int>(records.size());
    s.f = doomed;
    s.SavedSenIndex = s.f;
    ReloadEditedLesson();
  } else {
    // B. The emptied lesson's file goes, and the first lesson of the tree opens in full text.
    const QString path = LessonPath(LoadedBook, LoadedLessonIndex);
    if (!path.isEmpty() && QFileInfo::exists(path) && !QFile::remove(path)) {
      qCDebug(lcLibrary) << "DeleteCurrentSentence: the lesson file could not be removed:" << path;
      MsgBox(QStringLiteral("课文文件无法删除，句子没有删除。"), vbInformation, kNoticeTitle);
      return false;
    }
    app.Form2->LeaveKeySentenceView();
    TreeView& tree = *form.TreeView1;
    int node = 2;
    while (node <= tree.NodeCount() && tree.Nodes(node).Children() > 0) ++node;
    s.NodeIndex = node;
    SelectBookFromNode();
    s.SavedSenIndex = 1;
    s.ModeIndex = StudyMode::FullText;
    LoadData();
    app.modes().SetFoc();
    app.startUp().SetDat();
    app.modes().MarkModeTab(StudyMode::FullText);
    if (s.NodeIndex >= 1 && s.NodeIndex <= tree.NodeCount()) tree.Nodes(s.NodeIndex).SetSelected(true);
  }
  // C.
  app.media().VoicePause();
  MsgBox(message, vbInformation, kNoticeTitle);
  return true;
}

bool LessonLibrary::ToDel() {
  return DeleteCurrentSentence(QStringLiteral("已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"));
}

bool LessonLibrary::RefusedWhileFiltered() {
  if (app.state.ShowLessonMode != 1) return false;
  MsgBox(kFilteredRefusal, vbInformation, kNoticeTitle);
  return true;
}

bool LessonLibrary::SenDel() {
  if (RefusedWhileFiltered()) return false;
  return DeleteCurrentSentence(QStringLiteral("已将当前句从本课删除"));
}

bool LessonLibrary::PickDel() {
  if (RefusedWhileFiltered()) return false;
  return DeleteCurrentSentence(QStringLiteral("已将当前句从自建课本中删除"));
}

bool LessonLibrary::WriteEditedLesson(const QStringList& records, const QString& failure) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const QString text = lesson::JoinRecords(records);
  if (!WriteLoadedLesson(text)) {
    MsgBox(failure, vbInformation, kNoticeTitle);
    return false;
  }
  s.NodeIndex = LoadedNodeIndex;
  SelectBookFromNode();
  LessonText = text;
  form.LessonRichTextBox->SetText(text);
  return true;
}

bool LessonLibrary::MergeSentences(int earlier, bool withNext) {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  if (RefusedWhileFiltered()) return false;
  if (earlier < 1 || earlier + 1 > s.AllSenCount || LoadedNodeIndex < 1) return false;
  // 1. The merged record from both records as they stand now: a note or a mark set since the
  // sentence was shown is in it.
  QStringList records = LessonView(form).records(s.AllSenCount);
  const QString& a = records[earlier - 1];
  const QString& b = records[earlier];
  const auto merged = withNext ? NextMergeRecordOf(a, b) : LastMergeRecordOf(a, b);
  if (!merged) {
    MsgBox(QStringLiteral("这两句的格式不完整，无法合并。"), vbInformation, kNoticeTitle);
    return false;
  }
  if (withNext) s.NextMergeRecord = *merged;
  else s.LastMergeRecord = *merged;
  records[earlier - 1] = *merged;
  records.removeAt(earlier);
  // 2. Written; the lesson shown stays as it is when the file could not be.
  if (!WriteEditedLesson(records, QStringLiteral("课文文件无法保存，句子没有合并。"))) return false;
  // 3. Reloaded with the merged sentence, where the earlier of the two stood, current.
  s.f = earlier;
  s.SavedSenIndex = earlier;
  ReloadEditedLesson();
  // 4.
  MsgBox(QStringLiteral("句子合并完成！"), vbInformation, kNoticeTitle);
  return true;
}

bool LessonLibrary::NextSaveAdd() { return MergeSentences(app.state.f, true); }

bool LessonLibrary::LastSaveAdd() { return MergeSentences(app.state.f - 1, false); }

bool LessonLibrary::SavePickSound() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  auto& dialog = app.Form9.Get();
  if (s.f < 1 || s.f > s.AllSenCount) return false;
  // 1.
  if (dialog.Text3->Text() == QStringLiteral("0") && s.f == 1) dialog.Text3->SetText(QStringLiteral("0.01"));
  // 2. Fields 3 and 4 of the shown record, and of its copy while the view is filtered.
  const auto timed = [&](const QString& record) {
    return lesson::ReplaceField(lesson::ReplaceField(record, 3, dialog.Text3->Text()), 4, dialog.Text4->Text());
  };
  const QString before = LessonView(form).record(s.f);
  int copy = 0;
  if (s.ShowLessonMode != 0 && s.f < static_cast<int>(s.FilteredSourceIndex.size())) copy = s.FilteredSourceIndex[s.f];
  const QString copyBefore = form.Label2.Exists(copy) ? form.Label2(copy).Caption() : QString();
  LessonView(form).setRecord(s.f, timed(before));
  if (copy >= 1 && form.Label2.Exists(copy)) form.Label2(copy).SetCaption(timed(copyBefore));
  // 3. A failed save is reported and the record goes back to what the file holds.
  if (SaveData()) return true;
  LessonView(form).setRecord(s.f, before);
  if (copy >= 1 && form.Label2.Exists(copy)) form.Label2(copy).SetCaption(copyBefore);
  MsgBox(QStringLiteral("课文文件无法保存，时间没有保存。"), vbInformation, kNoticeTitle);
  return false;
}

void LessonLibrary::Text4_DblClick(const QString& selected) {
  QString word = selected.trimmed();
  word.remove(u' ');
  if (word.isEmpty()) return;
  const QString mark = QStringLiteral("$") + word + QStringLiteral("$");
  const qsizetype at = LessonText.indexOf(mark);
  if (at >= 0) LessonText.insert(at + mark.size(), lesson::kNewWordMark);
  SaveLessonText();
}

void LessonLibrary::EnterLine() {
  auto& s = app.state;
  const LessonView view(*app.Form1);
  if (s.f < 1 || s.f >= view.recordSlots()) return;
  const QString record = view.record(s.f);
  LessonText.replace(QString(17, u'#') + QStringLiteral("*") + record,
                     QStringLiteral("###|") + QString(14, u'#') + QStringLiteral("*") + record);
  SaveLessonText();
  app.modes().SetFoc();
}

void LessonLibrary::vct() {
  LessonText.replace(QStringLiteral("*^ ^"), QStringLiteral("*^"));
  SaveLessonText();
}

bool LessonLibrary::SaveLessonText() {
  SelectBookFromNode();
  app.Form1->LessonRichTextBox->SetText(LessonText);
  // Only the loaded lesson's own file, and only while it is the one selected.
  return app.state.NodeIndex == LoadedNodeIndex && WriteLoadedLesson(LessonText);
}

bool LessonLibrary::WriteLoadedLesson(const QString& text) {
  written_.reset();
  const QString path = LessonPath(LoadedBook, LoadedLessonIndex);
  std::optional<FileStamp> stamp;
  if (LoadedNodeIndex < 1 || path.isEmpty() || !lesson::SaveLessonFile(path, text, &stamp)) {
    qCDebug(lcLibrary) << "WriteLoadedLesson: the lesson could not be written:" << LoadedBook << LoadedLessonIndex << path;
    return false;
  }
  if (stamp) written_ = WrittenLesson{path, text, *stamp};
  return true;
}

}  // namespace sundrel
