// The dictation options of the settings menus, chosen as the learner chooses them (the entry's
// action triggered): the sub-mode entries of the three dictation menus and the hidden spelling
// items, practice or test and the pass mark with their own groups' last choice, the hint order of
// both menus, automatic hints, the scoring rule and "拼写后读词". Time moves on the manual clock.
#include <QAction>
#include <gtest/gtest.h>

#include "media/playback.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/dictation/dictation.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/media/fake_media_player.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_design.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::Choose;
using testing::Marked;
using testing::ProgramFolder;
using testing::StudySession;

using Group = ControlArray<MenuItem> Form2::*;
// Pointers to members of Form2, so a loop can apply one group to the session's own form with
// `menus().*group`. Item 0, 1 or 2 stands for the same exercise in each of the three menus.
constexpr Group kSubModeMenus[] = {&Form2::LookWriteModeSet, &Form2::PenWriteModeSet, &Form2::BackWriteModeSet};

// gtest builds a new fixture for each test, so the marks, last choices and settings that one test
// leaves in its session cannot reach the next. The session works on a copy of the sample folder,
// which leaves the sample itself as it was.
class DictationOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<StudySession>(testing::TimedLesson(3), StudyMode::DictationTest, false,
                                             std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
    // Timers due within the first 20 ms fire here and not in the middle of a test body, since the
    // clock stands still until it is advanced.
    session->Advance(20);
  }
  Form1& form() { return session->form(); }
  Form2& menus() { return *session->app.Form2; }
  SharedState& state() { return session->state(); }
  // Lengths from the design are multiplied by this ratio before they are compared, so the expected
  // positions hold at any screen scaling.
  float r() { return state().DpiRatio; }
  ScriptedDialogs& dialogs() { return session->platform.dialogs; }
  // What the learner can see of the dictation sub-mode: the marks of every menu that mirrors it.
  std::vector<std::vector<int>> SubModeMarks() {
    // The order of the parts is fixed (the three menus, the mirror, then the spelling items), so
    // two snapshots can be compared as a whole.
    std::vector<std::vector<int>> marks;
    for (Group group : kSubModeMenus) marks.push_back(Marked(menus().*group));
    marks.push_back(Marked(menus().WriteModeSet));
    // These four are single items and not a control array, so their flags go in raw: after
    // "单词顺序听写" the part reads {0, 1, 0, 1}.
    marks.push_back({menus().WordMode1->Checked(), menus().WordMode2->Checked(), menus().PenMode1->Checked(),
                     menus().PenMode2->Checked()});
    return marks;
  }

  std::unique_ptr<StudySession> session;
};

// Each entry of each of the three menus: the exercise its text names, marked alike everywhere.
TEST_F(DictationOptionsTest, EachSubModeEntryEntersTheExerciseItsTextNames) {
  // The same exercise has a different number in each place: word order is menu item 0, WriteMode 2
  // and mirror item 0, while free spelling is menu item 2, WriteMode 1 and mirror item 1. The
  // table spells out each number because none can be computed from another.
  struct Case {
    int item;
    const char* text;
    int mode;
    int writeMode;
    int mirror;  // the WriteModeSet item: 0 "句子填写", 1 "自由拼写", 2 "逆向听写"
    bool words;  // "单词拼写" rather than "句子拼写"
    PictureBox* Form1::*panel;
  };
  const Case cases[] = {
      {0, "单词顺序听写", StudyMode::DictationTest, 2, 0, true, &Form1::WriteWordModePicture},
      {1, "听出哪词写哪词", StudyMode::ReverseDictation, 5, 2, false, &Form1::BackModePicture},
      {2, "句子自由拼写", StudyMode::FreeSpelling, 1, 1, false, &Form1::WriteModePicture},
  };
  PictureBox* Form1::*panels[] = {&Form1::WriteWordModePicture, &Form1::BackModePicture, &Form1::WriteModePicture};
  for (Group group : kSubModeMenus) {
    // The items run in the order 0, 1, 2 in each menu, so each menu's last choice is 2 when the
    // loops end. The check after the loops relies on that.
    for (const Case& c : cases) {
      MenuItem& entry = (menus().*group)(c.item);
      SCOPED_TRACE(entry.objectName().toStdString());
      // Both timers are switched off first, so one found running afterwards was started by this
      // choice and is not left over from the previous round; the clock does not move between
      // rounds.
      form().Timer18->setEnabled(false);
      form().SetFocusTimer->setEnabled(false);
      ASSERT_EQ(entry.Action()->text(), QString::fromUtf8(c.text));
      Choose(entry);
      EXPECT_EQ(state().ModeIndex, c.mode);
      EXPECT_EQ(state().WriteMode, c.writeMode);
      // Comparing the whole list of marked items also proves that the old mark was cleared: a
      // leftover from the previous round would give two entries.
      for (Group other : kSubModeMenus) EXPECT_EQ(Marked(menus().*other), std::vector<int>{c.item});
      EXPECT_EQ(Marked(menus().WriteModeSet), std::vector<int>{c.mirror});
      EXPECT_EQ(menus().WordMode2->Checked(), c.words);
      EXPECT_EQ(menus().PenMode2->Checked(), c.words);
      EXPECT_EQ(menus().WordMode1->Checked(), !c.words);
      EXPECT_EQ(menus().PenMode1->Checked(), !c.words);
      // The panel pointers are compared by member, so exactly one of the three panels may be
      // visible after each choice.
      for (PictureBox* Form1::*panel : panels) EXPECT_EQ((form().*panel)->Visible(), panel == c.panel);
      for (int mode : {StudyMode::DictationTest, StudyMode::FreeSpelling, StudyMode::ReverseDictation})
        EXPECT_EQ(form().TabImage(mode).Visible(), mode == c.mode) << mode;
      EXPECT_EQ(form().Timer18->enabled(), c.item == 0) << "the focus 100 ms later for word order only";
      EXPECT_TRUE(form().SetFocusTimer->enabled());
      EXPECT_EQ(menus().LastChecked(menus().*group), c.item);
    }
  }
  // Each menu keeps its own last choice.
  Choose(menus().BackWriteModeSet(1));
  EXPECT_EQ(menus().LastChecked(menus().BackWriteModeSet), 1);
  // Still 2 from the loops above, although the mark in this menu has moved to item 1 along with
  // the other menus.
  EXPECT_EQ(menus().LastChecked(menus().LookWriteModeSet), 2);
}

TEST_F(DictationOptionsTest, TheMarkedEntryChosenAgainRunsTheWholeSwitchAndKeepsTheTestSettings) {
  // Both settings are chosen in one twin menu and read back below in the other (BackTestSet and
  // SetPass), so the check covers the copied marks as well as the stored values.
  Choose(menus().PenStudySet(1));
  Choose(menus().WriteFraSet(3));
  Choose(menus().LookWriteModeSet(0));
  // A running timer and a hidden panel are planted before the repeated choice. A handler that
  // returned early because its entry is already marked would leave both as they are here.
  form().Timer4->setEnabled(true);  // the dictation test's repeat pause
  form().WriteWordModePicture->SetVisible(false);
  Choose(menus().LookWriteModeSet(0));
  EXPECT_FALSE(form().Timer4->enabled()) << "the mode switch stops the repeat timers";
  EXPECT_TRUE(form().WriteWordModePicture->Visible());
  EXPECT_EQ(state().WriteTestMode, 1);
  EXPECT_EQ(state().SetFraction, 90);
  EXPECT_EQ(Marked(menus().BackTestSet), std::vector<int>{1});
  EXPECT_EQ(Marked(menus().SetPass), std::vector<int>{3});
}

TEST_F(DictationOptionsTest, OnlyWordOrderMovesTheChineseLineAndFreeSpellingSizesTheBoxAfterTheSwitch) {
  // The box's top as the mode switch leaves it; its foot clear of the panel's button row.
  Choose(menus().LookWriteModeSet(2));
  // The expected height is worked out from the top the box has now, so the test fails if the
  // height was computed from the top it had before the switch.
  EXPECT_FLOAT_EQ(form().WriteText->Height(),
                  form().WriteModePicture->Height() - form().WriteText->Top() - design::kAboveButtonRowRise * r());

  for (Group group : {&Form2::PenWriteModeSet, &Form2::BackWriteModeSet}) {
    const int item = group == &Form2::PenWriteModeSet ? 1 : 2;
    SCOPED_TRACE(item);
    // 7 is a planted position: finding it unchanged shows that choosing item 1 or 2 does not place
    // this line.
    form().WriteWordChineseLabel->SetTop(7);
    Choose((menus().*group)(item));
    EXPECT_FLOAT_EQ(form().WriteWordChineseLabel->Top(), 7);
  }
  Choose(menus().BackWriteModeSet(0));
  EXPECT_FLOAT_EQ(form().WriteWordChineseLabel->Top(), form().SenChineseLabel->Top() + 30 * r());
}

// The mode switch marks a saved sub-mode as a choice in the menus does, short of clearing others.
TEST_F(DictationOptionsTest, TheModeSwitchMarksTheSavedSubModeAsTheMenusDo) {
  for (const int item : {0, 1, 2}) {
    SCOPED_TRACE(item);
    Choose(menus().PenWriteModeSet(item));
    const auto chosen = SubModeMarks();
    // Taken out as a plain number before the switch to sentence study, so whatever that switch
    // does to the state cannot alter the value put back below.
    const int writeMode = static_cast<int>(state().WriteMode.number());
    session->app.modes().TabImage_Click(StudyMode::SentenceStudy);
    // The mode switch adds marks without clearing others, so the old ones are removed by hand.
    // Otherwise a mark left from the choice could match the snapshot without the switch having set
    // it.
    for (MenuItem* spelling : {menus().WordMode1, menus().WordMode2, menus().PenMode1, menus().PenMode2})
      spelling->SetChecked(false);
    for (MenuItem* mirror : menus().WriteModeSet.Elements()) mirror->SetChecked(false);
    state().WriteMode = writeMode;
    // The same tab is clicked for all three items, with the restored WriteMode naming the sub-mode
    // to mark.
    session->app.modes().TabImage_Click(StudyMode::DictationTest);
    EXPECT_EQ(SubModeMarks(), chosen);
  }
}

TEST_F(DictationOptionsTest, TheHiddenSpellingItemsSwapTheTwoPanelsWithoutTheModeSwitch) {
  Choose(menus().LookWriteModeSet(0));
  struct Case {
    MenuItem* item;
    bool freeSpelling;
  };
  // One item is taken from each pair, so each round also shows that the twin in the other pair
  // follows. The order matters: the test starts on the word-order panel, goes to free spelling and
  // comes back.
  for (const Case& c : {Case{menus().WordMode1, true}, Case{menus().PenMode2, false}}) {
    SCOPED_TRACE(c.item->objectName().toStdString());
    // Two planted states with opposite outcomes: the timer must still run afterwards, while the
    // hint picture must be hidden by the choice.
    form().Timer4->setEnabled(true);
    form().WordCuePicture->SetVisible(true);
    Choose(*c.item);
    EXPECT_EQ(state().ModeIndex, c.freeSpelling ? StudyMode::FreeSpelling : StudyMode::DictationTest);
    EXPECT_EQ(state().WriteMode, c.freeSpelling ? 1 : 2);
    EXPECT_EQ(form().WriteModePicture->Visible(), c.freeSpelling);
    EXPECT_EQ(form().WriteWordModePicture->Visible(), !c.freeSpelling);
    EXPECT_EQ(form().TabImage(StudyMode::FreeSpelling).Visible(), c.freeSpelling);
    EXPECT_EQ(form().TabImage(StudyMode::DictationTest).Visible(), !c.freeSpelling);
    EXPECT_FALSE(form().WordCuePicture->Visible());
    EXPECT_EQ(menus().WordMode1->Checked() && menus().PenMode1->Checked(), c.freeSpelling);
    EXPECT_EQ(menus().WordMode2->Checked() && menus().PenMode2->Checked(), !c.freeSpelling);
    EXPECT_TRUE(form().Timer4->enabled()) << "no mode switch";
    // In the first round WriteMode becomes 1, whose mirror item would be 1 after a choice in the
    // menus; here the mark stays on 0.
    EXPECT_EQ(Marked(menus().WriteModeSet), std::vector<int>{0}) << "no mirror moved";
    EXPECT_EQ(Marked(menus().LookWriteModeSet), std::vector<int>{0});
  }
}

// Twin groups: the value and the marks in both menus, the last choice in the clicked menu only.
TEST_F(DictationOptionsTest, TwinMenusMarkBothAndKeepTheirOwnLastChoice) {
  Choose(menus().BackTestSet(1));
  EXPECT_EQ(menus().LastChecked(menus().BackTestSet), 1);
  EXPECT_EQ(menus().LastChecked(menus().PenStudySet), 0);
  Choose(menus().PenStudySet(0));
  EXPECT_EQ(Marked(menus().BackTestSet), std::vector<int>{0});
  // A mark and a last choice may disagree: the mark has followed the twin menu to item 0, but the
  // last item clicked in this menu is still 1.
  EXPECT_EQ(menus().LastChecked(menus().BackTestSet), 1);

  // Item 4 is overwritten at once by item 2 of the twin group. The value 80 and both marks belong
  // to the later choice, while SetPass still remembers 4 as its own.
  Choose(menus().SetPass(4));
  Choose(menus().WriteFraSet(2));
  EXPECT_EQ(state().SetFraction, 80);
  EXPECT_EQ(Marked(menus().SetPass), std::vector<int>{2});
  EXPECT_EQ(Marked(menus().WriteFraSet), std::vector<int>{2});
  EXPECT_EQ(menus().LastChecked(menus().SetPass), 4);
  EXPECT_EQ(menus().LastChecked(menus().WriteFraSet), 2);

  // The reverse menu's "读音-字母-音标-词义-单词": the dictation menu shows it without being opened.
  Choose(menus().BackOrderNum(1));
  // The mode is the item's index plus one: item 1 gives 2, and item 0 gives 1 further down.
  EXPECT_EQ(state().CueOrderMode, 2);
  EXPECT_EQ(Marked(menus().CueOrderNum), std::vector<int>{1});
  EXPECT_EQ(Marked(menus().BackOrderNum), std::vector<int>{1});
  // 4, 2, 1, 3, 5 are the places of 词义, 字母, 读音, 音标 and 单词 in the text of the chosen item.
  EXPECT_EQ((std::vector<double>{state().ah1.number(), state().ah2.number(), state().ah3.number(),
                                 state().ah4.number(), state().ah5.number()}),
            (std::vector<double>{4, 2, 1, 3, 5}));
  EXPECT_EQ(menus().LastChecked(menus().BackOrderNum), 1);
  EXPECT_EQ(menus().LastChecked(menus().CueOrderNum), 0);
  Choose(menus().CueOrderNum(0));
  EXPECT_EQ(state().CueOrderMode, 1);
  EXPECT_EQ(Marked(menus().BackOrderNum), std::vector<int>{0});
}

TEST_F(DictationOptionsTest, TheAutomaticHintSwitchShowsTheTickedHintsTenMillisecondsLaterInPracticeOnly) {
  struct Case {
    const char* what;
    int mode;
    bool hintShown;
  };
  const Case cases[] = {
      {"word-order dictation practice", 0, true},
      {"reverse dictation", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session->SetLesson({testing::SentenceRecord({"book", " ", "cat", " ", "dog", "."})});
    Choose(menus().PenStudySet(0));
    Choose(menus().LookWriteModeSet(c.mode));
    // Timers started by the new lesson and the two choices run out here, before the state below is
    // set up.
    session->Advance(600);
    // The caption names what a click will do, so "开启自动提示" means that the hints are off. The first
    // round ends with them on, and the second must start from off as well.
    if (menus().OpenAutoCue->Caption() != QStringLiteral("开启自动提示")) Choose(*menus().OpenAutoCue);
    // With CueWord as the one ticked hint, the effect of the tick can be read from a single label,
    // HintLabel(5).
    for (MenuItem* option : {menus().CueChinese, menus().CueFrist, menus().CueRead, menus().CuePron, menus().CueWord})
      option->SetChecked(option == menus().CueWord);
    // With Timer20 off, the picture hidden, the hint back at "(F5)" and the counter at 3, each
    // change checked below must come from the choice itself.
    form().Timer20->setEnabled(false);
    form().WordCuePicture->SetVisible(false);
    session->app.dictation().CueWordTextLabelF5();
    state().wnp = 3;

    Choose(*menus().OpenAutoCue);
    EXPECT_EQ(menus().OpenAutoCue->Caption(), QStringLiteral("关闭自动提示"));
    EXPECT_EQ(state().AutoCueMode, 1);
    EXPECT_EQ(state().wnp, 0);
    EXPECT_TRUE(menus().CueOption->Visible());
    EXPECT_TRUE(form().WordCuePicture->Visible());
    for (int bubble : {38, 34}) EXPECT_FLOAT_EQ(form().Picture7(bubble).Left(), -8760 * r()) << bubble;
    EXPECT_EQ(session->app.dictation().HintLabel(5)->Caption(), QStringLiteral("(F5)")) << "not before the tick";
    session->Advance(10);
    // Reverse dictation gets the same caption, state and picture as practice, but its hint must
    // still read "(F5)" after the tick. The comparison with "(F5)" leaves open what text the hint
    // shows.
    EXPECT_EQ(session->app.dictation().HintLabel(5)->Caption() != QStringLiteral("(F5)"), c.hintShown);
  }
}

TEST_F(DictationOptionsTest, TheScoringRulePausesPlaybackAndSaysAScoreNotBelowTheMarkPasses) {
  Choose(menus().PenStudySet(1));
  for (const char* name : {"WriteSet6", "LookTip"}) {
    SCOPED_TRACE(name);
    MenuItem* item = menus().findChild<MenuItem*>(QString::fromLatin1(name));
    // findChild gives null when no item has that name, so the pointer is tested before it is used.
    ASSERT_TRUE(item && item->Visible());
    session->Player().play();
    std::optional<PlayState> whileShown;
    // The playback state is sampled while the message is up. Read after Choose returns, it could
    // not tell a pause before the message from one after it.
    dialogs().OnShown = [&](const ScriptedDialogs::Shown&) { whileShown = session->Player().state(); };
    // Emptied in each round, so the count of one below refers to this item alone.
    dialogs().ClearLog();
    Choose(*item);
    ASSERT_EQ(dialogs().Log().size(), 1u);
    const ScriptedDialogs::Shown& shown = dialogs().Log()[0];
    EXPECT_EQ(shown.title, QStringLiteral("评分标准"));
    EXPECT_EQ(shown.Icon(), vbInformation);
    EXPECT_TRUE(shown.prompt.endsWith(QStringLiteral("最后得分不低于设定的过关分数即可完成本句听写。")))
        << shown.prompt.toStdString();
    ASSERT_TRUE(whileShown.has_value());
    EXPECT_TRUE(*whileShown != PlayState::Playing) << "paused before the message";
  }
  // The hook holds a reference to a variable that ended with its loop round, so it is removed
  // before anything else can show a dialog.
  dialogs().OnShown = nullptr;
}

TEST_F(DictationOptionsTest, ReadTheWordAfterSpellingMovesTheWordRightBubbleOutOfSight) {
  PictureBox& fillIn = form().Picture7(elements::kWordSpelledBubble);
  PictureBox& reverse = form().Picture7(elements::kWordRightBubble);
  // Both items must start ticked, because each first choice below is expected to take the tick
  // away.
  ASSERT_TRUE(menus().WriteReadWord->Checked());
  ASSERT_TRUE(menus().BackReadWord->Checked());
  fillIn.SetTop(100);
  Choose(*menus().WriteReadWord);
  EXPECT_FALSE(menus().WriteReadWord->Checked());
  EXPECT_FLOAT_EQ(fillIn.Top(), 100) << "unticked, the bubble stays where it was";
  Choose(*menus().WriteReadWord);
  EXPECT_TRUE(menus().WriteReadWord->Checked());
  EXPECT_FLOAT_EQ(fillIn.Top(), -380 * r());

  Choose(*menus().BackReadWord);
  EXPECT_FALSE(menus().BackReadWord->Checked());
  // This pair differs from the one above: taking the tick away also moves the bubble, to 505 in
  // view, and ticking puts it at the same distance with a minus sign.
  EXPECT_FLOAT_EQ(reverse.Top(), 505 * r());
  Choose(*menus().BackReadWord);
  EXPECT_TRUE(menus().BackReadWord->Checked());
  EXPECT_FLOAT_EQ(reverse.Top(), -505 * r());
}

}  // namespace
}  // namespace sundrel
