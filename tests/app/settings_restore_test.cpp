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
#include "authoring/form6.h"
#include "media/caption_bar.h"
#include "recorder/audio_recorder.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/media/media_player.h"
#include "presentation/current_sentence.h"
#include "stats/statistics.h"
#include "support/program_folder.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// FolderWith writes the record here before a run and SavedValues reads it back afterwards, so the
// tests see the same file that the program loads and saves.
const QString kSetFile = QStringLiteral("SETTING\\SetFile.dat");
using Values = std::array<QString, SettingsRecord::kFieldCount>;

// Starts from the built-in record and replaces just the given fields, so a case depends on nothing
// but the fields it names. Build writes a "/" inside a value as "-", so a text with "/" would not
// reach the program as it was given.
ProgramFolder FolderWith(const std::map<int, QString>& fields) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  Values values = DefaultSettingsValues();
  for (const auto& [k, text] : fields) values[k] = text;
  folder.WriteRtf(kSetFile, SettingsRecord::Build(values));
  return folder;
}

// A field the saved record does not close becomes "<missing>". A record that is cut short
// therefore differs from one that holds empty fields.
Values SavedValues(const ProgramFolder& folder) {
  const SettingsRecord record(folder.ReadText(kSetFile));
  Values values;
  for (int k = 0; k < SettingsRecord::kFieldCount; ++k) values[k] = record.Field(k).value_or("<missing>");
  return values;
}

// One run of the program on a folder: the constructor goes through the whole start-up, so the
// saved choices are already restored when a test first looks. The settings reach the file through
// Exit, so a test that reads the file back has to call it first.
struct ProgramRun {
  explicit ProgramRun(const ProgramFolder& folder) {
    app = std::make_unique<App>(folder.Path(), platform);
    app->Start();
  }
  void Exit() {
    // Leaves through the window's own exit button, so the save runs as it does for a user.
    app->Form1->ExitCommand->Click(0);
    // No event loop runs here, so objects given to deleteLater would stay alive. Sending the
    // deferred deletions by hand lets them go before the next run starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  SharedState& state() { return app->state; }
  Form2& menus() { return *app->Form2; }

  // Declared before app because members are destroyed in reverse order: the App is built with this
  // platform and must be gone before it.
  FakePlatform platform;
  std::unique_ptr<App> app;
};

// The indexes of the marked items of a menu array, in order.
QList<int> Marked(ControlArray<MenuItem>& items) {
  QList<int> marked;
  for (MenuItem* item : items.Elements()) {
    // The item's own index is recorded, not its position in the list, so a menu that lacks an item
    // still reports the right numbers.
    if (item->Checked()) marked.append(item->Index());
  }
  return marked;
}

// The order matters to the clearing test, which turns on the marks of the first two menus and
// leaves the others unmarked.
std::vector<ControlArray<MenuItem>*> SpeedMenus(Form2& m) {
  return {&m.AllSpeedSet,   &m.PlaySpeedSet,  &m.RecordSpeedSet, &m.BackSpeedSet,        &m.OrderSpeedSet,
          &m.MiniSpeedSet,  &m.ClickSpeedSet, &m.PenSpeedSet,    &m.WriteSpeedSet,       &m.CurrentWordSpeedSet,
          &m.YlSpeedSet,    &m.SenSpeedSet,   &m.VideoSpeedSet};
}

// Holds menus of read counts together with menus of pauses. The clearing test tells them apart by
// size, as a pause menu has 14 items.
std::vector<ControlArray<MenuItem>*> ClearedArrays(Form2& m) {
  return {&m.SenReadSet,       &m.SenModeReadSet,   &m.SenReadTimeSet,   &m.WriteModeReadSet, &m.WriteReadTimeSet,
          &m.AllModeReadSet,   &m.AllReadTimeSet,   &m.ClickModeReadSet, &m.ClickReadTimeSet, &m.PenModeReadSet,
          &m.PenReadTimeSet,   &m.OrderModeReadSet, &m.OrderReadTimeSet, &m.BackModeReadSet,  &m.BackReadTimeSet,
          &m.MiniModeReadSet,  &m.MiniReadTimeSet};
}

// Single items that the clearing must unmark as well; they belong to no array and so need a list
// of their own.
std::vector<MenuItem*> ClearedItems(Form2& m) {
  return {m.WordMode1,          m.WordMode2,       m.CurrentWordChinese, m.CurrentWordFrist,
          m.CurrentWordEnglish, m.CurrentWordRead, m.CurrentWordPron};
}

// Turns on far more marks than a start would meet, then runs the clearing step alone and looks at
// what is left. A mark that survives was either spared on purpose, as the pauses 9 to 13 are, or
// forgotten by the clearing.
TEST(SettingsRestoreTest, ClearingTheMarksLeavesOnlyNormalSpeedAndTheLengthPauses) {
  ProgramRun run(ProgramFolder::CopyOfSample());
  Form2& m = run.menus();
  // Every mark on, as a design or a previous choice could leave them.
  for (ControlArray<MenuItem>* items : ClearedArrays(m))
    for (MenuItem* item : items->Elements()) item->SetChecked(true);
  for (MenuItem* item : ClearedItems(m)) item->SetChecked(true);
  // The speed menus as designed: both items of the first two marked, none of the others.
  const auto speedMenus = SpeedMenus(m);
  // Menus 0 and 1 start with 常速 and 慢速 both marked, so the clearing has to take a mark away. The
  // other eleven start with none, so there it has to set one.
  for (size_t i = 0; i < speedMenus.size(); ++i)
    for (MenuItem* item : speedMenus[i]->Elements()) item->SetChecked(i < 2);
  // A menu short of an item: its row and every later row are still applied.
  delete m.SenModeReadSet[3];

  // ProgramRun has already restored the saved choices. Running this step again by itself shows the
  // state before any restore step puts marks back.
  run.app->startUp().mlt();
  for (ControlArray<MenuItem>* items : ClearedArrays(m)) {
    SCOPED_TRACE(items->Name().toStdString());
    // A pause menu has the indexes 0 to 13. The marks this test put on 9 to 13 must still be
    // there, while 0 to 8 must be off.
    const bool pauses = items->Elements().size() == 14;
    // The length-based pauses (9 to 13) carry no mark in the design and are left alone.
    EXPECT_EQ(Marked(*items), pauses ? QList<int>({9, 10, 11, 12, 13}) : QList<int>());
  }
  for (MenuItem* item : ClearedItems(m)) EXPECT_FALSE(item->Checked()) << item->objectName().toStdString();
  for (ControlArray<MenuItem>* speeds : SpeedMenus(m)) {
    SCOPED_TRACE(speeds->Name().toStdString());
    // Index 0 is 常速. The result is the same for menus that began with two marks and for those that
    // began with none.
    EXPECT_EQ(Marked(*speeds), QList<int>({0})) << "常速 marked, 慢速 not";
  }
}

// What each saved text of the read counts, the notebook, the mini-mode end and the automatic
// hints gives at the next start.
TEST(SettingsRestoreTest, ReadCountsNotebookAndHintsComeBackAsMarks) {
  // Each case gives the fields that differ from the built-in record and a check that runs once the
  // start-up is over.
  struct Case {
    const char* name;
    std::map<int, QString> fields;
    std::function<void(ProgramRun&)> check;
  };
  // A read count is not the index of its item. The menus offer 3 at index 3, 5 at 4, 8 at 5, 10 at
  // 6 and 20 at 7, so the restore has to look up the item by its count.
  const Case cases[] = {
      {"count 5: only 5次", {{9, "5"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().SenReadCount, 5);
         EXPECT_EQ(Marked(r.menus().SenModeReadSet), QList<int>({4}));
       }},
      {"count 6: no item stands for it", {{9, "6"}},
       [](ProgramRun& r) {
         // 6 lies between the offered counts 5 and 8. The variable keeps the saved number and no
         // neighbouring item is marked in its place.
         EXPECT_EQ(r.state().SenReadCount, 6);
         EXPECT_EQ(Marked(r.menus().SenModeReadSet), QList<int>());
       }},
      {"count 3.0 reads 3", {{17, "3.0"}},
       [](ProgramRun& r) {
         // The text is read as a number, so "3.0" finds the same item as "3".
         EXPECT_EQ(r.state().PenReadCount, 3);
         EXPECT_EQ(Marked(r.menus().PenModeReadSet), QList<int>({3}));
       }},
      {"empty count: 不朗读", {{11, ""}},
       [](ProgramRun& r) {
         // An empty field counts as 0, and 0 has an item of its own, 不朗读, so here a mark does
         // appear.
         EXPECT_EQ(r.state().WriteReadCount, 0);
         EXPECT_EQ(Marked(r.menus().WriteModeReadSet), QList<int>({0}));
       }},
      {"word-browse sentences and mini mode", {{69, "20"}, {42, "8"}, {70, "110000"}},
       [](ProgramRun& r) {
         EXPECT_EQ(Marked(r.menus().RecordModeReadSet), QList<int>({7}));
         EXPECT_EQ(Marked(r.menus().MiniModeReadSet), QList<int>({5}));
         // 110000 is the value that item 13 of a pause menu, "3.0句长", saves. It stands for a
         // length-based pause and must come back unchanged.
         EXPECT_EQ(r.state().RecordInterval, 110000);
       }},
      {"notebook 3", {{57, "3"}},
       [](ProgramRun& r) {
         // Notebooks count from 1 and their menu items from 0, so notebook 3 is the item with
         // index 2.
         EXPECT_EQ(r.state().NoteBookIndex, 3);
         EXPECT_EQ(Marked(r.menus().CurrentNoteIndex), QList<int>({2}));
       }},
      {"notebook 0", {{57, "0"}}, [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().CurrentNoteIndex), QList<int>()); }},
      {"notebook 11 is kept but marks none", {{57, "11"}},
       [](ProgramRun& r) {
         // The notebooks end at 10. The number is still kept in the variable, so an unmarked menu
         // does not mean that the value was dropped.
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
         // Fields 50 to 54 in order. "True" and "1" both set a mark, "False" and "0" both leave it
         // off.
         EXPECT_EQ(QList<bool>({m.CueChinese->Checked(), m.CueFrist->Checked(), m.CueRead->Checked(),
                                m.CuePron->Checked(), m.CueWord->Checked()}),
                   QList<bool>({true, false, true, false, false}));
         // The caption names what a click would do next, not the present state: with hints on, the
         // item offers to turn them off.
         EXPECT_EQ(m.OpenAutoCue->Caption(), QString::fromUtf8("关闭自动提示"));
         EXPECT_TRUE(m.CueOption->Visible());
       }},
      {"hints off", {{55, "0"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.menus().OpenAutoCue->Caption(), QString::fromUtf8("开启自动提示"));
         EXPECT_FALSE(r.menus().CueOption->Visible());
       }},
  };
  // Each case starts a program on a folder of its own, so no mark or variable carries over from
  // the case before.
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
  // A record whose later block was never filled in: fields 110 to 151 all hold "0". Where a field
  // has a built-in default the "0" is replaced by it; elsewhere, as in field 119, it is an
  // ordinary zero.
  std::map<int, QString> neverSaved;
  for (int k = 110; k <= 151; ++k) neverSaved[k] = "0";
  // The slots do not share one way of reading. TM10 goes by its exact text, so "02" matches no
  // item, while TM26 is taken as a number, so "90.0" marks the item of 90. An empty TM14 turns the
  // reading on although "0" turns it off.
  const Case cases[] = {
      {"a never-saved block", neverSaved,
       [](ProgramRun& r) {
         SharedState& s = r.state();
         Form2& m = r.menus();
         // Field 110 holds "0" here, which its default turns into 1.
         EXPECT_EQ(s.PickIndex, 1);
         EXPECT_EQ(s.PickBook, QString::fromUtf8("[自建]课本1"));
         EXPECT_EQ(QStringList({s.NewBook1, s.NewBook2, s.NewBook3}),
                   QStringList({QString::fromUtf8("[自建]课本1"), QString::fromUtf8("[自建]课本2"),
                                QString::fromUtf8("[自建]课本3")}));
         EXPECT_EQ(Marked(m.ReadEnd), QList<int>({0}));
         EXPECT_EQ(s.TM13.text(), "1");
         // TM14 is 0, so reading aloud is off and the caption offers to turn it on.
         EXPECT_EQ(m.bjk(2).Caption(), QString::fromUtf8("开启中文朗读"));
         EXPECT_FALSE(m.bjk(5).Checked());
         EXPECT_FALSE(m.hwt(0).Enabled());
         EXPECT_FALSE(m.ShowKeySen->Checked());
         // The "0" of field 135 becomes its default of 90, and 90 is the item with index 1. Taken
         // literally it would have been a pass mark of zero.
         EXPECT_EQ(s.OrderRightRes, 90);
         EXPECT_EQ(Marked(m.RightNum), QList<int>({1}));
         EXPECT_EQ(Marked(m.ClickModeNum), QList<int>({0}));
         EXPECT_TRUE(m.CueWordPlay->Visible());
         EXPECT_FALSE(m.CueWordPlay->Checked());
         // Field 137 defaults to "True", so a never-saved slot is ticked; a saved "False" in a
         // later case is not.
         EXPECT_TRUE(m.nlf(2).Checked());
       }},
      {"TM10 2: 跳转下一课", {{119, "2"}}, [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().ReadEnd), QList<int>({2})); }},
      {"TM10 02: no mark", {{119, "02"}}, [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().ReadEnd), QList<int>()); }},
      {"TM14 empty: read-aloud on", {{123, ""}},
       [](ProgramRun& r) { EXPECT_EQ(r.menus().bjk(2).Caption(), QString::fromUtf8("关闭中文朗读")); }},
      {"TM24 2: marked and enabled", {{133, "2"}},
       [](ProgramRun& r) {
         // One slot drives two controls: bjk(5) takes the mark and hwt(0) can be used only while
         // it is on. The never-saved case shows both off.
         EXPECT_TRUE(r.menus().bjk(5).Checked());
         EXPECT_TRUE(r.menus().hwt(0).Enabled());
       }},
      {"TM26 95: no pass mark", {{135, "95"}},
       [](ProgramRun& r) {
         // 95 is kept as the pass mark although the menu offers no such item.
         EXPECT_EQ(r.state().OrderRightRes, 95);
         EXPECT_EQ(Marked(r.menus().RightNum), QList<int>());
       }},
      {"TM26 90.0", {{135, "90.0"}}, [](ProgramRun& r) { EXPECT_EQ(Marked(r.menus().RightNum), QList<int>({1})); }},
      {"TM27 1: the second click style, no word loop offered", {{136, "1"}, {140, "1"}},
       [](ProgramRun& r) {
         // The click style decides whether CueWordPlay is shown, while its tick comes from field
         // 140. The tick is restored even when the item is hidden, so it is not lost at the next
         // save.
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
  // The check runs on the state right after the start, before any click could change it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRun run(FolderWith(c.fields));
    c.check(run);
  }
}

// Finds a menu item by its object name. A misspelled name gives a null pointer, which the callers
// use without a test, so the names must match the menu window exactly.
MenuItem* Named(Form2& m, const char* name) { return m.findChild<MenuItem*>(QLatin1String(name)); }

// What each saved text of the fonts, display switches, page colour, dictation and word-browse
// options gives at the next start.
TEST(SettingsRestoreTest, FontsSwitchesThemeAndExerciseOptionsComeBack) {
  struct Case {
    const char* name;
    std::map<int, QString> fields;
    std::function<void(ProgramRun&)> check;
  };
  // The names tell the state of the Chinese line, the texts tell the next action. While the
  // Chinese is shown the menu offers 隐藏中文, so the two constants look swapped but are not.
  const QString kShown = QString::fromUtf8("隐藏中文");
  const QString kHidden = QString::fromUtf8("显示中文");
  // Many of these fields feed several controls at once, so the checks look at the copies as well
  // as at the first control. A copy that is left out would show the old value until the next
  // change.
  const Case cases[] = {
      {"English sentence font 18: its copies by their factors, word 1 at the margin",
       {{92, QString::fromUtf8("宋体")}, {93, "18"}},
       [](ProgramRun& r) {
         Form1& f = *r.app->Form1;
         EXPECT_EQ(f.SenWordLabel(0).FontName(), QString::fromUtf8("宋体"));
         // The copies take a share of the sentence size: 18 times 1.458 is 26.244, 18 times 0.55
         // is 9.9 and 18 times 0.79 is 14.22.
         EXPECT_NEAR(f.Label1(142).FontSize(), 26.244, 0.001);
         EXPECT_NEAR(f.Label1(143).FontSize(), 9.9, 0.001);
         EXPECT_NEAR(f.RecordWordLabel(0).FontSize(), 14.22, 0.001);
         // Word 0 ends at 390, which is where word 1 begins. Its left edge depends on the measured
         // width in the new font, so it must be placed after the font is set.
         EXPECT_FLOAT_EQ(f.SenWordLabel(0).Left(), 390 - f.SenWordLabel(0).Width());
         EXPECT_FLOAT_EQ(f.OrderLabel(0).Left(), f.SenWordLabel(0).Left());
         EXPECT_FLOAT_EQ(f.RecordWordLabel(0).Left(), 390 - f.RecordWordLabel(0).Width());
         EXPECT_FLOAT_EQ(f.WriteText->FontSize(), 18);
         EXPECT_EQ(f.Text1(2).FontName(), QString::fromUtf8("宋体"));
         EXPECT_FLOAT_EQ(f.SenNumLabel(0).FontSize(), 11);
       }},
      {"Chinese sentence font: lines, placeholders, note box; the caption bar stays bold",
       {{94, "12"}, {95, QString::fromUtf8("仿宋")}, {96, "30"}, {97, "Arial"}, {98, "20"}, {99, "Arial"}},
       [](ProgramRun& r) {
         Form1& f = *r.app->Form1;
         // The translation line and its placeholder have to share one font, or the text would
         // change its look when the one replaces the other.
         for (int label : {114, 116, 118, 120, 122, 151, 144}) {
           EXPECT_FLOAT_EQ(f.Label1(label).FontSize(), 12) << label;
           EXPECT_EQ(f.Label1(label).FontName(), QString::fromUtf8("仿宋")) << label;
         }
         EXPECT_FLOAT_EQ(f.SenNoteText->FontSize(), 12);
         EXPECT_FLOAT_EQ(f.CurrentWordTextLabel(1).FontSize(), 12);
         EXPECT_EQ(f.CurrentWordTextLabel(1).FontName(), "Arial");
         Form15& bar = *r.app->Form15;
         EXPECT_FLOAT_EQ(bar.Label1(0).FontSize(), 30);
         // Setting a name and a size must not reset the weight, so the bold is checked after both
         // were applied.
         EXPECT_TRUE(bar.Label1(0).FontBold());
         EXPECT_FLOAT_EQ(bar.Label2->FontSize(), 20);
         EXPECT_TRUE(bar.Label2->FontBold());
         // Restoring the fonts reaches into this window but must not bring it up.
         EXPECT_FALSE(bar.Visible());
       }},
      {"cover colours, web dictionary 2, grammar topic",
       {{106, "0"}, {107, "255"}, {108, "2"}, {109, QString::fromUtf8("时态\\一般现在时")}},
       [](ProgramRun& r) {
         Form1& f = *r.app->Form1;
         // Field 106 has no built-in default, so this "0" is a real colour, black, and not a
         // request for the standard one.
         EXPECT_EQ(f.Label1(220).BackColor(), 0);
         EXPECT_EQ(f.EnglishTextLabel(0).BackColor(), 0);
         EXPECT_EQ(f.ChineseTextLabel(0).BackColor(), 255);
         EXPECT_EQ(f.Label1(119).ForeColor(), 255);
         EXPECT_EQ(Marked(r.menus().WordDic), QList<int>({2}));
         EXPECT_EQ(r.state().GraLesson, QString::fromUtf8("时态\\一般现在时"));
       }},
      {"web dictionary 7 ticks none", {{108, "7"}},
       [](ProgramRun& r) {
         // The number is kept as text even though no item carries it; the menu is simply left
         // without a tick.
         EXPECT_EQ(r.state().DicIndex.text(), "7");
         EXPECT_EQ(Marked(r.menus().WordDic), QList<int>());
       }},
      {"six panels with the Chinese hidden",
       {{19, "0"}, {20, "0"}, {21, "0"}, {58, "0"}, {59, "0"}, {60, "0"}, {44, "0"}},
       [=](ProgramRun& r) {
         Form1& f = *r.app->Form1;
         Form2& m = r.menus();
         for (MenuItem* item : {m.SenModeChinese, m.ClickSetChinese, m.SenSetChinese, m.GetChinese,
                                m.OrderSetChinese, m.BackSetChinese})
           EXPECT_EQ(item->Caption(), kHidden) << item->objectName().toStdString();
         // The list type is spelled out because the lines are of different control types, and a
         // bare braced list would give the compiler no common type to deduce.
         for (ControlProperties* line : std::initializer_list<ControlProperties*>{
                  f.SenChineseLabel, f.ClickWordChineseLabel, f.WriteWordChineseLabel, &f.Label1(118), &f.Label1(120),
                  &f.Label1(116)})
           EXPECT_FALSE(line->Visible()) << line->Name().toStdString() << line->Index();
         // A hidden translation line leaves its placeholder in view, so both sides of the exchange
         // are checked.
         for (int placeholder : {114, 122, 115, 119, 121, 117}) EXPECT_TRUE(f.Label1(placeholder).Visible());
         EXPECT_FALSE(f.SenNoteText->Visible());
         EXPECT_EQ(m.MiniChinese->Caption(), kShown) << "the mini strip's switch reads the other way";
       }},
      {"sentence study shows its Chinese", {{19, "1"}},
       [=](ProgramRun& r) {
         EXPECT_EQ(r.menus().SenModeChinese->Caption(), kShown);
         EXPECT_FALSE(r.app->Form1->Label1(114).Visible());
       }},
      {"subtitles 1 and 0; empty advance is manual", {{25, "1"}, {26, "0"}, {24, ""}},
       [](ProgramRun& r) {
         // "1" turns the English subtitles on, so the caption offers to close them; "0" turns the
         // Chinese ones off, so the caption offers to show them.
         EXPECT_EQ(r.menus().VideoSetEnglish->Caption(), QString::fromUtf8("关闭英文字幕"));
         EXPECT_EQ(r.menus().VideoSetChinese->Caption(), QString::fromUtf8("显示中文字幕"));
         EXPECT_EQ(Marked(r.menus().SenReadSet), QList<int>({0}));
       }},
      {"subtitles 2 and 5; advance 2 is automatic", {{25, "2"}, {26, "5"}, {24, "2"}},
       [](ProgramRun& r) {
         // The two fields treat unusual numbers differently. English with "2" is off, while
         // Chinese with "5" is on, so one shared test for both would change one of them.
         EXPECT_EQ(r.menus().VideoSetEnglish->Caption(), QString::fromUtf8("显示英文字幕"));
         EXPECT_EQ(r.menus().VideoSetChinese->Caption(), QString::fromUtf8("关闭中文字幕"));
         EXPECT_EQ(Marked(r.menus().SenReadSet), QList<int>({1}));
       }},
      {"new-word colour through a never-saved TM30; fill-in hints", {{27, "255"}, {139, "0"}, {28, "True"},
                                                                      {56, "1"}, {29, "False"}, {30, "x"}},
       [](ProgramRun& r) {
         // The "0" of field 139 stands for the current new-word colour. Field 27 therefore has to
         // be read first, or the slot would take the colour from before the restore.
         EXPECT_EQ(r.state().WordColor, 255);
         EXPECT_EQ(r.state().LastWordColor, 255);
         Form2& m = r.menus();
         // Fields 28, 56, 29 and 30 in this order. "x" is no truth value, so the last item stays
         // as the clearing left it, unmarked.
         EXPECT_EQ(QList<bool>({m.CurrentWordChinese->Checked(), m.CurrentWordFrist->Checked(),
                                m.CurrentWordPron->Checked(), m.CurrentWordEnglish->Checked()}),
                   QList<bool>({true, true, false, false}));
       }},
      {"TM30 holds its own colour", {{27, "255"}, {139, "65280"}},
       [](ProgramRun& r) { EXPECT_EQ(r.state().LastWordColor, 65280); }},
      {"engine 1: backup, no speed menu", {{33, "1"}},
       [](ProgramRun& r) {
         EXPECT_TRUE(r.app->Form1->Option3->Value());
         // The speed menu is offered with the default engine only, so the choice of engine must
         // also set its visibility.
         EXPECT_FALSE(r.menus().PlayRate->Visible());
       }},
      {"engine 0: default", {{33, "0"}},
       [](ProgramRun& r) {
         EXPECT_TRUE(r.app->Form1->Option4->Value());
         EXPECT_TRUE(r.menus().PlayRate->Visible());
       }},
      {"engine x: default when the player works", {{33, "x"}},
       [](ProgramRun& r) {
         // An unknown engine text falls back on whether the player works. The text itself stays
         // "x", so the fallback is not recorded as a choice of the user.
         EXPECT_EQ(r.state().WmpEnable, 1);
         EXPECT_TRUE(r.app->Form1->Option4->Value());
         EXPECT_EQ(r.state().PlaybackEngineSetting.text(), "x");
       }},
      {"sentence numbers: empty hides, 1 shows", {{34, ""}},
       [](ProgramRun& r) { EXPECT_EQ(r.menus().ShowIndex->Caption(), QString::fromUtf8("显示句子序号")); }},
      {"sentence numbers 1", {{34, "1"}},
       [](ProgramRun& r) { EXPECT_EQ(r.menus().ShowIndex->Caption(), QString::fromUtf8("隐藏句子序号")); }},
      {"theme 护眼色（标准）", {{87, "13430215"}},
       [](ProgramRun& r) {
         Form1& f = *r.app->Form1;
         // 13430215 is RGB(199, 237, 204) with red in the lowest byte: 199 + 237 * 256 + 204 *
         // 65536. The tick is found by comparing this number with the colours of the themes.
         EXPECT_EQ(Marked(r.menus().BackColorSet), QList<int>({2}));
         EXPECT_EQ(f.AllWordTextPicture->BackColor(), 13430215);
         EXPECT_EQ(f.MainPicture->BackColor(), 13430215);
         EXPECT_EQ(f.WriteWordText->BackColor(), 13430215) << "through dml";
         EXPECT_EQ(f.ModeShape(3).FillColor(), 13430215);
       }},
      {"theme 默认", {{87, "16777215"}},
       [](ProgramRun& r) {
         EXPECT_EQ(Marked(r.menus().BackColorSet), QList<int>({0}));
         EXPECT_EQ(r.app->Form1->TextPicture->BackColor(), 16777215);
       }},
      {"a custom colour ticks no theme", {{87, "123"}},
       [](ProgramRun& r) {
         // A colour that belongs to no theme still paints the page; only the tick is missing.
         EXPECT_EQ(Marked(r.menus().BackColorSet), QList<int>());
         EXPECT_EQ(r.app->Form1->AllWordTextPicture->BackColor(), 123);
       }},
      {"full-text fonts; a Chinese size that is not wholly a number is not taken",
       {{88, "12"}, {89, "Arial"}, {90, "12abc"}, {91, QString::fromUtf8("仿宋")}},
       [](ProgramRun& r) {
         Form1& f = *r.app->Form1;
         EXPECT_FLOAT_EQ(f.EnglishTextLabel(0).FontSize(), 12);
         EXPECT_EQ(f.Text2(0).FontName(), "Arial");
         // Expected from the built-in record instead of a literal, so a new shipped size needs no
         // change here. Field 90 holds "12abc", and taking its leading 12 would fail this line.
         EXPECT_FLOAT_EQ(f.AllChineseLabel(0).FontSize(), DefaultSettingsValues()[90].toFloat());
         EXPECT_EQ(f.ChineseTextLabel(0).FontName(), QString::fromUtf8("仿宋"));
         EXPECT_FLOAT_EQ(r.app->wordCard().Window->WordEnglishTextLabel->FontSize(), 12) << "the card's layout follows";
       }},
      {"pass mark 80 as text; covering style 3; late meaning; no next lesson",
       {{8, "80"}, {7, "3"}, {71, "1"}, {72, "False"}},
       [](ProgramRun& r) {
         Form2& m = r.menus();
         // One pass mark is shown in two menus, and 80 is the item with index 2 in both. They must
         // move together, or one of them would show an old choice.
         EXPECT_EQ(Marked(m.WriteFraSet), QList<int>({2}));
         EXPECT_EQ(Marked(m.SetPass), QList<int>({2}));
         EXPECT_EQ(Marked(m.RSW), QList<int>({2}));
         EXPECT_TRUE(m.WordLate->Checked());
         // Field 72 has two ticks, here and in htm(1); the next case shows both of them staying on
         // for an empty field.
         EXPECT_FALSE(m.AutoNextLesson->Checked());
         EXPECT_FALSE(m.htm(1).Checked());
       }},
      {"pass mark 75 ticks none; empty next lesson stays ticked", {{8, "75"}, {72, ""}},
       [](ProgramRun& r) {
         // 75 has no item in either menu, so neither is marked.
         EXPECT_EQ(Marked(r.menus().WriteFraSet), QList<int>());
         EXPECT_EQ(Marked(r.menus().SetPass), QList<int>());
         EXPECT_TRUE(r.menus().AutoNextLesson->Checked());
         EXPECT_TRUE(r.menus().htm(1).Checked());
       }},
      {"new-word list: mode 2, hidden", {{62, "2"}, {63, "1"}},
       [](ProgramRun& r) {
         Form2& m = r.menus();
         // The list mode also has two menus, and both take the index from field 62 as it stands.
         EXPECT_EQ(Marked(m.WordPoint), QList<int>({2}));
         EXPECT_EQ(Marked(m.ClickListWord), QList<int>({2}));
         // The list is hidden, so the caption offers to show it and the study mode that needs the
         // list cannot be chosen.
         EXPECT_EQ(m.CloseWordList->Caption(), QString::fromUtf8("显示生词列表"));
         EXPECT_FALSE(Named(m, "WordStudyMode")->Enabled());
       }},
      {"test mode: the test-only items show, the practice-only ones hide", {{41, "1"}},
       [](ProgramRun& r) {
         Form2& m = r.menus();
         EXPECT_EQ(r.state().WriteTestMode, 1);
         EXPECT_EQ(Marked(m.PenStudySet), QList<int>({1}));
         EXPECT_EQ(Marked(m.BackTestSet), QList<int>({1}));
         // These items are looked up by name and appear in test mode; the hint items checked next
         // go the other way. A new item for one mode has to be hidden in the other.
         for (const char* item : {"WriteSet0", "WriteSet6", "LookResults", "SetBackPass", "LookTip", "LookBackResults"})
           EXPECT_TRUE(Named(m, item)->Visible()) << item;
         EXPECT_FALSE(m.OpenAutoCue->Visible());
         EXPECT_FALSE(m.CueOption->Visible());
         EXPECT_FALSE(r.app->Form1->Label1(71).Visible());
       }},
      {"practice mode", {{41, ""}},
       [](ProgramRun& r) {
         Form2& m = r.menus();
         // An empty field 41 means practice, the same as 0, and the test-only items are hidden
         // again.
         EXPECT_EQ(Marked(m.PenStudySet), QList<int>({0}));
         EXPECT_FALSE(Named(m, "WriteSet0")->Visible());
         EXPECT_TRUE(m.OpenAutoCue->Visible());
         EXPECT_FALSE(r.app->Form1->Picture7(27).Visible());
       }},
      {"study totals", {{73, "3600"}, {74, "120.5"}, {75, "42"}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().StudyTime, 3600);
         // 120.5 has an exact binary form, so the plain comparison of doubles holds.
         EXPECT_EQ(r.state().SpokenTime, 120.5);
         EXPECT_EQ(r.app->Form1->Label1(164).Caption(), "42");
       }},
      {"hint order 2", {{61, "2"}},
       [](ProgramRun& r) {
         SharedState& s = r.state();
         // Order 2 fills the five variables with a fixed arrangement of the numbers 1 to 5. The
         // order counts from 1 while the menu items count from 0, so it marks index 1 in both
         // menus.
         EXPECT_EQ(QList<double>({s.ah1.number(), s.ah2.number(), s.ah3.number(), s.ah4.number(), s.ah5.number()}),
                   QList<double>({4, 2, 1, 3, 5}));
         EXPECT_EQ(Marked(r.menus().CueOrderNum), QList<int>({1}));
         EXPECT_EQ(Marked(r.menus().BackOrderNum), QList<int>({1}));
       }},
      {"no hint order", {{61, ""}},
       [](ProgramRun& r) {
         EXPECT_EQ(r.state().CueOrderMode, 0);
         // Without an order the variables stay empty, which differs from holding 0.
         EXPECT_TRUE(r.state().ah1.isEmpty());
       }},
      {"word bank by first letter; no sentence after the word", {{76, "True"}, {77, "0"}},
       [](ProgramRun& r) {
         // "True" marks index 0 and an empty field marks index 1, so one of the two orders is
         // marked in either case.
         EXPECT_EQ(Marked(r.menus().WordOrderTab), QList<int>({0}));
         EXPECT_FALSE(r.menus().ReadWordSen->Checked());
       }},
      {"word bank by length; an empty read-sentence stays ticked", {{76, ""}, {77, ""}},
       [](ProgramRun& r) {
         EXPECT_EQ(Marked(r.menus().WordOrderTab), QList<int>({1}));
         // An empty field 77 leaves the tick on, unlike the "0" of the case before. Empty and "0"
         // cannot be treated alike here.
         EXPECT_TRUE(r.menus().ReadWordSen->Checked());
       }},
      {"read-word notices; manual browsing loads the recorder; 5 readings, no pause",
       {{64, "True"}, {65, "False"}, {66, "False"}, {67, "5"}, {68, "10"}, {49, "2"}},
       [](ProgramRun& r) {
         Form1& f = *r.app->Form1;
         Form2& m = r.menus();
         EXPECT_FLOAT_EQ(f.Picture7(38).Top(), -380);
         EXPECT_FLOAT_EQ(f.Picture7(6).Top(), 505);
         EXPECT_EQ(Marked(m.RecordModeSet), QList<int>({0}));
         // The caption depends on the browsing mode: by hand the meaning is clicked out,
         // automatically it comes out late. The restore must therefore know field 66 before it
         // writes the caption.
         EXPECT_EQ(m.WordLate->Caption(), QString::fromUtf8("点出词义"));
         EXPECT_TRUE(r.app->AudioRecorder.IsLoaded());
         EXPECT_EQ(Marked(m.SenRecSet), QList<int>({1}));
         EXPECT_EQ(r.state().WordReadCount, 5);
         // 5 readings are index 3 in this menu but index 4 in the menus of the read counts, so the
         // two cannot share one table.
         EXPECT_EQ(Marked(m.WordReadNumSet), QList<int>({3}));
         EXPECT_EQ(f.Timer25[Form1::kNextWordReading]->interval(), 10);
         // An interval of 10 ms is what the item for no pause stands for.
         EXPECT_EQ(Marked(m.WordIntTimeSet), QList<int>({0}));
         EXPECT_TRUE(r.app->Form6.IsLoaded());
         // The window has been loaded but is kept above the top edge and invisible, so loading it
         // at start-up shows nothing.
         EXPECT_FLOAT_EQ(r.app->Form6->Top(), -8560);
         EXPECT_FALSE(r.app->Form6->Visible());
       }},
      {"automatic browsing; 4 readings and 2500 ms tick nothing", {{66, "True"}, {67, "4"}, {68, "2500"}},
       [](ProgramRun& r) {
         Form2& m = r.menus();
         EXPECT_EQ(Marked(m.RecordModeSet), QList<int>({1}));
         EXPECT_EQ(m.WordLate->Caption(), QString::fromUtf8("词义缓出"));
         EXPECT_EQ(r.state().WordReadCount, 4);
         EXPECT_EQ(Marked(m.WordReadNumSet), QList<int>());
         // The timer takes any saved interval, also one like 2500 that has no item.
         EXPECT_EQ(r.app->Form1->Timer25[Form1::kNextWordReading]->interval(), 2500);
         EXPECT_EQ(Marked(m.WordIntTimeSet), QList<int>());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole start-up is run for each row instead of a single restore step, so the order in
    // which the steps follow one another is tested too.
    ProgramRun run(FolderWith(c.fields));
    c.check(run);
  }
}

// A control a restore step copies from that is missing ends only that copy: the steps after it
// still run.
TEST(SettingsRestoreTest, AMissingMasterEndsOnlyItsCopy) {
  ProgramRun run(FolderWith({{108, "1"}, {109, "T"}, {106, "0"}}));
  StartUp& startUp = run.app->startUp();
  Form1& f = *run.app->Form1;
  delete f.SenChineseLabel;
  // Deleting the label leaves a dangling pointer in the window; set to null, it can be recognised
  // as missing.
  f.SenChineseLabel = nullptr;
  // The start has already applied the saved colour and topic. Both are changed here so that the
  // checks below can pass only if the later steps really run again.
  f.Label1(220).SetBackColor(RGB(1, 2, 3));
  run.state().GraLesson.clear();
  startUp.RestoreSentencePanelFonts();
  EXPECT_EQ(f.Label1(220).BackColor(), 0) << "the steps after setfonts ran";
  EXPECT_EQ(run.state().GraLesson, "T");
  EXPECT_EQ(Marked(run.menus().WordDic), QList<int>({1}));
}

// The recorder is loaded once for the run, whichever steps ask for it.
TEST(SettingsRestoreTest, TheNewWordListTakesThePagesFontsWithItsFactors) {
  struct Case {
    const char* englishSize;
    const char* englishName;
    const char* chineseName;
    float size;
  };
  // Two sizes tell a factor from a fixed size: 12 gives 8.208 and 8.88, while 20 gives 13.68 and
  // 14.8.
  const Case cases[] = {{"12", "Arial", "仿宋", 12}, {"20", "Times New Roman", "新宋体", 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.englishSize);
    ProgramRun run(FolderWith({{88, c.englishSize}, {89, c.englishName}, {91, QString::fromUtf8(c.chineseName)}}));
    Form1& f = *run.app->Form1;
    EXPECT_EQ(f.WordEnglishLabel(0).FontName(), QString::fromLatin1(c.englishName));
    EXPECT_FLOAT_EQ(f.WordEnglishLabel(0).FontSize(), c.size);
    // The phonetic line takes its size from the page but not its font name, since the name set for
    // the English text applies to the words alone.
    EXPECT_NEAR(f.WordPronLabel(0).FontSize(), c.size * 0.684, 0.01);
    EXPECT_EQ(f.WordPronLabel(0).FontName(), QStringLiteral("pron")) << "the phonetic font stays";
    EXPECT_NEAR(f.WordChineseLabel(0).FontSize(), c.size * 0.74, 0.01);
    EXPECT_EQ(f.WordChineseLabel(0).FontName(), QString::fromUtf8(c.chineseName));
  }
}

TEST(SettingsRestoreTest, ManualBrowsingLoadsTheRecorderOnce) {
  ProgramRun run(FolderWith({{66, "False"}}));
  // Field 66 is "False", so the start-up has loaded the recorder already; the pointer is kept to
  // recognise the same object later.
  AudioRecorder* recorder = run.app->AudioRecorder.IfLoaded();
  ASSERT_NE(recorder, nullptr);
  run.app->startUp().RestoreWordBrowseOptions();
  // Restoring the options a second time must find the loaded recorder again. A second one would
  // show here as another address.
  EXPECT_EQ(run.app->AudioRecorder.IfLoaded(), recorder);
}

// A font that is not installed: Qt shows a substitute, and the saved name goes back unchanged.
TEST(SettingsRestoreTest, AFontThatIsNotInstalledIsSavedByItsName) {
  // The name has to be one that no machine has installed, otherwise no substitute would be
  // involved.
  const QString missing = QStringLiteral("No Such Font Sundrel");
  ProgramFolder folder = FolderWith({{92, missing}, {89, missing}});
  {
    // The inner block ends the run before the file is read.
    ProgramRun run(folder);
    // The control answers with the name it was given, not with the substitute. The save relies on
    // this, as it takes the name from the control.
    EXPECT_EQ(run.app->Form1->SenWordLabel(0).FontName(), missing);
    run.Exit();
  }
  const Values saved = SavedValues(folder);
  EXPECT_EQ(saved[92], missing);
  EXPECT_EQ(saved[89], missing);
}

// Every restored option away from the sample's values: two start-and-exit runs write the same
// record but for the start count.
TEST(SettingsRestoreTest, EveryRestoredChoiceSurvivesTwoRestarts) {
  // The texts are written in the very form the save uses, such as "True" for ticks and "1" for
  // switches, because the first saved record is compared with them literally. A "1" in a field
  // that is saved as "True" would fail although nothing was lost.
  std::map<int, QString> changed = {
      {9, "5"},       {10, "100000"}, {11, "8"},      {12, "60000"}, {13, "10"},    {14, "70000"},
      {15, "20"},     {16, "30000"},  {17, "0"},      {18, "10"},    {35, "1"},     {36, "80000"},
      {37, "3"},      {38, "90000"},  {42, "6"},      {43, "5000"},  {48, "0"},     {50, "False"},
      {51, "False"},  {52, "False"},  {53, "True"},   {54, "True"},  {55, "1"},     {57, "3"},
      {69, "2"},      {70, "110000"}, {110, "4"},     {113, QString::fromUtf8("[自建]课本2")},
      {115, QString::fromUtf8("我的书")}, {116, "B2"}, {117, "B3"},  {119, "2"},    {123, "1"},
      {133, "1"},     {134, "1"},     {135, "70"},    {136, "1"},    {137, "False"}, {140, "1"},
      // The fonts, switches, theme and exercise options.
      {19, "0"},      {20, "0"},      {21, "0"},      {22, "1"},     {23, "0"},     {24, "1"},
      {25, "1"},      {26, "0"},      {27, "255"},    {28, "True"},  {29, "True"},  {30, "True"},
      {31, "True"},   {33, "1"},      {34, "0"},      {39, "65535"}, {41, "1"},     {44, "1"},
      {56, "True"},   {58, "0"},      {59, "0"},      {60, "0"},     {61, "2"},     {62, "3"},
      {63, "1"},      {64, "False"},  {65, "True"},   {66, "False"}, {67, "8"},     {68, "5000"},
      {71, "True"},   {72, "False"},  {73, "7200"},   {74, "300"},   {75, "99"},    {76, "True"},
      {77, "False"},  {87, "13430215"}, {88, "12"},   {89, "Arial"}, {90, "11"},
      {91, QString::fromUtf8("仿宋")}, {92, "Arial"}, {93, "16"},    {94, "12"},
      {95, QString::fromUtf8("宋体")}, {96, "30"},    {97, QString::fromUtf8("宋体")}, {98, "20"},
      {99, "Arial"},  {102, "9"},     {103, "Arial"}, {104, "255"},  {106, "0"},    {107, "65280"},
      {108, "3"},     {109, QString::fromUtf8("时态")}, {139, "255"},
  };
  // The sample's record shows that an untouched program is stable. The changed one shows that
  // choices away from the defaults are not pulled back to them.
  for (const bool sample : {true, false}) {
    SCOPED_TRACE(sample ? "the sample's record" : "every option changed");
    ProgramFolder folder = sample ? ProgramFolder::CopyOfSample() : FolderWith(changed);
    { ProgramRun(folder).Exit(); }
    const Values first = SavedValues(folder);
    { ProgramRun(folder).Exit(); }
    Values second = SavedValues(folder);
    // Field 46 counts the starts, so it must differ by exactly one. It is then made equal so that
    // the loop can compare the whole record without an exception.
    EXPECT_EQ(second[46].toInt(), first[46].toInt() + 1);
    second[46] = first[46];
    for (int k = 0; k < SettingsRecord::kFieldCount; ++k) EXPECT_EQ(second[k], first[k]) << "field " << k;
    // Comparing the two runs alone would miss a choice that the first start already dropped, since
    // both records would then agree on the wrong value.
    if (!sample) {
      for (const auto& [k, text] : changed) EXPECT_EQ(first[k], text) << "field " << k;
    }
  }
}

// A choice made in the menus during a run is what the save writes.
TEST(SettingsRestoreTest, TheSaveWritesTheChoicesOfTheRun) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  {
    // The choices are made in three ways: through the click handlers, on the controls and in the
    // variables. This follows where each choice lives, and the save must collect it from there.
    ProgramRun run(folder);
    Form2& m = run.menus();
    // Index 6 is the item for 10 readings, so field 15 is expected as "10" and not as "6".
    m.ReadCountClick(m.ClickModeReadSet, 6);  // "10次"
    // Index 13 is saved as the code 110000 in field 38, not as a time worked out from a sentence.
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
    Form1& f = *run.app->Form1;
    // The sentence font has no variable of its own; label 0 holds it, and fields 92 and 93 are
    // read from there.
    f.SenWordLabel(0).SetFontName("Arial");
    f.SenWordLabel(0).SetFontSize(20);
    f.AllChineseLabel(0).SetFontSize(13.5f);
    f.AllWordTextPicture->SetBackColor(RGB(199, 237, 204));
    // RGB(215, 215, 215) is saved as 215 + 215 * 256 + 215 * 65536 = 14145495 in field 107.
    f.Label1(221).SetBackColor(RGB(215, 215, 215));
    // The pause between word readings lives in the timer's interval, which is what field 68 is
    // written from.
    f.Timer25[Form1::kNextWordReading]->setInterval(3000);
    m.WordOrderTab(0).SetChecked(true);
    m.CurrentWordPron->SetChecked(true);
    s.WordAutoMode = true;
    s.WriteTestMode = 1;
    s.CueOrderMode = 2;
    s.SenChineseCheck = 0;
    s.DicIndex = 1;
    run.Exit();
  }
  const Values saved = SavedValues(folder);
  // Maps each field to the text expected for the change above. The fields that were not touched
  // are left to the test of the two restarts.
  const std::map<int, QString> expected = {{15, "10"}, {38, "110000"}, {54, "True"}, {137, "False"},
                                           {110, "7"}, {116, QString::fromUtf8("新名字")}, {135, "60"},
                                           {57, "9"},  {48, "0"},  {55, "1"},  {92, "Arial"}, {93, "20"},
                                           {90, "13.5"}, {87, "13430215"}, {107, "14145495"}, {68, "3000"},
                                           {76, "True"}, {29, "True"}, {66, "True"}, {41, "1"}, {61, "2"},
                                           {19, "0"},  {108, "1"}};
  for (const auto& [k, text] : expected) EXPECT_EQ(saved[k], text) << "field " << k;
}

// A field whose text cannot be applied keeps its target and is written back as it was read,
// until the option is changed; no restored field is written empty.
TEST(SettingsRestoreTest, AFieldThatCannotBeReadKeepsItsTextUntilItsOptionChanges) {
  // Unreadable in different ways: no truth value, no number, and 99999999999, which exceeds the
  // 2147483647 of a 32-bit integer. The empty field 55 is the contrast, as empty is a readable
  // value there.
  ProgramFolder folder = FolderWith({{50, "maybe"}, {137, "sometimes"}, {110, "x"}, {9, "99999999999"}, {55, ""}});
  {
    ProgramRun run(folder);
    EXPECT_FALSE(run.menus().CueChinese->Checked()) << "the mark stays as it was";
    EXPECT_TRUE(run.menus().nlf(2).Checked());
    // The variables keep what they held before the restore and do not take part of a text.
    EXPECT_EQ(run.state().PickIndex, 1);
    EXPECT_EQ(run.state().SenReadCount, 0);
    run.Exit();
  }
  Values saved = SavedValues(folder);
  EXPECT_EQ(saved[50], "maybe");
  EXPECT_EQ(saved[137], "sometimes");
  EXPECT_EQ(saved[110], "x");
  EXPECT_EQ(saved[9], "99999999999");
  // Field 55 could be read, so it is written in its normal form and the empty text does not come
  // back.
  EXPECT_EQ(saved[55], "0") << "hints off";
  {
    ProgramRun run(folder);
    // Starts again from the file the first run saved, so the kept texts are met a second time. Two
    // of the options are now changed and field 137 is left alone.
    run.menus().CueChinese->SetChecked(true);
    // Differs from the 1 that the run starts with, so the variable really changes.
    run.state().PickIndex = 2;
    run.Exit();
  }
  saved = SavedValues(folder);
  EXPECT_EQ(saved[50], "True");
  EXPECT_EQ(saved[110], "2");
  // A change to other options must not wipe the kept text of this one.
  EXPECT_EQ(saved[137], "sometimes");
}

// The restored mark must be one that a later click can take off. If the restore set it in some
// other way than the click does, items 3 and 1 would both be marked.
TEST(SettingsRestoreTest, AClickAfterTheRestoreMovesTheMark) {
  ProgramRun run(FolderWith({{9, "3"}}));
  Form2& m = run.menus();
  ASSERT_EQ(Marked(m.SenModeReadSet), QList<int>({3}));
  // Triggering the item's action runs the handler connected to the menu, which calling a function
  // directly would pass by.
  m.SenModeReadSet(1).Action()->trigger();
  EXPECT_EQ(Marked(m.SenModeReadSet), QList<int>({1}));
  EXPECT_EQ(run.state().SenReadCount, 1);
}

// Sentence study reads as often as the restored count says, also a count no item stands for, and
// then waits or goes on to the next sentence as the restored advance says.
TEST(SettingsRestoreTest, ARestoredCountNoItemStandsForIsStillTheNumberOfReadings) {
  for (const char* advance : {"0", "1"}) {
    SCOPED_TRACE(advance);
    // Six readings with a pause of 10 keep the run short, field 24 chooses the advance, and "0" in
    // field 123 turns the Chinese reading off.
    ProgramRun run(FolderWith({{9, "6"}, {10, "10"}, {2, "2"}, {24, advance}, {123, "0"}}));
    App& app = *run.app;
    SharedState& s = app.state;
    // The other study modes have read counts of their own, so the test means something only in
    // this one.
    ASSERT_EQ(s.ModeIndex, StudyMode::SentenceStudy);
    s.GetCurrentPath =
        app.Path(QStringLiteral("Sound\\") + s.CurrentBook + "\\" + QString::number(s.LessonIndex) + ".mp3");
    // The path is set first, then the sound is opened, and the sentence is shown last, so that the
    // click below finds both ready.
    app.media().VoiceSet();
    app.media().VoiceOpen();
    app.presentation().ShowCurrentSen();
    // The cast holds because FakePlatform supplies the players of this run.
    auto& player = static_cast<FakeMediaPlayer&>(app.media().SentencePlayer());
    // Readings are counted as a difference from here, so whatever the start-up has already counted
    // does not matter.
    const double spoken = app.stats().SpokenNum;
    auto* play = app.Form1->SenPlayCommand->findChild<QAbstractButton*>();
    ASSERT_NE(play, nullptr);
    QTest::mouseClick(play, Qt::LeftButton);
    const bool automatic = QLatin1String(advance) == QLatin1String("1");
    // Time is moved by hand in steps of 10 ms, up to 60 seconds, without real waiting. With manual
    // advance s.f stays 1 and the loop runs to its end, which leaves room for a seventh reading to
    // show itself.
    for (int t = 0; t < 60000 && s.f == 1; t += 10) {
      run.platform.manualClock.advance(10);
      player.update();
    }
    if (automatic) {
      EXPECT_EQ(s.f, 2) << "自动进入下一句: the next sentence after the sixth reading";
      // At least six, because the next sentence may already have been counted when the loop
      // notices the change.
      EXPECT_GE(app.stats().SpokenNum - spoken, 6);
    } else {
      // Exactly six here: the sentence stays, so a count that fell back to an offered 5 or 8 would
      // be seen.
      EXPECT_EQ(app.stats().SpokenNum - spoken, 6);
      EXPECT_EQ(s.f, 1) << "manual advance: the sentence stays";
    }
  }
}

}  // namespace
}  // namespace sundrel
