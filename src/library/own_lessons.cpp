// The learner's own material: importing the current sentence into a notebook, reopening a
// self-built lesson after a sentence was added to it, and deleting the current sentence from
// the open lesson or notebook.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app.h"
#include "app/platform.h"
#include "app/settings_paths.h"
#include "app/start_up.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/exercises.h"
#include "modes/full_text.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/media/interface_sound.h"
#include "platform/values.h"
#include "presentation/current_sentence.h"
#include "window/form1.h"

namespace sundrel {

namespace {

const QString kNoticeTitle = QStringLiteral("提示");
constexpr int kNotebookNotice = 23;  // Picture7(23): "已将当前句子导入到笔记本"

}  // namespace

bool LessonLibrary::SetNote() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1, 2. The copy of the current sentence with its source.
  if (s.f < 1 || s.f >= form.BasicLabel.Count()) return false;
  const QString copy = lesson::NotebookCopy(form.BasicLabel(s.f).Caption(), s.CurrentBook, s.LessonIndex);
  // 3. Appended to the notebook as it is on disk now (the buffer may be older) and saved whole.
  const auto path = NotebookFile(app.data, s.NoteBookIndex);
  std::optional<QString> notebook = QStringLiteral("*");
  if (path && QFileInfo::exists(*path)) notebook = lesson::ReadLessonFile(*path);
  if (path) QDir().mkpath(QFileInfo(*path).path());  // the first import creates the notebook book's folder
  const QString updated = notebook ? *notebook + copy + lesson::kRecordSeparator : QString();
  if (!path || !notebook || !lesson::SaveLessonFile(*path, updated)) {
    qCDebug(lcLibrary) << "SetNote: the notebook could not be written:" << s.NoteBookIndex;
    MsgBox(QStringLiteral("笔记本文件无法保存，当前句没有导入。"), vbInformation, kNoticeTitle);
    return false;
  }
  form.RichTextBox1->SetText(updated);
  // 4 - 7. The notice, playback paused, the chime.
  if (form.Picture7.Exists(kNotebookNotice)) {
    PictureBox& notice = form.Picture7(kNotebookNotice);
    notice.Move(static_cast<int>(form.Width() / 2) - static_cast<int>(notice.Width() / 2) + 760 * s.DpiRatio,
                static_cast<int>(form.Height() / 2) - static_cast<int>(notice.Height() / 2));
    notice.SetVisible(true);
    notice.ZOrder(0);
  }
  app.media().VoicePause();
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
  if (form.Picture7.Exists(kNotebookNotice)) form.Picture7(kNotebookNotice).SetVisible(false);
  app.media().VoicePause();
  // 5, 6. The lesson's node, opened in full-text mode.
  const std::pair<const QString*, int> books[] = {{&s.NewBook1, s.PickNode1}, {&s.NewBook2, s.PickNode2},
                                                   {&s.NewBook3, s.PickNode3}};
  for (const auto& [book, node] : books) {
    if (s.PickBook == *book) s.NodeIndex = s.PickIndex + node;
  }
  s.SavedSenIndex = 1;
  SelectBookFromNode();
  s.ModeIndex = StudyMode::FullText;
  if (s.NodeIndex >= 1 && s.NodeIndex <= form.TreeView1->NodeCount()) form.TreeView1->Nodes(s.NodeIndex).SetSelected(true);
  // 7. Reloaded without the voice.
  s.InputLoad = 1;
  LoadData();
  s.InputLoad = 0;
  // 8. The new (last) sentence current and heard.
  s.f = static_cast<int>(Val(form.SenCountLabel->Caption()));
  app.presentation().ShowCurrentSen();
  app.modes().SenPlayCommand_Click();
  // 9 - 11.
  app.modes().SetFoc();
  if (!BatchAdding) app.startUp().SetDat();
  app.modes().MarkModeTab(StudyMode::FullText);
  app.exercises().ScrollTextToCurrent();
  app.fullText().AllSen();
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
    for (int i = 1; i <= s.AllSenCount; ++i) records << form.BasicLabel(i).Caption();
  }
  if (doomed < 1 || doomed > records.size()) return false;
  const QString path = LessonPath(LoadedBook, LoadedLessonIndex);

  if (records.size() > 1) {
    // A. The lesson without the sentence.
    records.removeAt(doomed - 1);
    const QString text = lesson::JoinRecords(records);
    if (path.isEmpty() || !lesson::SaveLessonFile(path, text)) {
      qCDebug(lcLibrary) << "DeleteCurrentSentence: the lesson could not be written:" << path;
      MsgBox(QStringLiteral("课文文件无法保存，句子没有删除。"), vbInformation, kNoticeTitle);
      return false;
    }
    s.NodeIndex = LoadedNodeIndex;
    SelectBookFromNode();
    LessonText = text;
    form.LessonRichTextBox->SetText(text);
    s.ShowLessonMode = 0;
    app.Form2->LeaveKeySentenceView();
    if (doomed > static_cast<int>(records.size())) doomed = static_cast<int>(records.size());
    s.f = doomed;
    s.SavedSenIndex = s.f;
    LoadData();
  } else {
    // B. The emptied lesson's file goes, and the first lesson of the tree opens in full text.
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

}  // namespace sundrel
