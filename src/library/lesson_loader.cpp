// Opening a lesson: its file is read and cleaned, the recording is chosen and opened, the book's
// results file is read, the sentences and new words are counted, and then the pages are built
// (lesson_page.cpp) and the window brought in line (lesson_loader_closing.cpp). Saving writes the
// records back.

#include <QFileInfo>
#include <utility>

#include "app/app.h"
#include "app/notice_title.h"
#include "app/settings_slots.h"
#include "authoring/form8.h"
#include "library/course_catalogue.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "library/logging.h"
#include "library/recording_choice.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form4.h"
#include "modes/full_text/full_text.h"
#include "platform/dialogs.h"
#include "platform/values.h"
#include "presentation/lesson_view.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

namespace {

const QString kSelfBuilt = QStringLiteral("自建");

const QString kEmptyNotebookMessage = QStringLiteral(
    "当前笔记本中没有内容，请在“全文浏览”界面右键点击需要导入的句子，在弹出的查词窗口中点击文本图标并选择"
    "“将当前句导入笔记本”（快捷键：Shift+鼠标点击句子）。");
const QString kEmptySelfBuiltMessage = QStringLiteral(
    "当前“自建课本”中没有内容，请在弹出的窗口中输入英文和中文句子（可以从网页或文档中复制并粘贴），然后点击确定"
    "按钮。");
const QString kDownloadNotice = QStringLiteral(
    "注意：软件需要自动下载当前课程必需的MP3语音文件，如果有安全软件出现提示，请允许本软件进行下载，否则课文将无法"
    "朗读。\r\n如果不能下载或朗读，请将软件关闭后重新运行，或点击右上角“更多”-“下载离线语音包”。");

}  // namespace

void LessonLibrary::TellDamagedLesson(const QString& book, int lessonIndex) {
  const QString relative = QStringLiteral("Book\\%1\\%2.dat").arg(book).arg(lessonIndex);
  qCDebug(lcLibrary) << "msx: lesson file did not read whole:" << relative;
  if (toldDamaged_.contains(relative)) return;
  toldDamaged_.insert(relative);
  MsgBox(DamagedLessonNotice(relative, lessonIndex), vbInformation, kNoticeTitle);
}

QString DamagedLessonNotice(const QString& relative, int lessonIndex) {
  return QStringLiteral("这一课的课文文件已损坏，只读出了其中能读的部分：\n%1\n修改这一课时，原文件会先保留在"
                        "同一文件夹中，名为“%2”。")
      .arg(relative, QFileInfo(lesson::DamagedOriginalPath(QString::number(lessonIndex) + QStringLiteral(".dat")))
                         .fileName());
}

QString LessonLibrary::LessonPath(const QString& book, int lessonIndex) const {
  return lesson::LessonFilePath(app.data, book, lessonIndex).value_or(QString());
}

std::optional<QString> LessonLibrary::TakeWrittenLesson(const QString& path) {
  const std::optional<WrittenLesson> written = std::exchange(written_, std::nullopt);
  if (!reloadingEdit_ || !written || path.isEmpty() || written->path != path || FileStampOf(path) != written->stamp)
    return std::nullopt;
  return written->text;
}

void LessonLibrary::ReloadEditedLesson() {
  reloadingEdit_ = true;
  LoadData();
  reloadingEdit_ = false;
}

void LessonLibrary::LoadData() {
  msx();
  if (app.state.ShowLessonMode == 1) app.fullText().ShowKeySen();
}

void LessonLibrary::msx() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const float r = s.DpiRatio;

  // 1. The offline-pack item of the More menu.
  app.Form4->DownLoadLesson->SetVisible(false);

  // 2. A self-built lesson is the one the add-sentence and timing dialogs work on.
  if (s.CurrentBook.contains(kSelfBuilt)) {
    s.PickBook = s.CurrentBook;
    s.PickIndex = s.LessonIndex;
  }

  // 3. Resets that hold also when the lesson file turns out to be missing.
  s.LastSen = QString();
  CharLabelMaxWidth = 0;
  form.Picture7(elements::kFullTextTip).SetVisible(false);
  // The page's first-run tips point at a word of the page the load replaces.
  for (auto tip : {elements::kLookUpTip, elements::kEngineTip}) form.Picture7(tip).SetVisible(false);
  DrawnLabel& tokenTemplate = form.AllWordTextLabel(0);
  tokenTemplate.SetBackStyle(1);
  tokenTemplate.SetBackColor(s.TM25 != kKeySentenceHighlightOff ? s.SenColor
                                                                : form.AllWordTextPicture->BackColor());
  tokenTemplate.SetBackStyle(0);
  form.VideoReadCommand->SetVisible(false);
  form.VideoPauseCommand->SetVisible(true);

  // 4. The lesson file. One that cannot be read counts as missing, so that the previous lesson's
  // text is never shown under the new lesson's name nor saved into its file.
  const QString path = LessonPath(s.CurrentBook, s.LessonIndex);
  std::optional<QString> text;
  bool whole = true;
  std::optional<QString> written = TakeWrittenLesson(path);
  if (s.CurrentKeyMode) {
    if (!path.isEmpty() && QFileInfo(path).isFile()) text = LessonText;
  } else if (written) {
    text = std::move(written);  // the file as the edit before just wrote it: it reads whole
  } else if (!path.isEmpty()) {
    text = lesson::ReadLessonFile(path, &whole);
  }
  if (!text) {
    qCDebug(lcLibrary) << "msx: lesson file missing or unreadable:" << s.CurrentBook << s.LessonIndex << path;
    ShowMissingLesson();
    ClosingSteps();
    return;
  }
  // A file cut short or damaged opens with what could be read of it; the first save keeps the
  // original beside it (lesson::SaveLessonFile).
  if (!whole) TellDamagedLesson(s.CurrentBook, s.LessonIndex);

  // 5. Remember the lesson; both text pages go back to their top.
  LoadedNodeIndex = s.NodeIndex;
  LoadedLessonIndex = s.LessonIndex;
  LoadedBook = s.CurrentBook;
  if (form.MoveImage) form.MoveImage->SetTop(255 * r);
  form.MainPicture->Move(0, 0, form.TextPicture->Width() - 300 * r, form.MainPicture->Height());
  form.AllWordMainPicture->Move(0, 0, form.AllWordTextPicture->Width() - 300 * r,
                                form.AllWordMainPicture->Height());
  form.AllWordMoveImage->SetTop(255 * r);
  TextRowWidth = form.MainPicture->Width() - form.EnglishTextLabel(0).Left() - 60 * r;

  // 6. Reading (the key-sentence view keeps the text it was given).
  if (!s.CurrentKeyMode) {
    form.LessonRichTextBox->SetText(*text);
    LessonText = *text;
    FullLessonText = LessonText;
  }

  // 7. The load-time clean-up; the file keeps its text until the lesson is next saved.
  LessonText = lesson::NormalisedLessonText(LessonText);

  // 8. The current notebook, which the notebook actions work on.
  const auto notebook = lesson::LessonFilePath(app.data, kNoteBook, s.NoteBookIndex);
  if (!notebook || !form.RichTextBox1->LoadFile(*notebook)) form.RichTextBox1->SetText(QStringLiteral("*"));

  // 9. The recording.
  app.media().VoiceSet();
  OpenRecording();

  // 10. The lesson title on the four panels that show it.
  form.WriteCountLabel->SetCaption(QStringLiteral("0"));
  const QString title = form.TreeView1->Nodes(s.NodeIndex).Text();
  for (auto label : elements::kLessonTitles) form.Label1(label).SetCaption(title);

  // 11. The book's results file.
  ReadResultsFile();

  // 12. Sentences and new words.
  LessonTextLength = static_cast<int>(LessonText.size());
  form.SenCountLabel->SetCaption(NumberText(lesson::SentenceCount(LessonText)));
  form.WordCountLabel->SetCaption(NumberText(lesson::NewWordCount(LessonText)));

  // 13. The pages, the current sentence and the study mode; 14. the closing steps.
  BuildLessonPage();
  ClosingSteps();
}

void LessonLibrary::ShowMissingLesson() {
  auto& s = app.state;
  if (s.CurrentBook == kNoteBook) {
    MsgBox(kEmptyNotebookMessage, vbInformation, kNoticeTitle);
  } else if (s.CurrentBook.contains(kSelfBuilt)) {
    MsgBox(kEmptySelfBuiltMessage, vbInformation, kNoticeTitle);
    auto& dialog = app.Form8.Get();
    dialog.Show(app.Form1.Get());
    dialog.Combo1->SetListIndex(s.PickIndex - 1);
    dialog.Combo2->SetText(s.PickBook);
    dialog.Timer1.setEnabled(false);
    dialog.Timer1.setEnabled(true);
  }
  // The previous lesson stays in force, and the tree shows it selected.
  s.NodeIndex = LoadedNodeIndex;
  s.LessonIndex = LoadedLessonIndex;
  s.CurrentBook = LoadedBook;
  if (s.NodeIndex > 0) app.Form1->TreeView1->Nodes(s.NodeIndex).SetSelected(true);
}

void LessonLibrary::OpenRecording() {
  auto& s = app.state;
  const RecordingChoice choice = ChooseRecording(s.CurrentBook, s.LessonIndex, VideoRules::Catalogue());
  if (choice.kind == RecordingChoice::Kind::Notebook) return;  // each notebook sentence opens its own
  s.GetCurrentPath = app.data.Under({"Sound", s.CurrentBook, choice.file}).value_or(QString());
  app.media().VoiceOpen();

  const bool missing = s.GetCurrentPath.isEmpty() || !QFileInfo(s.GetCurrentPath).isFile();
  if (!missing) return;
  qCDebug(lcLibrary) << "OpenRecording: recording missing:" << s.CurrentBook << s.LessonIndex << s.GetCurrentPath;
  using Kind = RecordingChoice::Kind;
  if (choice.kind == Kind::Video || choice.kind == Kind::Mixed) {
    if (s.LessonIndex > 1) {
      const QString title = app.Form1->TreeView1->Nodes(s.NodeIndex).Text();
      MsgBox(
          QStringLiteral("当前课程“%1 %2”没有安装语音文件，请先安装对应的语音包。").arg(s.CurrentBook, title),
          vbInformation, kNoticeTitle);
    }
  } else if (choice.kind == Kind::Audio && !s.CurrentBook.contains(kSelfBuilt)) {
    if (s.TM18 == kAudioNoticeNotShown) {
      MsgBox(kDownloadNotice, vbInformation, kNoticeTitle);
      s.TM18 = QString(kAudioNoticeShown);
    }
    OpenDownLoadForm();
  }
}

void LessonLibrary::ReadResultsFile() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  form.List3->Clear();
  const auto path = app.data.Under({"SETTING", "Results", s.CurrentBook + ".dat"});
  if (path && form.LessonResultsRichTextBox->LoadFile(*path)) {
    s.LessonResultsData = form.LessonResultsRichTextBox->Text();
    for (const QString& entry : lesson::ResultsEntries(s.LessonResultsData)) form.List3->AddItem(entry);
    form.BookLessonCountLabel->SetCaption(NumberText(form.List3->ListCount()));
    return;
  }
  qCDebug(lcLibrary) << "ReadResultsFile: results file missing or unreadable for" << s.CurrentBook;
  // Without a results file the book's lessons are counted from the tree, and no results of
  // another book stay behind.
  s.LessonResultsData = QString();
  form.LessonResultsRichTextBox->SetText(QString());
  TreeView& tree = *form.TreeView1;
  const int book = s.NodeIndex - s.LessonIndex;
  form.BookLessonCountLabel->SetCaption(NumberText(book >= 1 ? tree.Nodes(book).Children() : 0));
}

QStringList LessonLibrary::WholeLessonRecords() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // The shown records, or every record while the view is filtered, which keeps the whole lesson
  // in Label2(1..FullSenCount); a filtered view without them shows the whole lesson, so a save
  // never writes fewer records than the lesson holds.
  QStringList records;
  const int kept = std::min(s.FullSenCount, form.Label2.Count() - 1);
  if (s.ShowLessonMode != 0 && kept >= s.AllSenCount) {
    for (int i = 1; i <= kept; ++i) records << form.Label2(i).Caption();
  } else {
    records = LessonView(form).records(s.AllSenCount);
  }
  return records;
}

bool LessonLibrary::SaveData() {
  auto& s = app.state;
  // Only the loaded lesson is written, and only into its own file.
  if (LoadedNodeIndex < 1 || s.NodeIndex != LoadedNodeIndex) return false;
  // 1, 2.
  LessonText = lesson::JoinRecords(WholeLessonRecords());
  // 3. Book and lesson from the selected node; 4. the file, replaced whole.
  return SaveLessonText();
}

bool LessonLibrary::SaveDataOrPutBack(const std::function<void()>& putBack, const QString& failure) {
  if (SaveData()) return true;
  // Nothing on screen may show what the file does not hold.
  if (putBack) putBack();
  if (!failure.isEmpty()) MsgBox(failure, vbInformation, kNoticeTitle);
  return false;
}

bool LessonLibrary::SaveRecordOrPutBack(int sentence, const QString& record, const QString& failure) {
  LessonView view(*app.Form1);
  if (sentence < 1 || !view.hasRecord(sentence)) return false;
  const QString before = view.record(sentence);
  FullText& fullText = app.fullText();
  fullText.WriteRecord(sentence, record);
  return SaveDataOrPutBack([&] { fullText.WriteRecord(sentence, before); }, failure);
}

}  // namespace sundrel
