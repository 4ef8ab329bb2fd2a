// The main window's load handler: the start-up sequence, step by step.

#include "app/start_up.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "app/app.h"
#include "app/logging.h"
#include "app/notice_title.h"
#include "app/platform.h"
#include "app/screen_scaling.h"
#include "app/settings_fields.h"
#include "library/course_catalogue.h"
#include "media/playback.h"
#include "media/video.h"
#include "media/video_form.h"
#include "menus/form4.h"
#include "modes/dictation/dictation.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/folder_use.h"
#include "platform/text_files.h"
#include "platform/units.h"
#include "platform/values.h"
#include "recorder/recording_files.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {

void StartUp::Form_Load() {
  TellWhenFolderCannotBeWritten();  // before 1
  RemoveInterruptedSaves();        // before 1
  SetLoaderSwitchAndFilmList();    // 1
  LoadInterfacePictures();         // 2
  SetLastDate();                   // 3
  ScaleForScreen();                // 4
  ResetPlaybackAndArrayCounts();   // 5
  ReadStudyLogs();                 // 6
  SuppressTypingBoxMenus();        // 7
  ClearCtrlFlags();                // 8
  SetReverseDictationCaptions();   // 9
  mlt();                           // 10
  SizeWindow();                    // 11
  SetStartDisplaySwitches();       // 12
  OpenOwnVoiceRecorder();          // 13
  CopyTextPageColours();           // 14
  ReadSettingsFile();              // 15
  RestoreSentenceWordFont();       // 16
  RestoreSavedSlots();             // 17
  RestoreSentencePanelFonts();     // 18
  RestoreReadCountsAndPauses();    // 19
  RestoreDisplaySwitches();        // 20
  RestoreWordOrderOptions();       // 21
  RestoreStudyCounters();          // 22
  RestoreColourThemeAndFonts();    // 23
  RestoreCoursePosition();         // 24
  RestoreDictationOptions();       // 25
  LoadMediaHost();                 // before 26
  OpenFirstLesson();               // 26
  CropStartupVideo();              // after 26
  PlaceFirstFullTextRow();         // 27
  RestoreTestModeAndStudyTimes();  // 28
  EnterSavedMode();                // 29
  RestoreHintOrder();              // 30
  PlaceFirstFullTextRow();         // 31
  RestoreWordBrowseOptions();      // 32
  GetTime();                       // 33
}

void StartUp::LoadMediaHost() {
  Form1& form = app.Form1.Get();
  if (form.Option3->Value()) return;
  app.VideoForm.Get();
  if (app.state.WmpEnable == 1) return;
  form.Option3->SetValue(true);
  form.Option4->SetValue(false);
}

void StartUp::CropStartupVideo() {
  app.video().tly();
  auto& items = app.Form4->VideoSize;
  if (app.state.VideoSizeIndex == 1) items(1).SetEnabled(false);
  if (app.state.VideoSizeIndex == 4) items(0).SetEnabled(false);
}

// Before 1. A program folder that cannot be written (installed by another user, on a read-only
// medium) keeps nothing of this run: the learner is told so once, here, naming the folder; the
// saves that then fail stay quiet.
void StartUp::TellWhenFolderCannotBeWritten() {
  QStringList folders;
  for (const char* folder : {"SETTING", "Book"}) {
    const QString path = app.Path(QLatin1String(folder));
    if (QFileInfo(path).isDir()) folders << path;
  }
  if (folders.isEmpty()) folders << app.data.Folder();
  if (std::all_of(folders.begin(), folders.end(), [](const QString& f) { return FolderWritable(f); })) return;
  qCDebug(lcApp) << "TellWhenFolderCannotBeWritten: the program folder cannot be written:" << folders;
  MsgBox(ReadOnlyFolderNotice(app.data.Folder()), vbInformation, kNoticeTitle);
}

QString ReadOnlyFolderNotice(const QString& folder) {
  return QStringLiteral("程序文件夹不能写入：\n%1\n这次的学习进度和设置将不会保存。").arg(QDir::toNativeSeparators(folder));
}

// Before 1. The temporary files of saves that were cut off before they replaced their file
// (the program was killed, the power failed) are removed from every folder the program saves
// into; the files they were to replace are as the last complete save left them. The folders of
// the program folder are this copy's alone (the folder lock); in the user's own folders, which a
// copy on another program folder may be saving into, only leftovers of an hour or more go.
// The running program has them removed by the folder lock's thread once the lock is taken
// (TakeFolderLockAhead), while the main window's design is built.
void StartUp::RemoveInterruptedSaves() {
  if (!app.SaveLeftoversRemovedAhead()) RemoveSaveLeftoversIn(SaveLeftoverFolders(app.data));
}

std::vector<SaveLeftoverFolder> SaveLeftoverFolders(const DataRoot& data) {
  std::vector<SaveLeftoverFolder> folders;
  for (const char16_t* folder : {u"SETTING", u"Book", u"copy", u"Sound"}) folders.push_back({data.Path(folder)});
  constexpr int kSettledSeconds = 3600;
  folders.push_back({UserRecordingsFolderPath(), kSettledSeconds});
  folders.push_back({QStandardPaths::writableLocation(QStandardPaths::CacheLocation), kSettledSeconds});
  return folders;
}

void RemoveSaveLeftoversIn(const std::vector<SaveLeftoverFolder>& folders) {
  for (const SaveLeftoverFolder& folder : folders) RemoveSaveLeftovers(folder.path, folder.minimumAgeSeconds);
}

// 1. The lesson loader's download switch stays off for the whole run; the catalogue's
// film list is set before the first lesson is loaded.
void StartUp::SetLoaderSwitchAndFilmList() {
  auto& s = app.state;
  s.LessonLoadSwitch = 2;
  s.FilmCourseList = CourseCatalogue::FilmCourseList();
}

// 2. A picture that cannot be read leaves its icon with the picture it was designed with.
void StartUp::LoadInterfacePictures() {
  auto& form = app.Form1.Get();
  form.IconImage(elements::kWordBrowsingPointIcon).LoadPicture(app.Path("Bitmap\\Point.gif"));
  form.IconImage(elements::kWordBrowsingSpeaker).LoadPicture(app.Path("Bitmap\\Read_0.gif"));
  form.WordReadImage(0).LoadPicture(app.Path("Bitmap\\Read_0.gif"));
  form.WordAddImage(0).LoadPicture(app.Path("Bitmap\\WordAdd.gif"));
  form.IconImage(elements::kReversePointIcon).LoadPicture(app.Path("Bitmap\\Point.gif"));
  form.HornImage(0).LoadPicture(app.Path("Bitmap\\SenRead.gif"));
}

// 3. Today in the short date form, "-" for "/"; it stays the same for the whole run.
void StartUp::SetLastDate() { app.state.LastDate = ShortDateText(app.platform.today()).replace(u'/', u'-'); }

// 4. The screen's ratio; on a screen that is not at 96 pixels per inch the window and every
// control are scaled by it and the window is shown.
void StartUp::ScaleForScreen() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  s.DPI = app.platform.screenDpi();
  if (s.DPI != 0) {
    s.DpiRatio = DpiRatio(s.DPI);
    if (s.DPI != 96 && s.DpiRatio != 1.0f) {
      ScaleFormForScreen(form, s.DpiRatio);
      form.Show();
    }
  }
  form.WordListPicture->SetHeight(360 * s.DpiRatio);
}

// 5. Playback that starts is not paused at once; no per-word or per-sentence element has
// been created yet.
void StartUp::ResetPlaybackAndArrayCounts() {
  auto& s = app.state;
  s.NoteReadSen = true;
  s.LastWordCount = 0;
  s.LastSenCount = 0;
}

// 6. The study logs, read whole; each counter shows its log's entries ("*" count - 1).
void StartUp::ReadStudyLogs() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  const auto read = [this](const QString& relative, QString& text, bool& lost) {
    text.clear();
    const QString path = app.Path(relative);
    const auto content = path.isEmpty() ? std::nullopt : ReadPlainText(path);
    if (content) {
      text = *content;
    } else {
      lost = !path.isEmpty() && QFileInfo::exists(path);
      qCDebug(lcApp) << "ReadStudyLogs: log missing or unreadable:" << relative << "kept as it is:" << lost;
    }
    // The logs hold keys between "*"s; a line break (a Windows editor leaves "*" CR LF) is no
    // part of a key, or the key after it would never be found and be counted again.
    text.remove(u'\r');
    text.remove(u'\n');
    // A missing or empty log is the log with no entries, so it counts 0 and the first entry
    // added gets its leading "*".
    if (text.isEmpty()) text = QStringLiteral("*");
    return NumberText(text.count(u'*') - 1);
  };
  form.Label1(elements::kNewSentencesTotal)
      .SetCaption(read(QStringLiteral("SETTING\\StudyData.dat"), s.StudyLogData, studyLogLost_));
  form.Label1(elements::kNewWordsTotal)
      .SetCaption(read(QStringLiteral("SETTING\\WordData.dat"), s.WordStudyLogData, wordLogLost_));
}

// 7. The six typing boxes open no edit menu on a right click; every other mouse event
// still reaches their handlers.
void StartUp::SuppressTypingBoxMenus() {
  auto& form = app.Form1.Get();
  // The text-view rows (Text2) are drawn by their page and have no edit menu at all.
  for (TextBox* box : {form.CurrentWordWriteText, form.WriteWordText, form.BackText, &form.Text1(elements::kDictationSentenceBox), form.WriteText}) {
    box->SetNoContextMenu(true);
  }
}

// 8. No Ctrl key is held; reverse dictation starts in free-input mode.
void StartUp::ClearCtrlFlags() {
  auto& s = app.state;
  s.SenSetWord = false;
  s.AllSetWord = 0;
  s.CtrlDown = 0;
  s.BackPointMode = 0;
}

// 9.
void StartUp::SetReverseDictationCaptions() { app.dictation().BackCaption(); }

// 11. The window's size; its place is applied by the lesson loader with the saved window state.
void StartUp::SizeWindow() {
  auto& form = app.Form1.Get();
  form.SetWidth(12255 * app.state.DpiRatio);
  form.SetHeight(9115 * app.state.DpiRatio);
}

// 12.
void StartUp::SetStartDisplaySwitches() {
  auto& s = app.state;
  s.WriteEnglishCheck = 0;
  s.WriteChineseCheck = 1;
  s.AllChineseCheck = 1;
  s.SenChineseCheck = 1;
}

// 13. A missing Recorder.wav leaves the recorder closed.
void StartUp::OpenOwnVoiceRecorder() {
  auto& recorder = app.media().MMControl1;
  recorder.Notify = false;
  recorder.Wait = true;
  recorder.Shareable = false;
  recorder.DeviceType = QStringLiteral("WaveAudio");
  recorder.Command(QStringLiteral("close"));
  recorder.FileName = app.Path(QStringLiteral("Recorder.wav"));
  recorder.Command(QStringLiteral("open"));
}

// 14.
void StartUp::CopyTextPageColours() {
  auto& form = app.Form1.Get();
  form.MainPicture->SetBackColor(form.TextPicture->BackColor());
  form.SenNoteText->SetBackColor(form.TextPicture->BackColor());
}

// 15. The settings record. A missing file, or one with fewer than 152 fields, takes the
// fields it lacks from the record of a new installation, so every field has its own value.
void StartUp::ReadSettingsFile() {
  auto& s = app.state;
  auto& form = app.Form1.Get();
  SettingsRecord read;
  const QString path = app.Path(QStringLiteral("SETTING\\SetFile.dat"));
  if (!path.isEmpty() && form.SetRichTextBox->LoadFile(path))
    read = SettingsRecord(form.SetRichTextBox->Text());
  else
    qCDebug(lcApp) << "ReadSettingsFile: settings file missing or unreadable, defaults taken:" << path;
  settings_ = CompleteSettingsRecord(read);
  if (settings_.Text() != form.SetRichTextBox->Text()) form.SetRichTextBox->SetText(settings_.Text());

  // A "0" standing for a built-in default is written back as that default.
  SettingsDefaultContext context;
  context.dpiRatio = s.DpiRatio;
  context.today = app.platform.today();
  bool ok = false;
  const qint32 wordColor = RoundToInt32(FieldNumber(27).value_or(0), &ok);
  context.wordColor = ok ? wordColor : 0;
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) {
    const QString text = settings_.Field(k).value_or(QString());
    // The normal window's place and size are defaulted when the window is first restored.
    const bool windowSlot = k >= 128 && k <= 131;
    lastFieldText_[k] = windowSlot ? text : SettingsFieldDefault(k, text, context).value_or(text);
  }
}

std::optional<double> StartUp::FieldNumber(int k) const {
  const auto text = settings_.Field(k);
  if (!text) return std::nullopt;
  return Val(*text);
}

// 22. Fields 78 to 86: the word-reading total, today's counters (continued on the day of the
// last save, zero on any other), the first day of use and the days of use. A field the record
// lacks leaves its target as it was.
void StartUp::RestoreStudyCounters() {
  using namespace elements;
  auto& s = app.state;
  auto& form = app.Form1.Get();
  // 1-2.
  RestoreField(78);
  if (const auto saved = settings_.Field(79)) form.Label1(kSavedDate).SetCaption(*saved);
  // 3-5. The saved date is compared as text: a date in another form is another day.
  if (form.Label1(kSavedDate).Caption() != s.LastDate) {
    for (auto label : {kNewSentencesToday, kSentenceReadingsToday, kNewWordsToday, kWordReadingsToday,
                      kReadAloudTimeToday}) {
      form.Label1(label).SetCaption(QStringLiteral("0"));
    }
    s.TodayStudyTime = 0;
    s.TodaySpokenTime = 0;
  } else {
    for (int field = 80; field <= 85; ++field) RestoreField(field);
  }
  // 6-8.
  if (const auto firstDay = settings_.Field(86)) RestoreFirstDay(*firstDay);
}

// FristDay and StudyDate from field 86. "0" (and an empty field, which would otherwise be
// saved empty) is a first day not yet set: today, fixed by the next save. A text that is no
// date is kept as it is, so the save gives it back. The days of use count from 1: a first day
// that cannot be read, or one after today (the clock was set back), gives 1.
void StartUp::RestoreFirstDay(const QString& field) {
  auto& s = app.state;
  const QDate today = app.platform.today();
  if (field == QLatin1String("0") || field.isEmpty()) {
    s.FristDay = ShortDateText(today);
    s.StudyDate = 1;
    return;
  }
  s.FristDay = QString(field).replace(u'-', u'/');
  const auto first = ReadShortDate(s.FristDay.text());
  s.StudyDate = first ? static_cast<double>(std::max<qint64>(first->daysTo(today) + 1, 1)) : 1.0;
}

}  // namespace sundrel
