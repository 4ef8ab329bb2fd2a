// Repeat reading and automatic advance: a sentence is read the mode's read count times with
// the mode's pause between, then the mode moves on, waits, or reads the Chinese line.
#include <gtest/gtest.h>

#include "support/study_fixture.h"
#include "library/lesson_library.h"
#include "media/chinese_speech.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "stats/statistics.h"
#include "window/design/form1.h"
#include "modes/study_mode.h"
#include "app/settings_slots.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;
using testing::Record;
using testing::StudySession;
using testing::TimedLesson;

// Writes the same count to all nine fields through pointers into `s`, so a table of cases can vary
// the mode without knowing which count that mode reads.
void SetAllReadCounts(SharedState& s, int count) {
  for (int* c : {&s.AllReadCount, &s.SenReadCount, &s.WriteReadCount, &s.RecordReadCount, &s.PenReadCount,
                 &s.ClickReadCount, &s.OrderReadCount, &s.BackReadCount, &s.MiniReadCount})
    *c = count;
}

TEST(RepeatReadingTest, SentenceStudyReadsTheCountThenMovesOnWhenAutomatic) {
  struct Case {
    const char* name;
    int readCount;
    int playMode;
    // Start positions in seconds as the player was told to seek: sentence 1 of the timed lesson
    // starts at 2, sentence 2 at 4, sentence 3 at 6.
    QList<double> starts;  // the readings begun within 2.5 s of pressing play
    int readings;        // the readings ended
    int f;
  };
  // `starts` can be longer than `readings`, since the last reading may still be running when time
  // is up. In the first case sentence 1 is read twice and sentence 2 begun: three seeks, two
  // readings ended, f = 2. In the third f has gone back to 1, but no third seek has come yet.
  const Case cases[] = {
      {"two readings, then the next sentence", 2, 1, {2, 2, 4}, 2, 2},
      {"read count 0: the play button reads once, no advance", 0, 1, {2}, 1, 1},
      {"one reading, the next one, then back to the first", 1, 1, {2, 4}, 2, 1},
      {"manual next sentence: the sentence stays", 2, 0, {2, 2}, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session(TimedLesson(2), 2);
    SharedState& s = session.state();
    s.SenReadCount = c.readCount;
    s.PlayMode = c.playMode;
    // With the Chinese read-aloud on, the turn after the last reading would go to the Chinese line
    // and the advance would wait for it.
    s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
    FakeMediaPlayer& player = session.Player();
    // Drops the seeks made while the session was set up, so that the list begins with the play
    // command.
    player.clearCalls();
    // Goes through the button's signal, so its connection to the handler is tested too. The other
    // tests call the handler directly.
    emit session.form().SenPlayCommand->Click(-1);
    session.Advance(2500);
    EXPECT_EQ(player.seeks(), c.starts);
    EXPECT_EQ(session.app.stats().SpokenNum, c.readings);
    EXPECT_EQ(s.f, c.f);
  }
}

TEST(RepeatReadingTest, ThePauseCodeIsThePauseBetweenReadings) {
  StudySession session(TimedLesson(1), 2);
  SharedState& s = session.state();
  s.SenReadCount = 2;
  session.form().Timer3->setInterval(2000);
  FakeMediaPlayer& player = session.Player();
  player.clearCalls();
  session.app.modes().SenPlayCommand_Click();
  // The reading ends about 1000 ms in and the 2000 ms pause starts then. At 3000 ms it is not
  // quite over, and 20 ms later the second reading must have begun.
  session.Advance(1000 + 10 + 1990);
  EXPECT_EQ(player.seeks(), QList<double>({2})) << "still pausing";
  session.Advance(20);
  EXPECT_EQ(player.seeks(), QList<double>({2, 2}));
}

TEST(RepeatReadingTest, ExerciseModesStopAfterTheReadingsAndTextRecallReadsOnce) {
  struct Case {
    int mode;
    int readCount;
    int readings;
  };
  // The first five modes follow their read count. Modes 3, 9 and 5 are given 5 and must still read
  // once.
  const Case cases[] = {{4, 2, 2}, {7, 3, 3}, {8, 1, 1}, {10, 2, 2}, {11, 2, 2}, {3, 5, 1}, {9, 5, 1}, {5, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    StudySession session(TimedLesson(3), c.mode);
    SharedState& s = session.state();
    SetAllReadCounts(s, c.readCount);
    // This setting makes sentence study move on, so f staying at 1 shows that these modes do not
    // follow it.
    s.PlayMode = 1;
    session.Advance(100);  // a sentence shown in the word modes is cued at its start first
    FakeMediaPlayer& player = session.Player();
    player.clearCalls();
    session.app.modes().SenPlayCommand_Click();
    session.Advance(8000);
    EXPECT_EQ(session.app.stats().SpokenNum, c.readings);
    EXPECT_EQ(player.seeks().size(), c.readings);
    EXPECT_EQ(s.f, 1) << "the exercise or the learner moves on";
    EXPECT_FALSE(session.app.Form16.IsLoaded()) << "no Chinese read-aloud while it is off";
  }
}

TEST(RepeatReadingTest, TheChineseReadAloudTakesTheTurnAfterTheLastReading) {
  struct Case {
    int mode;
    const char* tm14;
    bool chinese;
  };
  // A damaged switch ("2") sends the advancing modes to the Chinese line and the others nowhere.
  const Case cases[] = {{2, "1", true}, {2, "2", true}, {4, "1", true}, {4, "2", false},
                        {3, "1", true}, {9, "1", true}, {12, "1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " TM14 " << c.tm14);
    StudySession session(TimedLesson(3), c.mode);
    SharedState& s = session.state();
    // One reading only, so the first reading is also the last, and 1.5 seconds is enough to get
    // past it.
    SetAllReadCounts(s, 1);
    s.PlayMode = 1;
    s.TM14 = QString::fromLatin1(c.tm14);
    session.Advance(100);  // a sentence shown in the word modes is cued at its start first
    session.app.modes().SenPlayCommand_Click();
    session.Advance(1500);
    // The loaded Form16 is the sign that the Chinese line took its turn.
    EXPECT_EQ(session.app.Form16.IsLoaded(), c.chinese);
    EXPECT_EQ(s.f, 1) << "the advance waits for the end of the Chinese line";
  }
}

TEST(RepeatReadingTest, SentenceStudyOpensTheNextLessonAtTheEndWhenTicked) {
  // An empty lesson and a copy of the sample folder: opening a next lesson needs a real book with
  // several lessons on disk.
  StudySession session({}, 2, false, std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
  SharedState& s = session.state();
  Form1& form = session.form();
  ASSERT_EQ(s.LessonIndex, 1);
  ASSERT_EQ(s.NodeIndex, 3);
  // The caption is the book's lesson count as the advance sees it. In the mini mode test the same
  // 3 makes lesson 3 the last one, followed by lesson 1.
  form.BookLessonCountLabel->SetCaption(QStringLiteral("3"));
  s.SenReadCount = 1;
  s.PlayMode = 1;
  session.app.Form2->AutoNextLesson->SetChecked(true);
  s.f = s.AllSenCount;
  // Changing `f` alone shows nothing new. The last sentence has to be presented before the play
  // command can read it.
  session.app.presentation().ShowCurrentSen();
  session.app.modes().SenPlayCommand_Click();
  ASSERT_TRUE(session.AdvanceUntil([&] { return s.LessonIndex != 1; }, 10000));
  EXPECT_EQ(s.LessonIndex, 2);
  EXPECT_EQ(s.NodeIndex, 4);
  EXPECT_EQ(s.CurrentBook, "入门英语第一册");
  EXPECT_EQ(s.f, 1);
  EXPECT_TRUE(form.TreeView1->Nodes(4).Selected());
}

TEST(RepeatReadingTest, MiniModeLoopsTheLessonOrGoesOnThroughTheBook) {
  struct Case {
    const char* name;
    int miniNextLesson;
    int lesson;  // the lesson open at its last sentence
    int nextLesson;
  };
  const Case cases[] = {
      {"the lesson again", 0, 2, 2},
      {"the next lesson", 1, 2, 3},
      {"after the book's last lesson its first", 1, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session({}, 12, false, std::make_unique<ProgramFolder>(ProgramFolder::CopyOfSample()));
    SharedState& s = session.state();
    Form1& form = session.form();
    form.BookLessonCountLabel->SetCaption(QStringLiteral("3"));
    // The book's lessons start at tree node 3, so lesson n is node n + 2: lesson 2 is opened by
    // node 4.
    session.app.library().TreeView1_NodeClick(2 + c.lesson);
    ASSERT_EQ(s.LessonIndex, c.lesson);
    s.ModeIndex = StudyMode::Mini;
    s.MiniReadCount = 1;
    s.MiniNextLesson = c.miniNextLesson;
    s.f = s.AllSenCount;
    session.app.presentation().ShowCurrentSen();
    // Fields in the caption are separated by # and counted from 0, so this takes the third one,
    // the sentence's start. It is read now, while the lesson is the one the loop has to return to.
    const double firstStart = form.BasicLabel(1).Caption().section(u'#', 2, 2).toDouble();
    FakeMediaPlayer& player = session.Player();
    player.clearCalls();
    session.app.modes().SenPlayCommand_Click();
    // Looping changes no lesson number that could be waited for, so this case runs a fixed time
    // and is judged by its seeks: the first is the last sentence, the second must be sentence 1.
    if (c.miniNextLesson == 0) {
      session.Advance(8000);
    } else {
      ASSERT_TRUE(session.AdvanceUntil([&] { return s.LessonIndex != c.lesson; }, 8000));
    }
    EXPECT_EQ(s.LessonIndex, c.nextLesson);
    EXPECT_EQ(s.NodeIndex, 2 + c.nextLesson);
    if (c.miniNextLesson == 0) {
      ASSERT_GE(player.seeks().size(), 2);
      EXPECT_EQ(player.seeks()[1], firstStart) << "after the last sentence, sentence 1 is read";
    } else {
      EXPECT_EQ(s.f, 1);
    }
  }
}

TEST(RepeatReadingTest, FullTextPlaysOnWithContinuousPlayAndEndsAsChosen) {
  struct Case {
    const char* name;
    const char* tm24;
    int readEnd;  // the ticked item of "连续播放完成后"
    QList<double> starts;
    int f;
  };
  // Each case starts on sentence 2, hence the first seek to 4. With continuous play it goes on to
  // 6, the last sentence. There it either stops with f = 3 or returns to start 2 with f = 1.
  const Case cases[] = {
      {"continuous play off: the sentence stays", "0", 0, {4}, 2},
      {"stop at the lesson's end", "1", 0, {4, 6}, 3},
      {"back to the first sentence", "1", 1, {4, 6, 2, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StudySession session(TimedLesson(3), 1);
    SharedState& s = session.state();
    Form1& form = session.form();
    s.AllReadCount = 1;
    s.TM24 = QString::fromLatin1(c.tm24);
    for (int i = 0; i <= 2; ++i) session.app.Form2->ReadEnd(i).SetChecked(i == c.readEnd);
    session.SetLesson(TimedLesson(3), 2);
    // Scrolls the page away from its top, so that the return to 0 is a visible change.
    form.AllWordMainPicture->SetTop(-600);
    FakeMediaPlayer& player = session.Player();
    player.clearCalls();
    session.app.modes().SenPlayCommand_Click();
    session.Advance(3000);
    EXPECT_EQ(player.seeks(), c.starts);
    EXPECT_EQ(s.f, c.f);
    if (c.readEnd == 1) {
      EXPECT_EQ(form.AllWordMainPicture->Top(), 0) << "the page is back at its top";
      // 255 is the scroll mark's place at the top of its track, the same offset the next test adds
      // to the scrolled distance.
      EXPECT_EQ(form.AllWordMoveImage->Top(), 255);
    }
  }
}

TEST(RepeatReadingTest, FullTextKeepsTheSentenceInViewOnThePage) {
  StudySession session(TimedLesson(2), 1);
  SharedState& s = session.state();
  Form1& form = session.form();
  PictureBox& view = *form.AllWordTextPicture;
  PictureBox& page = *form.AllWordMainPicture;
  // Three viewports high, so the page has room to move up by half a viewport and the scroll
  // percentage stays below 100.
  page.SetHeight(view.Height() * 3);
  // The current sentence's last token stands below the viewport.
  for (int i = 1; i <= 3; ++i) {
    form.AllWordTextLabel.Load(i);
    form.AllWordLine.Load(i);
    form.AllWordTextLabel(i).Move(300, view.Height() + 400 * i, 600, 300);
    form.AllWordLine(i).SetVisible(i <= 2);
  }
  s.AllReadCount = 1;
  // Continuous play is off, so the sentence stays and the page moves only to keep it in view.
  s.TM24 = QStringLiteral("0");
  session.app.modes().SenPlayCommand_Click();
  session.Advance(1100);
  const double half = std::floor(view.Height() / 2);
  EXPECT_EQ(page.Top(), -half) << "moved up by half the viewport";
  const double percent = std::floor(half / (page.Height() - view.Height()) * 100);
  // The mark's travel is the space between the two arrow buttons less its own height and 255. A
  // viewport of 6000 gives a page of 18000 and floor(3000 / 12000 * 100) = 25 percent; with a
  // travel of 4000 the mark then stands at 25 * 4000 / 100 + 255 = 1255.
  EXPECT_NEAR(form.AllWordMoveImage->Top(),
              percent *
                      (form.AllWordDownCommand->Top() - form.AllWordUpCommand->Top() -
                       form.AllWordMoveImage->Height() - 255) /
                      100 +
                  255,
              0.01);
}

}  // namespace
}  // namespace sundrel
