// The sentence-study panel on the fake engine and the test clock. A-B repeat: the button takes its points
// from the playing position, the stretch loops with the mode's read count and pause, later presses
// start the loop again, "朗读" gives back the whole sentence; a point B at or before A sets no loop.
// The panel's other handlers: its words, its bare area, the first-sentence buttons, the note box.
#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/exercises/exercises.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/controls/drawn_controls.h"
#include "platform/controls/input_codes.h"
#include "platform/media/fake_media_player.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/commands/commands.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "words/word_card.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::Record;
using testing::StudySession;

constexpr int kAlt = 18;
constexpr int kPause = 500;  // the mode's pause between readings in these tests

// Sentence study on a sentence that plays from 0.5 s to 4 s, then a second one; three readings
// with a pause of kPause, no automatic next sentence.
class SentenceStudyPanel : public ::testing::Test {
 protected:
  SentenceStudyPanel()
      : session({Record({"Good", "morning", "to", "you"}, "0.5", "4"), Record({"See", "you"}, "5", "6")},
                StudyMode::SentenceStudy) {
    s().SenReadCount = 3;
    s().PlayMode = 0;
    form().Timer3->setInterval(kPause);
    button = testing::ReachableButton(form().ABReadCommand);
  }

  SharedState& s() { return session.state(); }
  Form1& form() { return session.form(); }
  FakeMediaPlayer& player() { return session.Player(); }
  QString Caption() { return form().ABReadCommand->Caption(); }
  QString Hint() { return form().Label1(elements::kAbRepeatHintText).Caption(); }
  bool HintShows() { return form().Picture7(elements::kAbRepeatHint).Visible(); }
  void Press() { QTest::mousePress(button, Qt::LeftButton); QTest::mouseRelease(button, Qt::LeftButton); }
  void Hover() { emit form().ABReadCommand->MouseMove(-1, 0, 0, 10, 10); }
  void Play() {
    player().clearCalls();
    emit form().SenPlayCommand->Click(-1);
  }
  // Plays on until the position is `seconds`.
  void PlayTo(double seconds) { ASSERT_TRUE(session.AdvanceUntil([&] { return player().position() >= seconds; }, 10000)); }

  StudySession session;
  QAbstractButton* button = nullptr;
};

TEST_F(SentenceStudyPanel, TheTwoPressesTakeAAndBWhileTheSentencePlaysAndTheStretchLoops) {
  ASSERT_NE(button, nullptr);
  Play();
  ASSERT_TRUE(form().ABReadCommand->Enabled());
  // Before any press the pointer on the button offers point A.
  Hover();
  EXPECT_EQ(Caption(), "开始点");
  EXPECT_EQ(Hint(), "点击选取朗读开始点");
  EXPECT_TRUE(HintShows());
  EXPECT_FLOAT_EQ(form().Picture7(elements::kAbRepeatHint).Width(),
                  form().Label1(elements::kAbRepeatHintText).Width() + 150 * s().DpiRatio);

  PlayTo(1.0);
  Press();
  EXPECT_EQ(s().ABPressCount, 1);
  EXPECT_EQ(Caption(), "结束点");
  EXPECT_EQ(Hint(), "点击选取朗读结束点");
  EXPECT_DOUBLE_EQ(s().S1.number(), 1.0);
  EXPECT_DOUBLE_EQ(s().S2.number(), 4.0) << "A .. the sentence's end until B is taken";
  // After the first press the pointer changes nothing.
  Hover();
  EXPECT_EQ(Caption(), "结束点");

  PlayTo(2.5);
  Press();
  EXPECT_EQ(Caption(), "A-B复读");
  EXPECT_EQ(Hint(), "点击可进行A-B复读");
  EXPECT_DOUBLE_EQ(s().S2.number(), 2.5);

  // The watch stops at B; after the pause A..B plays again, until the third reading (the one
  // that reached B counts).
  session.Advance(20);
  EXPECT_EQ(s().CurrentReadCount, 1);
  EXPECT_EQ(player().state(), PlayState::Paused);
  EXPECT_LT(player().position(), 2.55);
  EXPECT_TRUE(form().ABReadCommand->Enabled()) << "a set loop keeps its button while paused";
  session.Advance(kPause + 3 * (1500 + kPause) + 100);
  EXPECT_EQ(player().seeks(), QList<double>({0.5, 1.0, 1.0}));
  EXPECT_EQ(s().CurrentReadCount, 3);
  EXPECT_EQ(s().f, 1);
}

TEST_F(SentenceStudyPanel, ALaterPressRestartsFromAAndTheReadButtonGivesBackTheWholeSentence) {
  Play();
  PlayTo(1.0);
  Press();
  PlayTo(2.5);
  Press();
  session.Advance(20 + kPause + 700);  // in the second reading of the stretch
  ASSERT_EQ(s().CurrentReadCount, 1);
  player().clearCalls();
  for (int press = 3; press <= 4; ++press) {
    SCOPED_TRACE(press);
    Press();
    EXPECT_EQ(s().ABPressCount, press);
    EXPECT_EQ(Caption(), "A-B复读");
    EXPECT_EQ(Hint(), "点击“朗读”按钮恢复整句朗读");
    EXPECT_EQ(s().CurrentReadCount, 0);
    EXPECT_EQ(player().seeks().back(), 1.0);
    EXPECT_EQ(player().state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(s().S2.number(), 2.5) << "B stays";
    session.Advance(300);
  }
  // "朗读": the sentence's own start and end, the button at rest.
  Play();
  EXPECT_DOUBLE_EQ(s().S1.number(), 0.5);
  EXPECT_DOUBLE_EQ(s().S2.number(), 4.0);
  EXPECT_EQ(Caption(), "A-B");
  EXPECT_EQ(s().ABPressCount, 0);
  EXPECT_FALSE(HintShows());
  EXPECT_EQ(player().seeks(), QList<double>({0.5}));
}

TEST_F(SentenceStudyPanel, APointBAtOrBeforeASetsNoLoop) {
  Play();
  PlayTo(1.0);
  Press();
  // The sentence plays to its end and starts again from A after the pause; a press right at A
  // is no point B.
  ASSERT_TRUE(session.AdvanceUntil([&] { return player().seeks().size() == 2; }, 10000));
  ASSERT_EQ(player().position(), 1.0);
  Press();
  EXPECT_EQ(s().ABPressCount, 1);
  EXPECT_EQ(Caption(), "结束点");
  EXPECT_EQ(Hint(), "点击选取朗读结束点");
  EXPECT_DOUBLE_EQ(s().S2.number(), 4.0);
  // The next press later in the sentence is point B.
  PlayTo(1.6);
  Press();
  EXPECT_EQ(Caption(), "A-B复读");
  EXPECT_NEAR(s().S2.number(), 1.6, 0.011);
}

TEST_F(SentenceStudyPanel, NoPointIsTakenWhilePausedNeitherByTheButtonNorByAlt) {
  // Nothing plays yet: the button is disabled.
  ASSERT_FALSE(form().ABReadCommand->Enabled());
  Press();
  session.app.commands().Form_KeyDown(kAlt, 0);
  EXPECT_EQ(s().ABPressCount, 0);
  EXPECT_EQ(Caption(), "A-B");
  // While the sentence plays, Alt is a press.
  Play();
  PlayTo(1.2);
  session.app.commands().Form_KeyDown(kAlt, 0);
  session.app.commands().Form_KeyUp(kAlt, 0);
  EXPECT_EQ(Caption(), "结束点");
  EXPECT_NEAR(s().S1.number(), 1.2, 0.011);
  // Paused before B: the button goes off and the state stays.
  session.app.media().VoicePause();
  EXPECT_FALSE(form().ABReadCommand->Enabled());
  session.app.commands().Form_KeyDown(kAlt, 0);
  EXPECT_EQ(s().ABPressCount, 1);
}

TEST_F(SentenceStudyPanel, ASentenceChangeOrAModeSwitchPutsTheButtonAtRest) {
  struct Case {
    const char* name;
    void (*act)(StudySession&);
    double s1, s2;  // the stretch afterwards
  };
  const Case cases[] = {
      {"next sentence", [](StudySession& x) { x.app.modes().SenNextCommand_Click(); }, 5, 6},
      {"mode switch: the points stay", [](StudySession& x) { x.app.modes().ModeSelect(); }, 1.0, 2.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s().f = 1;
    session.app.presentation().ShowCurrentSen();
    Play();
    PlayTo(1.0);
    Press();
    PlayTo(2.5);
    Press();
    ASSERT_EQ(Caption(), "A-B复读");
    c.act(session);
    EXPECT_EQ(Caption(), "A-B");
    EXPECT_EQ(s().ABPressCount, 0);
    EXPECT_FALSE(HintShows());
    EXPECT_DOUBLE_EQ(s().S1.number(), c.s1);
    EXPECT_DOUBLE_EQ(s().S2.number(), c.s2);
  }
}

TEST_F(SentenceStudyPanel, ThePointerOnTheBarePanelHidesTheHintAndTheLeftButtonPauses) {
  Play();
  Hover();
  ASSERT_TRUE(HintShows());
  emit form().SenModePicture->MouseMove(-1, 0, 0, 50, 50);
  EXPECT_FALSE(HintShows());
  EXPECT_EQ(Caption(), "开始点") << "the state stays";
  emit form().SenModePicture->MouseDown(-1, 1, 0, 50, 50);
  EXPECT_EQ(player().state(), PlayState::Paused);
}

TEST_F(SentenceStudyPanel, ThePointerMovingOntoAnotherWordLetsTheWordCardGo) {
  Timer& cardHide = *form().Timer25[Form1::kHideWordCard];
  const struct {
    const char* name;
    int token;
    bool editing;
    bool hides;
  } moves[] = {
      {"onto a word", 1, false, true},
      {"on over the same word", 1, false, false},
      {"onto the blank after it", 2, false, false},
      {"onto the next word while the card is edited", 3, true, false},
      {"onto a word again", 5, false, true},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.name);
    cardHide.setEnabled(false);
    s().WordEditMode = m.editing;
    emit form().SenWordLabel.Events().MouseMove(m.token, 0, 0, 10, 10);
    EXPECT_EQ(cardHide.enabled(), m.hides);
    EXPECT_EQ(s().HoverLabelIndex, m.token);
  }
}

TEST_F(SentenceStudyPanel, APressOnAWordReadsItAndAHoldOpensWordBrowsing) {
  WordLookup& words = session.app.words();
  Timer& hold = *form().Timer25[Form1::kCurrentWordToBrowsing];
  s().WordEditMode = true;
  words.SenWordLabel_MouseDown(3, vbLeftButton);
  EXPECT_EQ(s().CurrentWriteIndex, 3);
  EXPECT_EQ(s().CurrentWord, "morning");
  EXPECT_TRUE(form().Timer25[Form1::kWordSoundOpen]->enabled()) << "the word is read";
  EXPECT_FALSE(s().WordEditMode);
  EXPECT_TRUE(hold.enabled());
  // Released early: the sentence panel stays.
  session.Advance(200);
  words.SenWordLabel_MouseUp();
  session.Advance(200);
  EXPECT_EQ(s().ModeIndex, StudyMode::SentenceStudy);
  // Held 300 ms: word browsing on that word, its way back to the tab's mode kept.
  words.SenWordLabel_MouseDown(3, vbLeftButton);
  session.Advance(300);
  EXPECT_EQ(s().ModeIndex, StudyMode::WordBrowsing);
  EXPECT_EQ(form().Label1(elements::kWordBrowsingHeadword).Caption(), "morning");
  EXPECT_TRUE(form().Picture7(elements::kWordBrowsingReturnTip).Visible());
}

TEST_F(SentenceStudyPanel, TheFirstSentenceButtonsSayWhereTheLessonBeginsAndEnds) {
  // At sentence 1 the look-alike "上一句" stands over the previous-sentence button.
  ASSERT_TRUE(form().Command2->Visible());
  emit form().Command2->Click(-1);
  EXPECT_TRUE(form().Picture7(elements::kFirstSentenceNotice).Visible());
  EXPECT_EQ(s().f, 1);
  session.Advance(1000);
  EXPECT_FALSE(form().Picture7(elements::kFirstSentenceNotice).Visible());
  // The pointer on the first-sentence button shows the way back for 1500 ms.
  emit form().SenBegainCommand->MouseMove(-1, 0, 0, 10, 10);
  EXPECT_TRUE(form().Picture7(elements::kLessonEndHint).Visible());
  EXPECT_TRUE(form().Timer25[Form1::kHideEndHints]->enabled());
  // Meanwhile the pointer over the panel leaves it; once the time is up the panel hides it.
  emit form().SenModePicture->MouseMove(-1, 0, 0, 50, 50);
  EXPECT_TRUE(form().Picture7(elements::kLessonEndHint).Visible());
  session.Advance(1500);
  EXPECT_FALSE(form().Picture7(elements::kLessonEndHint).Visible());
}

TEST_F(SentenceStudyPanel, TheNoteShowsOnTheNotePanelAsTypedAndIsStoredWhenTheBoxIsLeft) {
  TextBox& note = *form().SenNoteText;
  note.SetText(QStringLiteral("a greeting"));
  emit note.KeyUp(-1, 'g', 0);
  EXPECT_EQ(form().AllNoteText->Text(), "a greeting");
  note.SetText(QStringLiteral("a greeting, said in the morning"));
  emit note.MouseDown(-1, 1, 0, 10, 10);
  EXPECT_EQ(form().AllNoteText->Text(), "a greeting, said in the morning");
  EXPECT_EQ(lesson::Field(form().BasicLabel(1).Caption(), 5).value_or("?"), "") << "not stored while typing";
  emit note.LostFocus(-1);
  EXPECT_EQ(lesson::Field(form().BasicLabel(1).Caption(), 5).value_or("?"), "a greeting, said in the morning");
}

}  // namespace
}  // namespace sundrel
