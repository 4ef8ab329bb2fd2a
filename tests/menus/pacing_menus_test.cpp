// Read counts and pauses chosen from the menus: what a choice writes, its marks, and how the
// running repetition follows a new count (fake player, manual clock).
#include <gtest/gtest.h>

#include <QAction>

#include "app/settings_slots.h"
#include "menus/form2.h"
#include "menus/menu_choice.h"
#include "modes/mode_control.h"
#include "stats/statistics.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::Record;
using testing::StudySession;
using testing::TimedLesson;

using testing::Choose;
using testing::Marked;

// Holds pointers to members rather than objects, so one constant table can serve sessions made
// later; each test applies them to its own menus and state. A new study mode with a read count
// needs one more row.
struct CountGroup {
  const char* name;
  ControlArray<MenuItem> Form2::*items;
  int SharedState::*count;
};
const CountGroup kCountGroups[] = {
    {"full text", &Form2::AllModeReadSet, &SharedState::AllReadCount},
    {"sentence study", &Form2::SenModeReadSet, &SharedState::SenReadCount},
    {"dictation", &Form2::WriteModeReadSet, &SharedState::WriteReadCount},
    {"word browsing", &Form2::RecordModeReadSet, &SharedState::RecordReadCount},
    {"free spelling", &Form2::PenModeReadSet, &SharedState::PenReadCount},
    {"identification", &Form2::ClickModeReadSet, &SharedState::ClickReadCount},
    {"ordering", &Form2::OrderModeReadSet, &SharedState::OrderReadCount},
    {"reverse dictation", &Form2::BackModeReadSet, &SharedState::BackReadCount},
    {"mini", &Form2::MiniModeReadSet, &SharedState::MiniReadCount},
};

TEST(ReadCountMenuTest, EachGroupWritesItsCountAndMarksOnlyTheChoice) {
  StudySession session(TimedLesson(2), 2);
  Form2& menus = *session.app.Form2;
  SharedState& s = session.state();
  // The count is not the index: item 4 means 5 readings, item 6 means 10 and item 7 means 20. Each
  // choice differs from the one before, so the mark has to move every time.
  const struct {
    int index;
    int count;
  } choices[] = {{4, 5}, {7, 20}, {0, 0}, {3, 3}, {6, 10}};
  for (const CountGroup& g : kCountGroups) {
    SCOPED_TRACE(g.name);
    ControlArray<MenuItem>& items = menus.*g.items;
    // Taken anew for each group, because the sentence study row changes this count itself. That
    // row ends on item 6 and leaves 10, and the rows after it must leave 10 alone.
    const int before = s.SenReadCount;
    for (const auto& choice : choices) {
      Choose(items(choice.index));
      EXPECT_EQ(s.*g.count, choice.count) << choice.index;
      EXPECT_EQ(Marked(items), std::vector<int>({choice.index}));
      EXPECT_EQ(menus.LastChecked(items), choice.index);
    }
    if (g.count != &SharedState::SenReadCount) {
      EXPECT_EQ(s.SenReadCount, before) << "another mode's count changed";
    }
  }
}

TEST(ReadCountMenuTest, ChoosingTheMarkedItemRunsItsChoiceAgain) {
  StudySession session(TimedLesson(2), 2);
  Form2& menus = *session.app.Form2;
  SharedState& s = session.state();
  Choose(menus.SenModeReadSet(3));
  // The mark stays on item 3 while the count says 4. A handler that ran only when the mark changes
  // would leave the 4 in place; the second click has to write 3 again.
  s.SenReadCount = 4;  // as a restored settings field that matches no item
  Choose(menus.SenModeReadSet(3));
  EXPECT_EQ(s.SenReadCount, 3);
  EXPECT_EQ(Marked(menus.SenModeReadSet), std::vector<int>({3}));
}

TEST(ReadCountMenuTest, MarksSetElsewhereDoNotMoveTheLastCheckedIndex) {
  StudySession session(TimedLesson(2), 2);
  Form2& menus = *session.app.Form2;
  // A group may show no mark at all, and marks set from outside are data only.
  for (MenuItem* item : menus.MiniModeReadSet.Elements()) item->SetChecked(false);
  EXPECT_TRUE(Marked(menus.MiniModeReadSet).empty());
  menus.MiniModeReadSet(5).SetChecked(true);
  menus.MiniModeReadSet(6).SetChecked(true);
  // Two marks were set directly and the last-checked index has not moved: it follows choices made
  // by click, not the state of the marks.
  EXPECT_EQ(menus.LastChecked(menus.MiniModeReadSet), 0);
  // An exclusive Qt action group would take the mark off item 5 as soon as item 6 got one, and
  // would not let the group be left without a mark as above. The single mark comes from the click
  // handling instead.
  EXPECT_EQ(menus.MiniModeReadSet(5).Action()->actionGroup(), nullptr);
  // One choice clears both marks set by hand, so the click goes over the whole group and not just
  // the item chosen last.
  Choose(menus.MiniModeReadSet(2));
  EXPECT_EQ(Marked(menus.MiniModeReadSet), std::vector<int>({2}));
}

// The timer is given by a function instead of a member pointer because word browsing uses one
// element of the Timer25 array, which a plain pointer to a Timer member cannot name.
struct PauseGroup {
  const char* name;
  ControlArray<MenuItem> Form2::*items;
  int SharedState::*code;
  Timer* (*timer)(Form1&);
};
const PauseGroup kPauseGroups[] = {
    {"full text", &Form2::AllReadTimeSet, &SharedState::Timer5Interval, [](Form1& f) { return f.Timer5; }},
    {"sentence study", &Form2::SenReadTimeSet, &SharedState::Timer3Interval, [](Form1& f) { return f.Timer3; }},
    {"dictation", &Form2::WriteReadTimeSet, &SharedState::Timer4Interval, [](Form1& f) { return f.Timer4; }},
    {"word browsing", &Form2::RecordReadTimeSet, &SharedState::RecordInterval,
     [](Form1& f) { return f.Timer25[Form1::kWordSentenceRepeat]; }},
    {"free spelling", &Form2::PenReadTimeSet, &SharedState::Timer7Interval, [](Form1& f) { return f.Timer7; }},
    {"identification", &Form2::ClickReadTimeSet, &SharedState::Timer6Interval, [](Form1& f) { return f.Timer6; }},
    {"ordering", &Form2::OrderReadTimeSet, &SharedState::Timer9Interval, [](Form1& f) { return f.Timer9; }},
    {"reverse dictation", &Form2::BackReadTimeSet, &SharedState::Timer10Interval, [](Form1& f) { return f.Timer10; }},
    {"mini", &Form2::MiniReadTimeSet, &SharedState::Timer12Interval, [](Form1& f) { return f.Timer12; }},
};

TEST(PauseMenuTest, LengthBasedPausesFollowTheSentenceOnScreen) {
  struct Case {
    const char* name;
    QString start, end;  // the sentence shown
    double readInterval;  // < 0: the one the sentence gives
    int item;
    int intervalMs;
    int code;
  };
  // Items 9 to 13 multiply the sentence length L by 0.5 to 3.0. From 2 s to 5 s L is 3000 ms, so
  // item 11 gives 4500. Halves go to the even number: 1000.5 becomes 1000 and 3001.5 becomes 3002.
  // The 40 s sentence counts as 20000, hence 60000 and not 120000. The stored code names the
  // choice for these items, whatever the sentence; for the two fixed pauses here it equals the
  // milliseconds.
  const Case cases[] = {
      {"L 3000, 0.5", "2", "5", -1, 9, 1500, 70000},   {"L 3000, 1.0", "2", "5", -1, 10, 3000, 80000},
      {"L 3000, 1.5", "2", "5", -1, 11, 4500, 90000},  {"L 3000, 2.0", "2", "5", -1, 12, 6000, 100000},
      {"L 3000, 3.0", "2", "5", -1, 13, 9000, 110000},
      {"L 2001, 0.5 (half to even)", "2", "5", 2001, 9, 1000, 70000},
      {"L 2001, 1.5", "2", "5", 2001, 11, 3002, 90000},
      {"40 s sentence, 3.0: L capped at 20000", "1", "41", -1, 13, 60000, 110000},
      {"fixed 3秒", "1", "41", -1, 3, 3000, 3000},
      {"无间隔", "2", "5", -1, 0, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session({Record({"One", "two"}, c.start, c.end)}, 2);
    // Has to be set before the choice, since the timer gets its interval from the length in force
    // at the click.
    if (c.readInterval >= 0) session.state().ReadInterval = c.readInterval;
    Form2& menus = *session.app.Form2;
    for (const PauseGroup& g : kPauseGroups) {
      SCOPED_TRACE(g.name);
      Choose((menus.*g.items)(c.item));
      EXPECT_EQ(g.timer(session.form())->interval(), c.intervalMs);
      EXPECT_EQ(session.state().*g.code, c.code);
      EXPECT_EQ(Marked(menus.*g.items), std::vector<int>({c.item}));
    }
  }
}

TEST(PauseMenuTest, AChoiceNeitherStartsNorStopsTheTimerAndLeavesTheOtherModes) {
  for (const bool running : {false, true}) {
    SCOPED_TRACE(running ? "timer running" : "timer stopped");
    StudySession session(TimedLesson(2), 2);
    Form1& form = session.form();
    Form2& menus = *session.app.Form2;
    // Gives the mini mode a pause of 5000 ms that differs from the 10 ms chosen next, so a change
    // spilling over from sentence study would show. The last steps try the same the other way
    // round.
    Choose(menus.MiniReadTimeSet(4));
    form.Timer3->setEnabled(running);
    Choose(menus.SenReadTimeSet(0));
    EXPECT_EQ(form.Timer3->enabled(), running);
    EXPECT_EQ(form.Timer3->interval(), 10);
    EXPECT_EQ(form.Timer12->interval(), 5000) << "the mini mode keeps its own pause";
    Choose(menus.MiniReadTimeSet(6));
    EXPECT_EQ(form.Timer3->interval(), 10);
    EXPECT_EQ(form.Timer3->enabled(), running);
  }
}

// Sentence study with automatic next sentence, no pause: the count chosen while a sentence is
// repeated acts at the next decision.
TEST(ReadCountMenuTest, ACountChangedDuringTheRepetitionActsAtTheNextDecision) {
  struct Case {
    const char* name;
    int firstIndex;    // the count chosen before playing
    int readingsDone;  // readings ended when the count changes, the next one under way
    int newIndex;
    int readings;  // readings of sentence 1 in all
    int f;         // the sentence after the cycle
  };
  // In the first case two readings are done and a third is running when the count drops to 2; the
  // third ends past the new count, so the cycle stops and sentence 1 stays. In the second, one
  // reading is done and the count becomes 5, so the second goes on and three more follow before
  // sentence 2. The third chooses the same count again, which must not restart the counting.
  const Case cases[] = {
      {"5 lowered to 2 in the third reading: no advance", 4, 2, 2, 3, 1},
      {"2 raised to 5 in the second reading: three more", 2, 1, 4, 5, 2},
      {"3 kept: advance after three", 3, 1, 3, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session(TimedLesson(3), 2);
    SharedState& s = session.state();
    Form2& menus = *session.app.Form2;
    s.PlayMode = 1;
    // With the Chinese reading off, nothing but the sentence itself is read between two decisions.
    s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
    Choose(menus.SenReadTimeSet(0));
    Choose(menus.SenModeReadSet(c.firstIndex));
    // The statistics count every reading, so the number at the start is taken off later to get the
    // readings of this cycle.
    const int spoken = session.app.stats().SpokenNum;
    emit session.form().SenPlayCommand->Click(-1);
    // The next reading under way: the sentence-end watch runs again.
    ASSERT_TRUE(session.AdvanceUntil(
        [&] { return s.CurrentReadCount == c.readingsDone && session.form().ReadTimer->enabled(); }, 10000));
    Choose(menus.SenModeReadSet(c.newIndex));
    // Waits for either sign of the end: the sentence has moved on, or the expected number of
    // readings is reached. The first case never moves on, so waiting for a new sentence alone
    // would run into the time limit.
    ASSERT_TRUE(session.AdvanceUntil([&] { return s.f != 1 || s.CurrentReadCount == c.readings; }, 20000));
    session.Advance(50);  // the decision after the last reading
    EXPECT_EQ(s.f, c.f);
    EXPECT_EQ(session.app.stats().SpokenNum - spoken, c.readings);
    // Staying on sentence 1 could also mean that the advance is merely late, so three more seconds
    // must pass without a new sentence or another reading.
    if (c.f == 1) {
      session.Advance(3000);
      EXPECT_EQ(s.f, 1) << "the cycle ended without moving on";
      EXPECT_EQ(session.app.stats().SpokenNum - spoken, c.readings);
    }
  }
}

}  // namespace
}  // namespace sundrel
