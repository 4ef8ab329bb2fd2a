// Stepping through a lesson: first, previous, next and play, the two button sets of every
// panel, and which modes read the sentence they step to.
#include <gtest/gtest.h>

#include <optional>

#include "support/study_fixture.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::Record;
using testing::StudySession;
using testing::TimedLesson;
using Call = PlayerCall;

struct Sets {
  bool back;
  bool next;
};

// Expected sets after a step; the next button leaves the back set to the display of the
// sentence (enabled beyond sentence 1), which is not checked here.
struct ExpectedSets {
  // An empty back value means that the case does not check the back buttons.
  std::optional<bool> back;
  bool next;
};

// Takes the sentence panel's pair as the reference and checks the other three panels against it,
// so the result stands for all four. A mismatch is reported by button name and the test goes on.
Sets ButtonSets(Form1& form) {
  const bool back = form.SenBackCommand->Enabled();
  const bool next = form.SenNextCommand->Enabled();
  // The four panels' buttons always move together.
  for (CommandButton* b : {form.WriteSenBackCommand, form.WordBackCommand, &form.WriteCommand(1)})
    EXPECT_EQ(b->Enabled(), back) << b->Name().toStdString();
  for (CommandButton* b : {form.WriteSenNextCommand, form.WordNextCommand, &form.WriteCommand(2)})
    EXPECT_EQ(b->Enabled(), next) << b->Name().toStdString();
  return {back, next};
}

TEST(SentenceSteppingTest, StepsStayInsideTheLessonAndSwitchTheButtonSets) {
  struct Case {
    const char* name;
    int sentences;
    int from;
    bool next;  // next, else previous
    int to;
    ExpectedSets sets;
  };
  // At either end of the lesson the target equals the starting sentence: a step there moves
  // nothing, but it still sets the buttons and reads the sentence again.
  const Case cases[] = {
      {"next in the middle", 3, 1, true, 2, {std::nullopt, true}},
      {"next onto the last", 3, 2, true, 3, {std::nullopt, false}},
      {"next at the last stays", 3, 3, true, 3, {std::nullopt, false}},
      {"previous onto the first", 3, 2, false, 1, {false, true}},
      {"previous at the first stays", 3, 1, false, 1, {false, true}},
      {"previous in a one-sentence lesson", 1, 1, false, 1, {false, true}},
      {"next in a one-sentence lesson", 1, 1, true, 1, {std::nullopt, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session(TimedLesson(c.sentences), 2);
    SharedState& s = session.state();
    // Mode 2 reads on a step only when this count is above 0, as the table in the next test shows.
    // With 0 the player calls expected below would not come.
    s.SenReadCount = 1;
    session.SetLesson(TimedLesson(c.sentences), c.from);
    Form1& form = session.form();
    // Puts the back buttons by hand in the state that fits the starting sentence, so that
    // "previous onto the first" has to switch them off itself.
    for (CommandButton* b : {form.SenBackCommand, form.WriteSenBackCommand, form.WordBackCommand, &form.WriteCommand(1)})
      b->SetEnabled(c.from > 1);
    FakeMediaPlayer& player = session.Player();
    // Drops the calls made while the lesson was set up, so the first two recorded belong to the
    // step.
    player.clearCalls();
    // Any value but 0 will do; it shows that the step resets the count.
    s.CurrentReadCount = 5;
    // Through the buttons of another panel: every panel's buttons step the same way.
    if (c.next) {
      emit session.form().WordNextCommand->Click(-1);
    } else {
      emit session.form().WordBackCommand->Click(-1);
    }
    EXPECT_EQ(s.f, c.to);
    const Sets sets = ButtonSets(session.form());
    if (c.sets.back) { EXPECT_EQ(sets.back, *c.sets.back); }
    EXPECT_EQ(sets.next, c.sets.next);
    // The sentence shown is read from its start, afresh.
    EXPECT_EQ(s.CurrentReadCount, 0);
    // Sentence n of the timed lesson starts at 2n seconds, so a step onto sentence 3 seeks to 6,
    // and "previous" at sentence 1 seeks to 2 again.
    EXPECT_EQ(player.calls().mid(0, 2), QList<Call>({Call::SetPosition(2 * c.to), Call::Play()}));
    EXPECT_TRUE(session.form().ReadTimer->enabled());
  }
}

TEST(SentenceSteppingTest, AStepReadsTheSentenceOnlyInModesThatReadOnAStep) {
  struct Case {
    int mode;
    int readCount;  // the mode's read count
    bool reads;
  };
  // Modes 3 and 5 read even with a count of 0, and mode 9 does not read even with 5. In the other
  // rows a step reads exactly when the count is above 0.
  const Case cases[] = {{1, 1, true}, {1, 0, false}, {2, 3, true}, {2, 0, false}, {3, 0, true},
                        {4, 2, true}, {5, 0, true},  {6, 1, true}, {7, 0, false}, {8, 2, true},
                        {9, 5, false}, {10, 1, true}, {11, 0, false}, {12, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    StudySession session(TimedLesson(3), c.mode);
    SharedState& s = session.state();
    // Gives the same value to every count listed, so the table need not say which one belongs to
    // which mode.
    for (int* count : {&s.AllReadCount, &s.SenReadCount, &s.WriteReadCount, &s.RecordReadCount, &s.PenReadCount,
                       &s.ClickReadCount, &s.OrderReadCount, &s.BackReadCount, &s.MiniReadCount})
      *count = c.readCount;
    FakeMediaPlayer& player = session.Player();
    player.clearCalls();
    // Started by hand as if an earlier reading were waiting to repeat. The step must stop it in
    // modes that do not read as well.
    session.form().Timer4->setEnabled(true);
    session.app.modes().SenNextCommand_Click();
    EXPECT_EQ(player.count(Call::Kind::Play) > 0, c.reads);
    EXPECT_EQ(session.form().ReadTimer->enabled(), c.reads);
    EXPECT_FALSE(session.form().Timer4->enabled()) << "no repeat timer of an earlier reading is left";
    // The step goes from sentence 1 to sentence 2, which ends at 5 seconds.
    EXPECT_EQ(s.S2.number(), 5) << "the watch now compares with the sentence shown";
  }
}

TEST(SentenceSteppingTest, TheFirstSentenceIsReadHalfASecondLaterInEveryMode) {
  // Neither mode reads on an ordinary step here, mode 2 because its count is set to 0, so a
  // reading that comes can only be the delayed one.
  for (int mode : {2, 9}) {
    SCOPED_TRACE(mode);
    StudySession session(TimedLesson(3), mode);
    SharedState& s = session.state();
    s.SenReadCount = 0;
    // Starting on the last sentence makes the return to sentence 1 a real move, with both button
    // sets to be switched.
    session.SetLesson(TimedLesson(3), 3);
    FakeMediaPlayer& player = session.Player();
    player.clearCalls();
    session.app.modes().SenFrist();
    EXPECT_EQ(s.f, 1);
    const Sets sets = ButtonSets(session.form());
    EXPECT_FALSE(sets.back);
    EXPECT_TRUE(sets.next);
    // Word fill-in cues a sentence it shows at its start, without reading it, 50 ms later.
    session.Advance(100);
    const QList<Call> cue = mode == 9 ? QList<Call>({Call::SetPosition(2), Call::Play(), Call::Pause()}) : QList<Call>();
    // For mode 2 the expected list is empty, which means that the player has had no call at all so
    // far.
    EXPECT_EQ(player.calls().mid(0, 3), cue);
    player.clearCalls();
    // The clock now stands at 490 ms, just short of the half second; the next 20 ms carry it past
    // 500.
    session.Advance(390);
    EXPECT_EQ(player.count(Call::Kind::Play), 0);
    session.Advance(20);
    // The delayed reading seeks to the start and plays twice in a row, both times at 2 seconds.
    EXPECT_EQ(player.calls().mid(0, 4),
              QList<Call>({Call::SetPosition(2), Call::Play(), Call::SetPosition(2), Call::Play()}));
    EXPECT_TRUE(session.form().ReadTimer->enabled());
    // The timer has to switch itself off once it has fired, or it would start the sentence again
    // each time it ran out.
    EXPECT_FALSE(session.form().Timer25[Form1::kFirstSentencePlay]->enabled());
  }
}

TEST(SentenceSteppingTest, TheFirstSentenceButtonClosesTheResultsOfADictationTest) {
  StudySession session(TimedLesson(2), 4);
  session.state().WriteTestMode = 1;
  // Shown by hand, without running a dictation test, so only the closing is checked.
  session.form().ResultsPicture->SetVisible(true);
  emit session.form().SenBegainCommand->Click(-1);
  EXPECT_FALSE(session.form().ResultsPicture->Visible());
  EXPECT_EQ(session.state().f, 1);
}

TEST(SentenceSteppingTest, ThePlayButtonClearsABRepeatAndReadsTheWholeSentence) {
  StudySession session(TimedLesson(2), 2);
  SharedState& s = session.state();
  Form1& form = session.form();
  s.S1 = 2.5;  // the A and B points
  s.S2 = 2.8;
  // Two presses take A and B and a third restarts the loop, so 3 stands for a repeat already in
  // use.
  s.ABPressCount = 3;
  form.ABReadCommand->SetCaption(QStringLiteral("A-B复读"));
  form.Picture7(39).SetVisible(true);
  FakeMediaPlayer& player = session.Player();
  player.clearCalls();
  emit form.SenPlayCommand->Click(-1);
  // Both points come back from the sentence's own times, 2 and 3, in place of 2.5 and 2.8.
  EXPECT_EQ(s.S1.number(), 2);
  EXPECT_EQ(s.S2.number(), 3);
  EXPECT_EQ(form.ABReadCommand->Caption(), "A-B");
  EXPECT_EQ(s.ABPressCount, 0);
  EXPECT_FALSE(form.Picture7(39).Visible());
  EXPECT_EQ(player.calls().mid(0, 2), QList<Call>({Call::SetPosition(2), Call::Play()}));

  // Without A-B repeat set, the current points are read as they are.
  s.S1 = 2.25;
  form.ABReadCommand->SetCaption(QStringLiteral("A-B"));
  // Without this the first call found below would still be the seek to 2 from the reading above.
  player.clearCalls();
  session.app.modes().SenPlayCommand_Click();
  // The seek goes to 2.25 and not to the sentence's start at 2: the button puts the points back
  // only when a repeat was set.
  EXPECT_EQ(player.calls().first(), Call::SetPosition(2.25));
}

}  // namespace
}  // namespace sundrel
