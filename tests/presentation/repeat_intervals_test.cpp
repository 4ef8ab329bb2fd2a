// The pause before the next reading of every repeating mode, resolved for the sentence on screen.

#include "presentation/repeat_intervals.h"
#include "sentence_fixture.h"
#include "menus/form2.h"
#include "window/design/form1.h"

namespace sundrel::testing {
namespace {

// The nine modes' code variables, timers and pause menus, in one list.
struct ModePause {
  const char* mode;
  int SharedState::*code;
  Timer* (*timer)(Form1&);
  ControlArray<MenuItem> Form2::*menu;
};

const ModePause kModes[] = {
    {"mini", &SharedState::Timer12Interval, [](Form1& f) { return f.Timer12; }, &Form2::MiniReadTimeSet},
    {"word browsing", &SharedState::RecordInterval, [](Form1& f) { return f.Timer25[Form1::kWordSentenceRepeat]; },
     &Form2::RecordReadTimeSet},
    {"reverse dictation", &SharedState::Timer10Interval, [](Form1& f) { return f.Timer10; }, &Form2::BackReadTimeSet},
    {"ordering", &SharedState::Timer9Interval, [](Form1& f) { return f.Timer9; }, &Form2::OrderReadTimeSet},
    {"dictation", &SharedState::Timer4Interval, [](Form1& f) { return f.Timer4; }, &Form2::WriteReadTimeSet},
    {"identification", &SharedState::Timer6Interval, [](Form1& f) { return f.Timer6; }, &Form2::ClickReadTimeSet},
    {"sentence study", &SharedState::Timer3Interval, [](Form1& f) { return f.Timer3; }, &Form2::SenReadTimeSet},
    {"full text", &SharedState::Timer5Interval, [](Form1& f) { return f.Timer5; }, &Form2::AllReadTimeSet},
    {"free spelling", &SharedState::Timer7Interval, [](Form1& f) { return f.Timer7; }, &Form2::PenReadTimeSet},
};

class RepeatIntervalsTest : public SentenceTest {
 protected:
  void StoreCode(double code) {
    for (const ModePause& m : kModes) app.state.*m.code = code;
  }
  // The single marked item of a mode's menu, -1 for none.
  int Marked(const ModePause& m) {
    int marked = -1;
    for (int i = 0; i < 14; ++i) {
      if ((menus().*m.menu)(i).Checked()) {
        EXPECT_EQ(marked, -1) << m.mode << ": more than one mark";
        marked = i;
      }
    }
    return marked;
  }
  void ExpectEveryMode(int intervalMs, int item) {
    for (const ModePause& m : kModes) {
      EXPECT_EQ(m.timer(form())->interval(), intervalMs) << m.mode;
      EXPECT_EQ(Marked(m), item) << m.mode;
    }
  }
  void ClearMarks() {
    for (const ModePause& m : kModes) {
      for (int i = 0; i < 14; ++i) (menus().*m.menu)(i).SetChecked(false);
    }
  }
};

struct PauseCase {
  bool backup;
  QString start, end;  // the record's fields 3 and 4, in seconds
  double code;
  double readInterval;
  int intervalMs;
  int item;
};

class PauseTableTest : public RepeatIntervalsTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseTableTest, EveryModeGetsTheIntervalAndTheMarkOfItsCode) {
  const PauseCase& c = GetParam();
  UseBackupEngine(c.backup);
  OpenLesson({Record({"Hello", "world"}, "你好", c.start, c.end)});
  StoreCode(c.code);
  Show(1);
  EXPECT_EQ(app.state.ReadInterval, c.readInterval);
  ExpectEveryMode(c.intervalMs, c.item);
}

const PauseCase kPauses[] = {
    // 1.25 s to 3.5 s: the five length-based choices, on both engines.
    {false, "1.25", "3.5", 70000, 2250, 1125, 9},
    {false, "1.25", "3.5", 80000, 2250, 2250, 10},
    {false, "1.25", "3.5", 90000, 2250, 3375, 11},
    {false, "1.25", "3.5", 100000, 2250, 4500, 12},
    {false, "1.25", "3.5", 110000, 2250, 6750, 13},
    {true, "1.25", "3.5", 70000, 2250, 1125, 9},
    {true, "1.25", "3.5", 80000, 2250, 2250, 10},
    {true, "1.25", "3.5", 90000, 2250, 3375, 11},
    {true, "1.25", "3.5", 100000, 2250, 4500, 12},
    {true, "1.25", "3.5", 110000, 2250, 6750, 13},
    // Halves go to the even neighbour: 2345 / 2 = 1172.5, 2345 * 1.5 = 3517.5.
    {true, "0", "2.345", 70000, 2345, 1172, 9},
    {true, "0", "2.345", 90000, 2345, 3518, 11},
    // Floating-point noise goes before the length is scaled: 0.3 - 0.1 is 200 ms.
    {false, "0.1", "0.3", 80000, 200, 200, 10},
    // A 25 s sentence counts as 20 s.
    {false, "0", "25", 80000, 20000, 20000, 10},
    {false, "0", "25", 110000, 20000, 60000, 13},
    {true, "0", "25", 110000, 20000, 60000, 13},
    // Fixed choices do not depend on the sentence; a code read from the settings file as 3000.0 is 3000.
    {false, "1.25", "3.5", 10, 2250, 10, 0},
    {false, "1.25", "3.5", 3000, 2250, 3000, 3},
    {false, "1.25", "3.5", 3000.0, 2250, 3000, 3},
    {true, "0", "25", 60000, 20000, 60000, 8},
    {false, "0", "0", 5000, 0, 5000, 4},
};
INSTANTIATE_TEST_SUITE_P(Codes, PauseTableTest, ::testing::ValuesIn(kPauses));

// A sentence without times (or with an end before its start) would give a pause of 0 ms, which
// stops a timer, or a negative one, which it refuses: such a pause is the shortest one instead.
TEST_F(RepeatIntervalsTest, ALengthBasedPauseOfNoLengthIsTheShortestPause) {
  OpenLesson({Record({"One"}, "一", "1", "3"), Record({"Two"}, "二", "0", "0"), Record({"Three"}, "三", "5", "4")});
  for (double code : {70000.0, 80000.0, 110000.0}) {
    StoreCode(code);
    Show(1);
    Show(2);
    EXPECT_EQ(app.state.ReadInterval, 0);
    ExpectEveryMode(kShortestPauseMs, static_cast<int>((code - 70000) / 10000) + 9);
    Show(1);
    Show(3);
    EXPECT_EQ(app.state.ReadInterval, -1000);
    ExpectEveryMode(kShortestPauseMs, static_cast<int>((code - 70000) / 10000) + 9);
    ClearMarks();
  }
}

// A code outside the table (0, as a settings field left empty gives it) changes nothing.
TEST_F(RepeatIntervalsTest, AnUnknownCodeKeepsTheIntervalAndMarksNothing) {
  OpenLesson({Record({"One"}, "一", "1", "3"), Record({"Two"}, "二", "3", "4")});
  StoreCode(0);
  Show(1);
  for (const ModePause& m : kModes) {
    EXPECT_EQ(m.timer(form())->interval(), std::string(m.mode) == "word browsing" ? 2000 : 10) << m.mode;
    EXPECT_EQ(Marked(m), -1) << m.mode;
  }
  StoreCode(80000);
  Show(1);
  StoreCode(4000);  // between two codes
  Show(2);
  ExpectEveryMode(2000, 10);
}

// A start or end that is not a number leaves the previous sentence's length.
TEST_F(RepeatIntervalsTest, ALengthThatCannotBeComputedStaysThePreviousSentences) {
  OpenLesson({Record({"One"}, "一", "1", "2.5"), Record({"Two"}, "二", "", "4")});
  StoreCode(80000);
  Show(1);
  Show(2);
  EXPECT_EQ(app.state.ReadInterval, 1500);
  ExpectEveryMode(1500, 10);
}

// Setting the interval neither starts nor stops a repeat timer.
TEST_F(RepeatIntervalsTest, ResolvingThePausesStartsNoTimer) {
  OpenLesson({Record({"One"}, "一", "1", "2.5")});
  StoreCode(80000);
  form().Timer3->setEnabled(true);
  Show(1);
  EXPECT_TRUE(form().Timer3->enabled());
  EXPECT_FALSE(form().Timer4->enabled());
}

}  // namespace
}  // namespace sundrel::testing
