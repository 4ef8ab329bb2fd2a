// Start-up and saving on a program folder: the settings record from the file to the first
// view, and back into the file at exit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/settings_fields.h"
#include "platform/text_files.h"
#include "support/event_loop.h"
#include "support/program_folder.h"
#include "app/start_up.h"
#include "authoring/form8.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "modes/study_mode.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// The names keep their backslashes and go to ProgramFolder as they stand. The settings record is
// mostly written as RTF here, the two logs as plain text with a star before and after each entry.
const QString kSetFile = QStringLiteral("SETTING\\SetFile.dat");
const QString kStudyLog = QStringLiteral("SETTING\\StudyData.dat");
const QString kWordLog = QStringLiteral("SETTING\\WordData.dat");

using Values = std::array<QString, SettingsRecord::kFieldCount>;

// Replaces the whole record, so fields a test does not care about need a value too; the tests take
// those from DefaultSettingsValues. It must run before a StartedProgram is made, which starts at
// once.
void WriteSettings(const ProgramFolder& folder, const Values& values) {
  folder.WriteRtf(kSetFile, SettingsRecord::Build(values));
}

// Reads the file from disk, so it tells what the last save wrote and not what the running program
// holds. A field the record lacks comes back as "<missing>", which keeps it apart from a field
// saved empty.
Values SavedValues(const ProgramFolder& folder) {
  const SettingsRecord record(folder.ReadText(kSetFile));
  Values values;
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) values[k] = record.Field(k).value_or("<missing>");
  return values;
}

// A started program on a folder, with the machine the tests choose.
struct StartedProgram {
  // Start() runs inside the constructor: whatever the start has to find in the folder must be
  // there before this object is made. A test that has to change the platform before the start
  // builds FakePlatform and App itself.
  explicit StartedProgram(const ProgramFolder& folder, int dpi = 96) : platform(dpi) {
    app = std::make_unique<App>(folder.Path(), platform);
    app->Start();
  }
  // The exit button; the windows it unloads are gone before the program object.
  void Exit() {
    app->Form1->ExitCommand->Click(0);
    // Deferred deletions wait for an event loop and none runs in these tests, so they are
    // delivered by hand; the null receiver means the posted deletions of every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  SharedState& state() { return app->state; }
  Form1& form() { return *app->Form1; }

  // Declared before app, so that it is built first and destroyed last: App is constructed on this
  // platform.
  FakePlatform platform;
  std::unique_ptr<App> app;
};

// Saves twice in one run, once more at its exit and again at the exit of a second run, and
// compares the files. Field 46 alone may differ between the runs.
TEST(StartUpTest, SaveThenStartThenSaveGivesTheSameFiles) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  // Fields no code of the program owns yet, and fields of later restoring steps, carry
  // texts of their own: each must come back exactly as written.
  Values values = DefaultSettingsValues();
  values[45] = "r45";
  values[47] = "r47";
  values[118] = "t9";
  // Each text carries its own index, x141 to x151, so a field that slipped to a neighbour's place
  // would show. The two ends are compared with what was written, the ones between by the second
  // run against the first.
  for (int k = 141; k <= 151; ++k) values[k] = "x" + QString::number(k);
  values[9] = "20";
  values[92] = QString::fromUtf8("微软雅黑");
  // Chinese letters and a backslash are hard cases for the file: the backslash opens a control
  // word in RTF, so the text returns whole only if writing and reading treat it alike.
  values[109] = QString::fromUtf8("时态\\一般现在时");
  values[128] = "1234.5";
  WriteSettings(folder, values);
  folder.WritePlain(kStudyLog, "*31*32*");
  folder.WritePlain(kWordLog, "*hello*name*");

  QByteArray firstSettings;
  {
    StartedProgram run(folder);
    run.app->startUp().SetDat();
    firstSettings = folder.ReadBytes(kSetFile);
    // A save must not change what the next one writes; a counter raised by SetDat itself, for
    // example, would make this second file differ.
    run.app->startUp().SetDat();
    EXPECT_EQ(folder.ReadBytes(kSetFile), firstSettings) << "two saves in a row write the same file";
    run.Exit();
  }
  // The exit saves once more, and that file too must equal the ones written by the direct calls.
  EXPECT_EQ(folder.ReadBytes(kSetFile), firstSettings);
  const Values first = SavedValues(folder);
  for (int k : {9, 45, 47, 92, 109, 118, 128, 141, 151}) EXPECT_EQ(first[k], values[k]) << "field " << k;
  EXPECT_EQ(first[46], "1") << "the first start";
  EXPECT_EQ(first[86], "2024-6-7") << "the first day of use is fixed by the first run";
  EXPECT_EQ(first[139], "255") << "the previous new-word colour defaults to the new-word colour";
  const QByteArray studyLog = folder.ReadBytes(kStudyLog);
  const QByteArray wordLog = folder.ReadBytes(kWordLog);
  EXPECT_EQ(studyLog, "*31*32*");
  EXPECT_EQ(wordLog, "*hello*name*");

  {
    StartedProgram run(folder);
    run.Exit();
  }
  // The start count is the one field that a start changes.
  Values second = SavedValues(folder);
  EXPECT_EQ(second[46], "2");
  // With the count put back from 2 to 1, the two arrays can be compared whole, which also covers
  // the fields not named in this test.
  second[46] = first[46];
  EXPECT_EQ(second, first);
  // Byte for byte: the second file with the first start count is the first file.
  QTemporaryDir other;
  // Comparing fields would miss a difference in the RTF around the record. The adjusted values are
  // therefore written to a folder of their own and compared as bytes, leaving the program's file
  // alone.
  ASSERT_TRUE(SaveDocumentRtf(other.filePath("SetFile.dat"), SettingsRecord::Build(second)));
  EXPECT_EQ(ReadFileBytes(other.filePath("SetFile.dat")), firstSettings);
  EXPECT_EQ(folder.ReadBytes(kStudyLog), studyLog);
  EXPECT_EQ(folder.ReadBytes(kWordLog), wordLog);
}

// The first run leaves node 9, sentence 3 and full text behind, and the second must open them from
// the file alone. The inner block ends the first program before the second one starts on the same
// folder.
TEST(StartUpTest, SecondStartShowsTheStateTheFirstLeft) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QString english;
  {
    StartedProgram run(folder);
    run.app->library().TreeView1_NodeClick(9);  // 日常口语, lesson 2
    // Setting f moves the position only in the shared state; ShowCurrentSen then puts sentence 3
    // into the label, whose caption is kept for the comparison after the second start.
    run.state().f = 3;
    run.app->presentation().ShowCurrentSen();
    run.state().ModeIndex = StudyMode::FullText;
    english = run.form().SenEnglishTextLabel->Caption();
    run.Exit();
  }
  StartedProgram run(folder);
  EXPECT_EQ(run.state().NodeIndex, 9);
  EXPECT_EQ(run.state().CurrentBook, QString::fromUtf8("日常口语"));
  EXPECT_EQ(run.state().LessonIndex, 2);
  EXPECT_EQ(run.state().f, 3);
  EXPECT_EQ(run.state().ModeIndex, StudyMode::FullText);
  EXPECT_TRUE(run.form().TreeView1->Nodes(9).Selected());
  // Without this check two empty captions would count as the same sentence.
  EXPECT_FALSE(english.isEmpty());
  EXPECT_EQ(run.form().SenEnglishTextLabel->Caption(), english);
}

// What a start opens for settings files of every shape, and for saved lessons that are gone.
TEST(StartUpTest, MissingOrShortSettingsAndMissingLessonsOpenAValidLesson) {
  // prepare changes the fresh folder before the start; the members after it are what the started
  // program must then show.
  struct Case {
    const char* name;
    std::function<void(const ProgramFolder&)> prepare;
    int node;
    const char* book;
    int lesson;
    int sentence;
    int mode;
  };
  // The record begins with node, sentence and mode, each ended by a slash: 9/4/1/ is node 9,
  // sentence 4, mode 1. With 9/4/ the mode comes from the defaults, which is 2. Where the node
  // cannot be opened, the start falls back to node 3, yet sentence 4 and mode 1 are still taken
  // from the record.
  const Case cases[] = {
      {"no settings file", [](const ProgramFolder& f) { f.Remove(kSetFile); }, 3, "入门英语第一册", 1, 1, 2},
      {"short record: the rest from the defaults",
       [](const ProgramFolder& f) { f.WriteRtf(kSetFile, "9/4/"); }, 9, "日常口语", 2, 4, 2},
      {"plain-text record", [](const ProgramFolder& f) { f.WritePlain(kSetFile, "9/4/1/"); }, 9, "日常口语",
       2, 4, 1},
      {"saved lesson deleted: lesson 1 of the default book",
       [](const ProgramFolder& f) {
         f.WriteRtf(kSetFile, "9/4/1/");
         f.Remove(QString::fromUtf8("Book\\日常口语\\2.dat"));
       },
       3, "入门英语第一册", 1, 4, 1},
      {"saved node is a book node", [](const ProgramFolder& f) { f.WriteRtf(kSetFile, "7/4/1/"); }, 3,
       "入门英语第一册", 1, 4, 1},
      {"saved node 0", [](const ProgramFolder& f) { f.WriteRtf(kSetFile, "0/4/1/"); }, 3, "入门英语第一册", 1,
       4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new copy for each case, since prepare overwrites or deletes files that the next case needs
    // intact.
    ProgramFolder folder = ProgramFolder::CopyOfSample();
    c.prepare(folder);
    StartedProgram run(folder);
    EXPECT_EQ(run.state().NodeIndex, c.node);
    EXPECT_EQ(run.state().CurrentBook, QString::fromUtf8(c.book));
    EXPECT_EQ(run.state().LessonIndex, c.lesson);
    EXPECT_EQ(run.state().f, c.sentence);
    EXPECT_EQ(ModeNumber(run.state().ModeIndex), c.mode);
    // The tree shows the lesson that is open (the book's node + 1 for lesson 1 of the
    // default book, the catalogue's node 2 being the book itself).
    EXPECT_TRUE(run.form().TreeView1->Nodes(c.node).Selected());
    // The state could be right with nothing drawn; the caption shows that a sentence reached the
    // window.
    EXPECT_FALSE(run.form().SenEnglishTextLabel->Caption().isEmpty());
  }
}

TEST(StartUpTest, ExitWithTheAddSentenceWindowOpenSavesAndEndsTheProgram) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  StartedProgram run(folder);
  run.app->Form8->Show(*run.app->Form1);
  // A QPointer turns null when its object is destroyed, so the windows can be checked after the
  // exit without touching freed memory.
  const QPointer<Form> dialog = &run.app->Form8.Get();
  const QPointer<Form> main = &run.app->Form1.Get();
  // The number is picked to differ from the mode the start opened, 5 if that is DictationTest and
  // 4 otherwise. A field 2 left over from before the exit would then not match.
  const int mode = run.state().ModeIndex == StudyMode::DictationTest ? 5 : 4;
  run.state().ModeIndex = ModeFromNumber(mode);
  // Exit() would deliver the deferred deletions by hand. Here the click happens inside a running
  // event loop, because the test is about that loop ending by itself with code 0.
  const int result = testing::RunApplicationLoop([&] { run.app->Form1->ExitCommand->Click(0); });
  EXPECT_EQ(result, 0) << "the program's event loop returns";
  EXPECT_EQ(SavedValues(folder)[2], QString::number(mode)) << "the settings are saved first";
  EXPECT_TRUE(Form::LoadedForms().empty());
  EXPECT_FALSE(run.app->Form8.IsLoaded());
  EXPECT_TRUE(dialog.isNull() && main.isNull()) << "the windows are gone";
}

TEST(StartUpTest, ZeroInAFieldWithADefaultIsSavedAsTheDefault) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Values values = DefaultSettingsValues();
  struct Case {
    int field;
    const char* read;
    const char* saved;
  };
  // The default replaces the exact text "0", not whatever counts as zero: " 0" in field 116 and
  // "00" in field 122 come back unchanged, and the empty field 117 stays empty. Fields 111 and 40
  // keep their "0", as zero is a value of its own there.
  const Case cases[] = {
      {110, "0", "1"},       {113, "0", "[自建]课本1"}, {115, "0", "[自建]课本1"}, {116, " 0", " 0"},
      {117, "", ""},         {122, "00", "00"},         {135, "0", "90"},          {137, "0", "True"},
      {86, "0", "2024-6-7"}, {139, "0", "255"},         {111, "0", "0"},           {40, "0", "0"},
      {130, "0", "14700"},  // defaulted by the first restore at the lesson load, then saved
  };
  // The cases share one record and one run, so each needs a field of its own; a field listed twice
  // would hold just the later text.
  for (const Case& c : cases) values[c.field] = QString::fromUtf8(c.read);
  WriteSettings(folder, values);
  {
    StartedProgram run(folder);
    run.Exit();
  }
  const Values saved = SavedValues(folder);
  for (const Case& c : cases) EXPECT_EQ(saved[c.field], QString::fromUtf8(c.saved)) << "field " << c.field;
}

TEST(StartUpTest, OneValueThatCannotBeTakenKeepsItsTextAndTheRestIsSaved) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Values values = DefaultSettingsValues();
  values[4] = "135";
  WriteSettings(folder, values);
  StartedProgram run(folder);
  // With the thumb gone the save has nothing to read field 4 from, and must fall back to the text
  // the record was read with, 135.
  delete run.form().MoveImage.data();  // the scroll thumb whose top field 4 keeps
  // Opening another lesson gives the save something new to write: field 0 must become 9 although
  // field 4 could not be taken.
  run.app->library().TreeView1_NodeClick(9);
  run.app->startUp().SetDat();
  const Values saved = SavedValues(folder);
  EXPECT_EQ(saved[4], "135");
  EXPECT_EQ(saved[0], "9");
  // Field 151 lies far behind field 4, so a save that broke off at the value it could not take
  // would not bring it back.
  EXPECT_EQ(saved[151], values[151]);
}

// Field 8 is read into SetFraction, 7 into ClickMode and 32 into WriteMode. Such a value equals
// both the number 80 and the text "80", and after a number is assigned it is saved as that
// number's text.
TEST(StartUpTest, LooseValuesCompareAsNumbersAndSaveAsText) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Values values = DefaultSettingsValues();
  values[7] = "2";
  values[8] = "80";
  values[32] = "";
  WriteSettings(folder, values);
  StartedProgram run(folder);
  SharedState& s = run.state();
  EXPECT_TRUE(s.SetFraction == 80);
  EXPECT_TRUE(s.SetFraction == "80");
  EXPECT_TRUE(s.ClickMode == 2);
  // An empty field stays an empty text and is not turned into zero, neither here nor in the saved
  // record.
  EXPECT_TRUE(s.WriteMode == "");
  s.SetFraction = 90;  // as a menu sets it
  run.app->startUp().SetDat();
  const Values saved = SavedValues(folder);
  EXPECT_EQ(saved[8], "90");
  EXPECT_EQ(saved[7], "2");
  EXPECT_EQ(saved[32], "");
}

TEST(StartUpTest, TypingBoxesOpenNoMenuOnARightClick) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  StartedProgram run(folder);
  Form1& form = run.form();
  for (TextBox* box : {form.CurrentWordWriteText, form.WriteWordText, form.BackText, &form.Text1(2), form.WriteText}) {
    SCOPED_TRACE(box->objectName().toStdString());
    // Some boxes may be hidden after the start, and a widget inside a hidden parent stays
    // invisible even when shown itself. The walk therefore shows the box and its parents, stopping
    // below the form.
    for (QWidget* w = box; w && w != &form; w = w->parentWidget()) w->show();
    // A one-line box edits in a line edit, a multi-line one in a text edit.
    QWidget* edit = box->findChild<QLineEdit*>();
    if (!edit) edit = box->findChild<QPlainTextEdit*>();
    if (!edit) edit = box->findChild<QTextEdit*>();
    ASSERT_NE(edit, nullptr);
    // The request goes straight to the inner edit, since Qt's edit widgets open their standard
    // menu from this event unless told otherwise.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(3, 3), edit->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(edit, &request);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup, nullptr);
    // A menu that did open is closed again, or it would still be the active popup when the next
    // box is checked.
    if (popup) popup->close();
  }
}

TEST(StartUpTest, BookLessonCountComesFromTheResultsFile) {
  struct Case {
    const char* name;
    std::function<void(const ProgramFolder&)> prepare;
    const char* count;
  };
  // Entries stand between the ^ signs. In the last case A and C carry a star, one filled and one
  // hollow, and B has none, so the count is 2 of 3.
  const Case cases[] = {
      {"sample results", [](const ProgramFolder&) {}, "3"},
      {"no results file",
       [](const ProgramFolder& f) { f.Remove(QString::fromUtf8("SETTING\\Results\\入门英语第一册.dat")); },
       "3"},  // counted from the book's lessons in the tree
      {"marked and unmarked entries",
       [](const ProgramFolder& f) {
         f.WriteRtf(QString::fromUtf8("SETTING\\Results\\入门英语第一册.dat"), "^★A^B^☆C^");
       },
       "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder folder = ProgramFolder::CopyOfSample();
    c.prepare(folder);
    StartedProgram run(folder);
    EXPECT_EQ(run.form().BookLessonCountLabel->Caption(), QString::fromUtf8(c.count));
  }
}

// The two entries between the stars of *31*32* give the count 2. The missing word log counts 0 and
// is created by the save as a single star, the opening mark that the first entry is later added
// behind.
TEST(StartUpTest, StudyLogsAreCountedAtStart) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  folder.WritePlain(kStudyLog, "*31*32*");
  folder.Remove(kWordLog);
  StartedProgram run(folder);
  EXPECT_EQ(run.form().Label1(167).Caption(), "2");
  EXPECT_EQ(run.form().Label1(171).Caption(), "0") << "a missing log is the log with no entries";
  run.app->startUp().SetDat();
  EXPECT_EQ(folder.ReadBytes(kWordLog), "*") << "the log is written exactly as held";
}

TEST(StartUpTest, LeftoversOfCutOffSavesAreRemovedAtStart) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  const QByteArray settings = folder.ReadBytes(kSetFile);
  // What a save killed between writing its temporary file and the rename leaves behind.
  const QStringList leftovers = {"SETTING\\SetFile.dat.5xk2p0" + QString(kSaveTempSuffix),
                                 "SETTING\\Results\\[自建]课本1.dat.a1" + QString(kSaveTempSuffix),
                                 "Book\\[自建]课本1\\1.dat.zz9" + QString(kSaveTempSuffix)};
  for (const QString& name : leftovers) folder.WriteBytes(name, "*a complete newer text*");
  folder.WriteBytes("Book\\[自建]课本1\\1.dat.bak", "*the learner's own copy*");
  StartedProgram run(folder);
  for (const QString& name : leftovers) EXPECT_FALSE(folder.Exists(name)) << name.toStdString();
  EXPECT_TRUE(folder.Exists("Book\\[自建]课本1\\1.dat.bak"));
  // The leftover's text is thrown away, not taken over as the newer settings, and the start itself
  // writes no settings: that is left to a save.
  EXPECT_EQ(folder.ReadBytes(kSetFile), settings);
}

TEST(StartUpTest, FirstViewFinishesAfterTheLoadHandler) {
  struct Case {
    QStringList fonts;
    int dpi;
    float hintLeft;
  };
  // The same place in pixels gives a smaller Left at a higher resolution: 645 * 96 / 120 = 516.
  // With 微软雅黑 among the fonts the hint stands 45 further right, at 690.
  for (const Case& c : {Case{{}, 96, 645},
                        Case{QStringList{QStringLiteral("Noto Sans"), QStringLiteral("微软雅黑")}, 96, 690},
                        Case{{}, 120, 516}}) {
    ProgramFolder folder = ProgramFolder::CopyOfSample();
    // Built by hand because the font list has to be set before Start(), which StartedProgram calls
    // in its constructor.
    FakePlatform platform(c.dpi);
    platform.fonts = c.fonts;
    App app(folder.Path(), platform);
    app.Start();
    Form1& form = *app.Form1;
    EXPECT_FLOAT_EQ(form.CueChineseLabel->Left(), c.hintLeft);
    EXPECT_FLOAT_EQ(form.CueWordTextLabel->Left(), c.hintLeft);
    EXPECT_TRUE(app.Form2->TextStyle(0).Checked()) << "中英对照 with the Chinese lines restored on";
    EXPECT_FALSE(app.Form2->TextStyle(1).Checked());
    ASSERT_TRUE(form.WinTimer->enabled());
    // The fake clock moves only when advanced, so up to here the tick is still pending and the
    // checks above see what Start() alone has done.
    platform.manualClock.advance(10);
    EXPECT_FALSE(form.WinTimer->enabled()) << "the tick comes once";
    EXPECT_TRUE(form.TreeView1->Nodes(app.state.NodeIndex).Selected());
  }
}

TEST(StartUpTest, FirstViewTickSurvivesEveryState) {
  struct Case {
    const char* name;
    std::function<void(App&)> prepare;
  };
  // Each state is set after Start() and before the clock moves, in the gap where the first view's
  // tick is still to come and has to work with whatever it finds.
  const Case cases[] = {
      {"node 1: there is no node before it", [](App& app) { app.state.NodeIndex = 1; }},
      {"node beyond the tree", [](App& app) { app.state.NodeIndex = 100000; }},
      {"word browsing with its typing box hidden", [](App& app) { app.state.ModeIndex = StudyMode::WordBrowsing; }},
      {"the notebook book in video mode",
       [](App& app) {
         app.state.CurrentBook = QString::fromUtf8("我的笔记本");
         app.state.ModeIndex = StudyMode::Video;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder folder = ProgramFolder::CopyOfSample();
    FakePlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    c.prepare(app);
    platform.manualClock.advance(1000);
    EXPECT_FALSE(app.Form1->WinTimer->enabled());
  }
}

// The window's first view leaves what it does not show for afterwards (the empty note box's
// editor): the window as the event loop first paints it and once the idle program has done what
// was left shows the same pixels. The page is green, so that the note box stands out from the
// white sentence panel.
TEST(StartUpTest, TheFirstViewLooksTheSameOnceWhatItLeftForLaterIsDone) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Values values = DefaultSettingsValues();
  values[87] = QString::number(RGB(199, 237, 204));
  WriteSettings(folder, values);
  StartedProgram run(folder);
  Form1& form = run.form();
  // These checks guard the setup: with another colour, a hidden box or a note in it, the two
  // pictures could agree without testing anything.
  ASSERT_EQ(form.SenNoteText->BackColor(), RGB(199, 237, 204));
  ASSERT_TRUE(form.SenNoteText->isVisible());
  ASSERT_TRUE(form.SenNoteText->Text().isEmpty()) << "the sample's first sentence has no note";
  const auto editor = [&form] { return form.SenNoteText->findChild<QPlainTextEdit*>(); };
  // One pass of the event loop at a time up to the first paint; what waits for it comes at a
  // later pass.
  for (int pass = 0; pass < 1000 && !form.FirstViewDrawn(); ++pass) {
    QCoreApplication::processEvents();
    QTest::qSleep(1);
  }
  ASSERT_TRUE(form.FirstViewDrawn());
  ASSERT_EQ(editor(), nullptr) << "the note box's editor waits for the first view";
  // The picture must be taken before events are processed again, since the next pass may already
  // create the editor.
  const QImage firstView = form.grab().toImage();
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }));
  EXPECT_TRUE(editor()->isVisible());
  EXPECT_EQ(form.grab().toImage(), firstView);
}

}  // namespace
}  // namespace sundrel
