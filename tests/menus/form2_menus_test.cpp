// The menu window's menus: their places in the menu bar and their entries, the round bullets of
// the single-choice groups, and the notebook names it reads when it loads.
#include <gtest/gtest.h>

#include <QAction>
#include <QStyleOptionMenuItem>

#include "app/app.h"
#include "app/fake_platform.h"
#include "menus/form2.h"
#include "support/program_folder.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// The visible entries of a menu, as the popup shows them.
std::vector<MenuItem*> Entries(MenuItem& menu) {
  std::vector<MenuItem*> entries;
  for (MenuItem* item : menu.Items()) {
    // A separator that is visible counts as an entry, so an index into this list is the position
    // in the popup. Hiding an item moves everything below it up by one.
    if (item->Visible()) entries.push_back(item);
  }
  return entries;
}

// Walks from the menu bar downwards: the first number picks a top menu, and each later number
// picks among the visible entries of the menu reached so far. {10, 4, 5} is AllModeSet, then its
// fifth visible entry, then the sixth entry of that submenu. An empty path gives null.
MenuItem* At(Form2& menus, std::initializer_list<int> path) {
  MenuItem* menu = nullptr;
  bool top = true;
  for (int position : path) {
    if (top) {
      menu = menus.MenuBar().at(position);
      top = false;
    } else {
      const auto entries = Entries(*menu);
      // A position past the last visible entry gives null instead of reading outside the vector,
      // so the caller can report the missing entry by name.
      if (position >= static_cast<int>(entries.size())) return nullptr;
      menu = entries[position];
    }
  }
  return menu;
}

// Reads the text of the Qt action, which is what the popup draws, rather than the item's
// Caption(). There is one text per visible entry, so list positions match those of Entries().
QStringList Texts(MenuItem& menu) {
  QStringList texts;
  for (MenuItem* entry : Entries(menu)) texts << entry->Action()->text();
  return texts;
}

// A menu window made afresh once the main window has started, so that its menus are as designed
// (the lesson loader of start-up shows and hides some items).
class Form2Test : public ::testing::Test {
 protected:
  // Getting Form1 runs the start-up that changes the menus, so the unload has to come second.
  // Swapped round, the start-up would work on the new menu window and the design state would be
  // lost.
  Form2Test() {
    app.Form1.Get();
    app.Form2.Unload();
  }
  // The first call after the constructor finds the window unloaded and makes the new one. Later
  // calls in the same test return that same window, so marks and captions set on it stay.
  Form2& menus() { return *app.Form2; }

  // App is built from the folder and the platform, so both are declared before it. Members are
  // destroyed in reverse order, which also keeps them alive until App is gone.
  ProgramFolder folder;
  FakePlatform platform;
  App app{folder.Path(), platform};
};

TEST_F(Form2Test, TheMenuBarHoldsTheSixteenMenusInOrder) {
  // The index of a name here is the first number of the paths in the next test: 7 is WriteSet, 10
  // is AllModeSet, 15 is WordListSet. Moving a menu in the bar means changing both tables.
  const char* const names[] = {"RecordSet", "StudyMode",  "MiniSet",    "BackSet",    "OrderSet",           "RightMenu",
                               "Yl",        "WriteSet",   "ClickSet",   "SenModeSet", "AllModeSet",         "PenModeSet",
                               "CurrentWordModeSet",      "WordMenu",   "VideoModeSet", "WordListSet"};
  const auto bar = menus().MenuBar();
  // This has to stop the test when it fails, because the loop below indexes sixteen places.
  ASSERT_EQ(bar.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(bar[i]->objectName(), QString::fromLatin1(names[i])) << i;
  EXPECT_EQ(menus().SenModeSet->Caption(), QStringLiteral("句子浏览设置"));
}

// Paths of entry positions from the menu bar: hidden items take no position, separators do.
TEST_F(Form2Test, PathsCountSeparatorsButNotHiddenItems) {
  // The lists live as long as the cases array, because brace initialisation ties their backing
  // arrays to it. A copy of a Case kept beyond this test would hold a list that points at nothing.
  struct Case {
    std::initializer_list<int> path;
    const char* entry;
  };
  // Hidden items shift what follows them, so a change of visibility in the design changes these
  // numbers. In WordListSet, ClickListWord(0) is at 13 and ClickListWord(3) at 16, three places
  // on. The longest path, {10, 13, 0, 4}, goes through two nested submenus before it reaches
  // BackColorSet(4).
  const Case cases[] = {
      {{7, 4}, "ToTestMode"},           // after the hidden ModeSelect and ms1
      {{7, 6}, "SetCueOrder"},          {{7, 10}, "WriteSet0"},
      {{7, 14}, "WriteModeRead"},       {{7, 15}, "WriteReadTime"},
      {{7, 16}, "WritePlayRate"},       {{11, 4}, "PenModeRead"},  // after the hidden ModeSelect2 and ms8
      {{11, 5}, "PenReadTime"},         {{11, 6}, "PenPlayRate"},
      {{15, 13}, "ClickListWord(0)"},   {{15, 16}, "ClickListWord(3)"},  // the hidden LookThisSen takes none
      {{10, 2}, "TextStyle(3)"},        {{10, 4, 5}, "ShowTextMode(0)"},
      {{10, 13, 0, 4}, "BackColorSet(4)"}, {{10, 24}, "hwt(0)"},
      {{10, 26}, "WordStudyMode"},      {{10, 7}, "SelectNote"},
      {{13, 7, 6}, "WebFindWord(6)"},   {{0, 7}, "RecordReadTime"},
      {{2, 8}, "MiniReadTime"},         {{3, 12}, "BackReadTime"},
      {{4, 7}, "OrderRightSet(1)"},     {{8, 4}, "CurrentClickMode(1)"},
      {{9, 8}, "SenRecordMain"},        {{12, 1}, "CurrentWordPlayRate"},
      {{14, 8}, "VideoPlayRate"},       {{6, 4}, "YlPlayRate"},
      // The separators that practice or test shows, under their own names, and the mini menu's
      // separator between reading and pausing.
      {{7, 3}, "rvt"},                  {{7, 9}, "ms7"},
      {{3, 10}, "ghd"},                 {{2, 3}, "MiniLine1"},
      {{2, 4}, "MiniPause"},            {{2, 5}, "MiniPlayMode"},
  };
  for (const Case& c : cases) {
    MenuItem* entry = At(menus(), c.path);
    ASSERT_NE(entry, nullptr) << c.entry;
    EXPECT_EQ(entry->objectName(), QString::fromLatin1(c.entry));
  }
  // Entries() goes by the item's Visible(), while the popup goes by the action's isVisible(). The
  // two must agree, or the positions counted above would not be the ones on screen.
  for (MenuItem* hidden : {menus().ModeSelect, menus().ModeSelect2, menus().LookThisSen, &menus().EditSet(3)}) {
    EXPECT_FALSE(hidden->Visible()) << hidden->objectName().toStdString();
    EXPECT_FALSE(hidden->Action()->isVisible());
  }
}

TEST_F(Form2Test, SingleChoiceGroupsShowABulletAndTogglesATick) {
  Form2& m = menus();
  ControlArray<MenuItem>* const groups[] = {
      &m.PenModeReadSet, &m.PenReadTimeSet,  &m.MiniModeReadSet,  &m.MiniReadTimeSet,   &m.BackModeReadSet,
      &m.BackReadTimeSet, &m.OrderModeReadSet, &m.OrderReadTimeSet, &m.ClickModeReadSet, &m.ClickReadTimeSet,
      &m.WriteModeReadSet, &m.WriteReadTimeSet, &m.SenModeReadSet, &m.SenReadTimeSet,    &m.AllModeReadSet,
      &m.AllReadTimeSet, &m.PlaySpeedSet,     &m.RSW,              &m.WriteModeSet,      &m.RecordModeSet,
      &m.LessonReturnSet, &m.WriteFraSet,     &m.AllSpeedSet,      &m.PenStudySet,       &m.SenReadSet,
      &m.LookWriteModeSet, &m.PenWriteModeSet, &m.BackWriteModeSet, &m.RecordSpeedSet,   &m.MiniSpeedSet,
      &m.BackSpeedSet,   &m.OrderSpeedSet,    &m.YlSpeedSet,       &m.WriteSpeedSet,     &m.PenSpeedSet,
      &m.SenSpeedSet,    &m.ClickSpeedSet,    &m.CurrentWordSpeedSet, &m.CurrentNoteIndex, &m.CueOrderNum,
      &m.VideoSpeedSet,  &m.WordPoint,        &m.ClickListWord,    &m.SenRecSet,         &m.WordReadNumSet,
      &m.WordIntTimeSet, &m.RecordModeReadSet, &m.RecordReadTimeSet, &m.BackTestSet,     &m.BackOrderNum,
      &m.SetPass,        &m.WordOrderTab,     &m.BackColorSet,     &m.ReadEnd,           &m.ShowTextMode,
      &m.RightNum,       &m.ClickModeNum,     &m.WordDic,          &m.TextStyle,
  };
  // The fixed count makes a group dropped from the list fail the test instead of going unchecked.
  // A new single-choice group needs a line above and a higher number here.
  ASSERT_EQ(std::size(groups), 59u);
  for (ControlArray<MenuItem>* group : groups) {
    for (MenuItem* item : group->Elements()) {
      // Separators in a group and an entry captioned 自定义 must not have the bullet style, and the
      // other items must. Comparing for equality catches a bullet too many as well as one missing.
      const bool choice = !item->IsSeparator() && item->Caption() != QStringLiteral("自定义");
      EXPECT_EQ(item->RadioStyle(), choice) << item->objectName().toStdString();
    }
  }
  // These items switch on and off by themselves, two of them as elements of a control array, so
  // belonging to an array is not what gives an item the bullet.
  for (MenuItem* flag : {m.AutoNextLesson, m.OpenAutoCue, m.ReadWordSen, m.WordLate, &m.bjk(5), &m.nlf(2)}) {
    EXPECT_FALSE(flag->RadioStyle()) << flag->objectName().toStdString();
  }
  // A marked choice draws a bullet, a marked flag a tick.
  m.SenModeReadSet(3).SetChecked(true);
  m.AutoNextLesson->SetChecked(true);
  // Asks the submenu for the style option it fills for painting, so the check covers the mark as
  // drawn and not just the RadioStyle flag. The owner has to be the menu that directly holds the
  // item.
  auto checkType = [](MenuItem& owner, MenuItem& item) {
    QStyleOptionMenuItem o;
    owner.Submenu()->initStyleOption(&o, item.Action());
    return o.checkType;
  };
  // The read counts sit one level down, in the first entry of SenModeSet, so that entry is the
  // owner here. AutoNextLesson lies directly in SenModeSet.
  EXPECT_EQ(checkType(*At(m, {9, 0}), m.SenModeReadSet(3)), QStyleOptionMenuItem::Exclusive);
  EXPECT_EQ(checkType(*m.SenModeSet, *m.AutoNextLesson), QStyleOptionMenuItem::NonExclusive);
}

TEST_F(Form2Test, SubModeMenusReadWordOrderThenHeardWordThenFreeSpelling) {
  const QStringList top = {QStringLiteral("单词顺序听写"), QStringLiteral("听出哪词写哪词"), QStringLiteral("句子自由拼写")};
  for (MenuItem* menu : {menus().WriteSet, menus().PenModeSet, menus().BackSet}) {
    // Only the first three entries are compared; what follows them is left to each menu.
    EXPECT_EQ(Texts(*menu).mid(0, 3), top) << menu->objectName().toStdString();
  }
  // The second entry is still item 1: its click reports index 1.
  std::vector<int> clicked;
  menus().BackWriteModeSet.Connect(&MenuItem::Click, &menus(), [&clicked](int index) { clicked.push_back(index); });
  // The entries are taken by their place on screen and the handler records the control index.
  // Places 1 and 2 report 1 and 2, so code that acts on the index still gets the entry the learner
  // sees.
  Entries(*menus().BackSet)[1]->Action()->trigger();
  Entries(*menus().BackSet)[2]->Action()->trigger();
  EXPECT_EQ(clicked, std::vector<int>({1, 2}));
}

TEST_F(Form2Test, StartsWithTheDesignMarks) {
  Form2& m = menus();
  EXPECT_TRUE(m.nlf(2).Checked());
  EXPECT_TRUE(m.AllSpeedSet(0).Checked());
  EXPECT_TRUE(m.ReadEnd(0).Checked());
  for (ControlArray<MenuItem>* group : {&m.SenModeReadSet, &m.SenReadTimeSet, &m.CurrentNoteIndex}) {
    for (MenuItem* item : group->Elements()) EXPECT_FALSE(item->Checked()) << item->objectName().toStdString();
  }
  // LastChecked gives 0 for ReadEnd, whose item 0 is marked, and also for the two groups that
  // carry no mark. A result of 0 therefore does not show that item 0 is checked.
  for (ControlArray<MenuItem>* group : {&m.SenModeReadSet, &m.SenReadTimeSet, &m.ReadEnd}) {
    EXPECT_EQ(m.LastChecked(*group), 0);
  }
}

QStringList NotebookCaptions(Form2& menus) {
  QStringList captions;
  for (int i = 0; i < 10; ++i) captions << menus.CurrentNoteIndex(i).Caption();
  return captions;
}

QStringList DesignCaptions() {
  QStringList captions;
  // Captions count from 1 and items from 0: item 0 is 第1笔记本 and item 9 is 第10笔记本.
  for (int i = 1; i <= 10; ++i) captions << QStringLiteral("第%1笔记本").arg(i);
  return captions;
}

TEST(NotebookNamesTest, ParseTakesAtMostTenNamesBetweenCarets) {
  struct Case {
    const char* list;
    QStringList names;
  };
  // The list handed to the parser has twelve names, ^n1^n2^ and so on up to n12^, while the
  // expected result stops at n10.
  QStringList twelve;
  QString twelveList = QStringLiteral("^");
  for (int i = 1; i <= 12; ++i) twelveList += QStringLiteral("n%1^").arg(i);
  for (int i = 1; i <= 10; ++i) twelve << QStringLiteral("n%1").arg(i);
  // A name counts once a caret closes it. Two carets in a row give an empty name that keeps its
  // place, so 丙 stays third and would caption the third notebook, not the second. A lone caret, an
  // empty string and text without carets give no names.
  const Case cases[] = {
      {"^甲^乙^", {QStringLiteral("甲"), QStringLiteral("乙")}},
      {"^甲^^丙^", {QStringLiteral("甲"), QString(), QStringLiteral("丙")}},
      {"^甲^乙", {QStringLiteral("甲")}},  // no closing "^": the rest names nothing
      {"^", {}},
      {"", {}},
      {"甲", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNotebookNames(QString::fromUtf8(c.list)), c.names) << c.list;
  }
  EXPECT_EQ(ParseNotebookNames(twelveList), twelve);
  // Cutting the last caret leaves n12 unclosed, yet eleven closed names remain, so the limit of
  // ten still decides the result.
  EXPECT_EQ(ParseNotebookNames(twelveList.chopped(1)), twelve) << "twelve names without the final caret";
}

TEST(NotebookNamesTest, LoadCaptionsTheNotebookItems) {
  struct Case {
    const char* name;
    QString list;  // null: no file
    int named;
  };
  QString twelve = QStringLiteral("^");
  for (int i = 1; i <= 12; ++i) twelve += QStringLiteral("本%1^").arg(i);
  const Case cases[] = {
      {"two names", QStringLiteral("^甲^乙^"), 2},
      {"twelve names, no final caret", twelve.chopped(1), 10},
      {"no file", QString(), 0},
      {"empty file", QStringLiteral(""), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder folder;
    // A null string writes no file, while an empty literal is not null and writes an empty one;
    // testing isEmpty() here would merge the two cases. The file must exist before the menu window
    // loads, since that is when the names are read.
    if (!c.list.isNull()) folder.WriteRtf(QStringLiteral("SETTING\\BookList\\我的笔记本.dat"), c.list);
    FakePlatform platform;
    App app(folder.Path(), platform);
    Form2& menus = *app.Form2;
    const QStringList captions = NotebookCaptions(menus);
    QStringList expected = DesignCaptions();
    const QStringList names = ParseNotebookNames(c.list);
    // Loaded names replace the design captions from the front, and the rest stay. With two names,
    // items 0 and 1 become 甲 and 乙 and items 2 to 9 keep 第3笔记本 to 第10笔记本. The named count may not
    // exceed the number of names parsed.
    for (int i = 0; i < c.named; ++i) expected[i] = names[i];
    EXPECT_EQ(captions, expected);
    // The entries show the loaded names with the bullet style.
    MenuItem* selectNote = menus.SelectNote;
    // Comparing the whole list also shows that the submenu has exactly the ten notebook entries,
    // and that the new captions reached the actions.
    EXPECT_EQ(Texts(*selectNote), expected);
    EXPECT_TRUE(menus.CurrentNoteIndex(9).RadioStyle());
  }
}

}  // namespace
}  // namespace sundrel
