// The settings menus across runs: start-up clears the marks the menu window is designed with,
// then sets the one mark, caption or variable of each saved choice (the slots, the read counts
// and pauses, the notebook, the automatic hints); the save writes each choice back from where
// it now lives.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <map>
#include <memory>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/settings_fields.h"
#include "app/settings_slots.h"
#include "app/start_up.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/media/media_player.h"
#include "presentation/current_sentence.h"
#include "stats/statistics.h"
#include "support/program_folder.h"
#include "window/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

const QString kSetFile = QStringLiteral("SETTING\\SetFile.dat");
using Values = std::array<QString, SettingsRecord::kFieldCount>;

ProgramFolder FolderWith(const std::map<int, QString>& fields) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Values values = DefaultSettingsValues();
  for (const auto& [k, text] : fields) values[k] = text;
  folder.WriteRtf(kSetFile, SettingsRecord::Build(values));
  return folder;
}

Values SavedValues(const ProgramFolder& folder) {
  const SettingsRecord record(folder.ReadText(kSetFile));
  Values values;
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) values[k] = record.Field(k).value_or("<missing>");
  return values;
}

struct ProgramRun {
  explicit ProgramRun(const ProgramFolder& folder) {
    app = std::make_unique<App>(folder.Path(), platform);
    app->Start();
  }
  void Exit() {
    app->Form1->ExitCommand->Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  SharedState& state() { return app->state; }
  Form2& menus() { return *app->Form2; }

  FakePlatform platform;
  std::unique_ptr<App> app;
};

// The indexes of the marked items of a menu array, in order.
QList<int> Marked(ControlArray<MenuItem>& items) {
  QList<int> marked;
  for (MenuItem* item : items.Elements()) {
    if (item->Checked()) marked.append(item->Index());
  }
  return marked;
}

std::vector<ControlArray<MenuItem>*> SpeedMenus(Form2& m) {
  return {&m.AllSpeedSet,   &m.PlaySpeedSet,  &m.RecordSpeedSet, &m.BackSpeedSet,        &m.OrderSpeedSet,
          &m.MiniSpeedSet,  &m.ClickSpeedSet, &m.PenSpeedSet,    &m.WriteSpeedSet,       &m.CurrentWordSpeedSet,
          &m.YlSpeedSet,    &m.SenSpeedSet,   &m.VideoSpeedSet};
}

std::vector<ControlArray<MenuItem>*> ClearedArrays(Form2& m) {
  return {&m.SenReadSet,       &m.SenModeReadSet,   &m.SenReadTimeSet,   &m.WriteModeReadSet, &m.WriteReadTimeSet,
          &m.AllModeReadSet,   &m.AllReadTimeSet,   &m.ClickModeReadSet, &m.ClickReadTimeSet, &m.PenModeReadSet,
          &m.PenReadTimeSet,   &m.OrderModeReadSet, &m.OrderReadTimeSet, &m.BackModeReadSet,  &m.BackReadTimeSet,
          &m.MiniModeReadSet,  &m.MiniReadTimeSet};
}

std::vector<MenuItem*> ClearedItems(Form2& m) {
  return {m.WordMode1,          m.WordMode2,       m.CurrentWordChinese, m.CurrentWordFrist,
          m.CurrentWordEnglish, m.CurrentWordRead, m.CurrentWordPron};
}

TEST(SettingsRestoreTest, ClearingTheMarksLeavesOnlyNormalSpeedAndTheLengthPauses) {
  ProgramRun run(ProgramFolder::CopyOfSample());
  Form2& m = run.menus();
  // Every mark on, as a design or a previous choice could leave them.
  for (ControlArray<MenuItem>* items : ClearedArrays(m))
    for (MenuItem* item : items->Elements()) item->SetChecked(true);
  for (MenuItem* item : ClearedItems(m)) item->SetChecked(true);
  // The speed menus as designed: both items of the first two marked, none of the others.
  const auto speedMenus = SpeedMenus(m);
  for (size_t i = 0; i < speedMenus.size(); ++i)
    for (MenuItem* item : speedMenus[i]->Elements()) item->SetChecked(i < 2);
  // A menu short of an item: its row and every later row are still applied.
  delete m.SenModeReadSet[3];

  run.app->startUp().mlt();
  for (ControlArray<MenuItem>* items : ClearedArrays(m)) {
    SCOPED_TRACE(items->Name().toStdString());
    const bool pauses = items->Elements().size() == 14;
    // The length-based pauses (9 to 13) carry no mark in the design and are left alone.
    EXPECT_EQ(Marked(*items), pauses ? QList<int>({9, 10, 11, 12, 13}) : QList<int>());
  }
  for (MenuItem* item : ClearedItems(m)) EXPECT_FALSE(item->Checked()) << item->objectName().toStdString();
  for (ControlArray<MenuItem>* speeds : SpeedMenus(m)) {
    SCOPED_TRACE(speeds->Name().toStdString());
    EXPECT_EQ(Marked(*speeds), QList<int>({0})) << "常速 marked, 慢速 not";
  }
}

// What each saved text of the read counts, the notebook, the mini-mode end and the automatic
// hints gives at the next start.
TEST(SettingsRestoreTest, ReadCountsNotebookAndHintsComeBackAsMarks) {
  struct Case {
    const char* name;
    std::map<int, QString> fields;
    std::function<void(ProgramRun&)> check;
  };
  const Case cases[] = {
      {"count 5: only 5次", {{9, "5"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().SenReadCount, 5);
         EXPECT_EQ(Marked(r.menus().SenModeReadSet), QList<int>({4}));
       }},
      {"count 6: no item stands for it", {{9, "6"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().SenReadCount, 6);
         EXPECT_EQ(Marked(r.menus().SenModeReadSet), QList<int>());
       }},
      {"count 3.0 reads 3", {{17, "3.0"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().PenReadCount, 3);
         EXPECT_EQ(Marked(r.menus().PenModeReadSet), QList<int>({3}));
       }},
      {"empty count: 不朗读", {{11, ""}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().WriteReadCount, 0);
         EXPECT_EQ(Marked(r.menus().WriteModeReadSet), QList<int>({0}));
       }},
      {"word-browse sentences and mini mode", {{69, "20"}, {42, "8"}, {70, "110000"}},
       [](ProgramRun& r) {
         EXPECT_EQ(Marked(r.menus().RecordModeReadSet), QList<int>({7}));
         EXPECT_EQ(Marked(r.menus().MiniModeReadSet), QList<int>({5}));
         EXPECT_EQ(r.state().RecordInterval, 110000);
       }},
      {"notebook 3", {{57, "3"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().NoteBookIndex, 3);
         EXPECT_EQ(Marked(r.menus().CurrentNoteIndex), QList<int>({2}));
       }},
      {"notebook 0", {{57, "0"}}, [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().CurrentNoteIndex), QList<int>()); }},
      {"notebook 11 is kept but marks none", {{57, "11"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().NoteBookIndex, 11);
         EXPECT_EQ(Marked(r.menus().CurrentNoteIndex), QList<int>());
       }},
      {"mini mode 2 acts as 1", {{48, "2"}},
       [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().LessonReturnSet), QList<int>({1})); }},
      {"mini mode 0", {{48, "0"}},
       [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().LessonReturnSet), QList<int>({0})); }},
      {"hint kinds and hints on",
       {{50, "True"}, {51, "False"}, {52, "1"}, {53, "0"}, {54, "False"}, {55, "1"}},
       [](ProgramRun& r) {
         Form2& m = r.menus();
         EXPECT_EQ(QList<bool>({m.CueChinese->Checked(), m.CueFrist->Checked(), m.CueRead->Checked(),
                                m.CuePron->Checked(), m.CueWord->Checked()}),
                   QList<bool>({true, false, true, false, false}));
         EXPECT_EQ(m.OpenAutoCue->Caption(), QString::fromUtf8("关闭自动提示"));
         EXPECT_TRUE(m.CueOption->Visible());
       }},
      {"hints off", {{55, "0"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.menus().OpenAutoCue->Caption(), QString::fromUtf8("开启自动提示"));
         EXPECT_FALSE(r.menus().CueOption->Visible());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run(FolderWith(c.fields));
    c.check(run);
  }
}

TEST(SettingsRestoreTest, SlotsComeBackAsVariablesMarksAndCaptions) {
  struct Case {
    const char* name;
    std::map<int, QString> fields;
    std::function<void(ProgramRun&)> check;
  };
  std::map<int, QString> neverSaved;
  for (int k = 110; k <= 151; ++k) neverSaved[k] = "0";
  const Case cases[] = {
      {"a never-saved block", neverSaved,
       [](ProgramRun& r) {
         SharedState& s = r.state();
         Form2& m = r.menus();
         EXPECT_EQ(s.PickIndex, 1);
         EXPECT_EQ(s.PickBook, QString::fromUtf8("[自建]课本1"));
         EXPECT_EQ(QStringList({s.NewBook1, s.NewBook2, s.NewBook3}),
                   QStringList({QString::fromUtf8("[自建]课本1"), QString::fromUtf8("[自建]课本2"),
                                QString::fromUtf8("[自建]课本3")}));
         EXPECT_EQ(Marked(m.ReadEnd), QList<int>({0}));
         EXPECT_EQ(s.TM13.text(), "1");
         EXPECT_EQ(m.bjk(2).Caption(), QString::fromUtf8("开启中文朗读"));
         EXPECT_FALSE(m.bjk(5).Checked());
         EXPECT_FALSE(m.hwt(0).Enabled());
         EXPECT_FALSE(m.ShowKeySen->Checked());
         EXPECT_EQ(s.OrderRightRes, 90);
         EXPECT_EQ(Marked(m.RightNum), QList<int>({1}));
         EXPECT_EQ(Marked(m.ClickModeNum), QList<int>({0}));
         EXPECT_TRUE(m.CueWordPlay->Visible());
         EXPECT_FALSE(m.CueWordPlay->Checked());
         EXPECT_TRUE(m.nlf(2).Checked());
       }},
      {"TM10 2: 跳转下一课", {{119, "2"}}, [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().ReadEnd), QList<int>({2})); }},
      {"TM10 02: no mark", {{119, "02"}}, [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().ReadEnd), QList<int>()); }},
      {"TM14 empty: read-aloud on", {{123, ""}},
       [](ProgramRun& r) { EXPECT_EQ(r.menus().bjk(2).Caption(), QString::fromUtf8("关闭中文朗读")); }},
      {"TM24 2: marked and enabled", {{133, "2"}},
       [](ProgramRun& r) {
         EXPECT_TRUE(r.menus().bjk(5).Checked());
         EXPECT_TRUE(r.menus().hwt(0).Enabled());
       }},
      {"TM26 95: no pass mark", {{135, "95"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().OrderRightRes, 95);
         EXPECT_EQ(Marked(r.menus().RightNum), QList<int>());
       }},
      {"TM26 90.0", {{135, "90.0"}}, [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().RightNum), QList<int>({1})); }},
      {"TM27 1: the second click style, no word loop offered", {{136, "1"}, {140, "1"}},
       [](ProgramRun& r) {
         EXPECT_EQ(Marked(r.menus().ClickModeNum), QList<int>({1}));
         EXPECT_FALSE(r.menus().CueWordPlay->Visible());
         EXPECT_TRUE(r.menus().CueWordPlay->Checked());
       }},
      {"TM27 2: the first click style", {{136, "2"}},
       [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().ClickModeNum), QList<int>({0})); }},
      {"TM28 False", {{137, "False"}}, [](ProgramRun& r) { EXPECT_FALSE(r.menus().nlf(2).Checked()); }},
      {"TM28 -1", {{137, "-1"}}, [](ProgramRun& r) { EXPECT_TRUE(r.menus().nlf(2).Checked()); }},
      {"a blank slot is no 0", {{115, " 0"}}, [](ProgramRun& r) { EXPECT_EQ(r.state().NewBook1, " 0"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run(FolderWith(c.fields));
    c.check(run);
  }
}

// Every restored option away from the sample's values: two start-and-exit runs write the same
// record but for the start count.
TEST(SettingsRestoreTest, EveryRestoredChoiceSurvivesTwoRestarts) {
  std::map<int, QString> changed = {
      {9, "5"},       {10, "100000"}, {11, "8"},      {12, "60000"}, {13, "10"},    {14, "70000"},
      {15, "20"},     {16, "30000"},  {17, "0"},      {18, "10"},    {35, "1"},     {36, "80000"},
      {37, "3"},      {38, "90000"},  {42, "6"},      {43, "5000"},  {48, "0"},     {50, "False"},
      {51, "False"},  {52, "False"},  {53, "True"},   {54, "True"},  {55, "1"},     {57, "3"},
      {69, "2"},      {70, "110000"}, {110, "4"},     {113, QString::fromUtf8("[自建]课本2")},
      {115, QString::fromUtf8("我的书")}, {116, "B2"}, {117, "B3"},  {119, "2"},    {123, "1"},
      {133, "1"},     {134, "1"},     {135, "70"},    {136, "1"},    {137, "False"}, {140, "1"},
  };
  for (const bool sample : {true, false}) {
    SCOPED_TRACE(sample ? "the sample's record" : "every option changed");
    ProgramFolder folder = sample ? ProgramFolder::CopyOfSample() : FolderWith(changed);
    { ProgramRun(folder).Exit(); }
    const Values first = SavedValues(folder);
    { ProgramRun(folder).Exit(); }
    Values second = SavedValues(folder);
    EXPECT_EQ(second[46].toInt(), first[46].toInt() + 1);
    second[46] = first[46];
    for (int k = 0; k < SettingsRecord::kFieldCount; ++k) EXPECT_EQ(second[k], first[k]) << "field " << k;
    if (!sample) {
      for (const auto& [k, text] : changed) EXPECT_EQ(first[k], text) << "field " << k;
    }
  }
}

// A choice made in the menus during a run is what the save writes.
TEST(SettingsRestoreTest, TheSaveWritesTheChoicesOfTheRun) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  {
    ProgramRun run(folder);
    Form2& m = run.menus();
    m.ReadCountClick(m.ClickModeReadSet, 6);  // "10次"
    m.ReadTimeClick(m.BackReadTimeSet, 13);   // "3.0句长"
    m.CueWord->SetChecked(true);
    m.nlf(2).SetChecked(false);
    SharedState& s = run.state();
    s.PickIndex = 7;
    s.NewBook2 = QString::fromUtf8("新名字");
    s.OrderRightRes = 60;
    s.NoteBookIndex = 9;
    s.MiniNextLesson = 0;
    s.AutoCueMode = 1;
    run.Exit();
  }
  const Values saved = SavedValues(folder);
  const std::map<int, QString> expected = {{15, "10"}, {38, "110000"}, {54, "True"}, {137, "False"},
                                           {110, "7"}, {116, QString::fromUtf8("新名字")}, {135, "60"},
                                           {57, "9"},  {48, "0"},  {55, "1"}};
  for (const auto& [k, text] : expected) EXPECT_EQ(saved[k], text) << "field " << k;
}

// A field whose text cannot be applied keeps its target and is written back as it was read,
// until the option is changed; no restored field is written empty.
TEST(SettingsRestoreTest, AFieldThatCannotBeReadKeepsItsTextUntilItsOptionChanges) {
  ProgramFolder folder = FolderWith({{50, "maybe"}, {137, "sometimes"}, {110, "x"}, {9, "99999999999"}, {55, ""}});
  {
    ProgramRun run(folder);
    EXPECT_FALSE(run.menus().CueChinese->Checked()) << "the mark stays as it was";
    EXPECT_TRUE(run.menus().nlf(2).Checked());
    EXPECT_EQ(run.state().PickIndex, 1);
    EXPECT_EQ(run.state().SenReadCount, 0);
    run.Exit();
  }
  Values saved = SavedValues(folder);
  EXPECT_EQ(saved[50], "maybe");
  EXPECT_EQ(saved[137], "sometimes");
  EXPECT_EQ(saved[110], "x");
  EXPECT_EQ(saved[9], "99999999999");
  EXPECT_EQ(saved[55], "0") << "hints off";
  {
    ProgramRun run(folder);
    run.menus().CueChinese->SetChecked(true);
    run.state().PickIndex = 2;
    run.Exit();
  }
  saved = SavedValues(folder);
  EXPECT_EQ(saved[50], "True");
  EXPECT_EQ(saved[110], "2");
  EXPECT_EQ(saved[137], "sometimes");
}

TEST(SettingsRestoreTest, AClickAfterTheRestoreMovesTheMark) {
  ProgramRun run(FolderWith({{9, "3"}}));
  Form2& m = run.menus();
  ASSERT_EQ(Marked(m.SenModeReadSet), QList<int>({3}));
  m.SenModeReadSet(1).Action()->trigger();
  EXPECT_EQ(Marked(m.SenModeReadSet), QList<int>({1}));
  EXPECT_EQ(run.state().SenReadCount, 1);
}

// Sentence study reads as often as the restored count says, also a count no item stands for.
TEST(SettingsRestoreTest, ARestoredCountNoItemStandsForIsStillTheNumberOfReadings) {
  ProgramRun run(FolderWith({{9, "6"}, {10, "10"}, {2, "2"}, {24, "0"}, {123, "0"}}));
  App& app = *run.app;
  SharedState& s = app.state;
  ASSERT_EQ(s.ModeIndex, StudyMode::SentenceStudy);
  s.GetCurrentPath =
      app.Path(QStringLiteral("Sound\\") + s.CurrentBook + "\\" + QString::number(s.LessonIndex) + ".mp3");
  app.media().VoiceSet();
  app.media().VoiceOpen();
  app.presentation().ShowCurrentSen();
  auto& player = static_cast<FakeMediaPlayer&>(app.media().SentencePlayer());
  const double spoken = app.stats().SpokenNum;
  auto* play = app.Form1->SenPlayCommand->findChild<QAbstractButton*>();
  ASSERT_NE(play, nullptr);
  QTest::mouseClick(play, Qt::LeftButton);
  for (int t = 0; t < 60000; t += 10) {
    run.platform.manualClock.advance(10);
    player.update();
  }
  EXPECT_EQ(app.stats().SpokenNum - spoken, 6);
  EXPECT_EQ(s.f, 1) << "manual advance: the sentence stays";
}

}  // namespace
}  // namespace sundrel
