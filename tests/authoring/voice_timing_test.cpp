// The voice-timing dialog Form9 "语音制作" in the program on a small folder, its player the fake
// platform's: the time texts, the fine steps, taking and storing a sentence's start and end, the
// span, stepping, the slider and the recording's folder.

#include <QDir>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

#include "authoring/form9.h"
#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "menus/form2.h"
#include "menus/web_dictionary.h"
#include "presentation/current_sentence.h"
#include "support/lesson_program.h"
#include "tutorials/form11.h"
#include "window/design/form1.h"
#include "words/word_card.h"

namespace sundrel::testing {
namespace {

// Runs the timing dialog against a fake player and a clock that moves just when a test moves it,
// so positions can be stated to the millisecond. The usual path is to open the dialog, start the
// player, step the time, mark start and end, and read both times back from the lesson file. Text3
// holds the start and Text4 the end, in seconds as text; the player counts in milliseconds. The
// later tests use a fake desktop opener to see which folder or page was asked for.
constexpr int kLesson2Node = kSelfBuilt1Node + 2;
// Relative to the program folder. The folder carries the book's name and the file the lesson's
// number, so this is the recording of the lesson selected in SetUp.
const QString kRecording = QStringLiteral("Sound/[自建]课本1/2.mp3");

void Choose(MenuItem& item) { item.Action()->trigger(); }

// Times are texts in seconds without trailing zeros, so 300 ms reads "0.3" and 1000 ms reads "1".
// Three steps of 0.1 have to read "0.3", although the plain floating-point sum is slightly more. A
// step may go below zero, and a text that is no number counts as 0.
TEST(VoiceTimingTextTest, PositionsAndStepsAsTimeTexts) {
  EXPECT_EQ(TimeText(345), QStringLiteral("0.345"));
  EXPECT_EQ(TimeText(300), QStringLiteral("0.3"));
  EXPECT_EQ(TimeText(1000), QStringLiteral("1"));
  EXPECT_EQ(TimeText(0), QStringLiteral("0"));
  EXPECT_EQ(SteppedTime(QStringLiteral("1.345"), 0.1), QStringLiteral("1.445"));
  EXPECT_EQ(SteppedTime(QStringLiteral("0"), -0.1), QStringLiteral("-0.1"));
  EXPECT_EQ(SteppedTime(SteppedTime(SteppedTime(QStringLiteral("0"), 0.1), 0.1), 0.1), QStringLiteral("0.3"));
  EXPECT_EQ(SteppedTime(QStringLiteral("abc"), 0.1), QStringLiteral("0.1"));
  EXPECT_EQ(TimeMilliseconds(QStringLiteral("1.345")), 1345);
  // Exact halves go to the even neighbour: 0.5 ms becomes 0 and, on the next line, 1.5 ms becomes
  // 2.
  EXPECT_EQ(TimeMilliseconds(QStringLiteral("0.0005")), 0);
  EXPECT_EQ(TimeMilliseconds(QStringLiteral("0.0015")), 2);
  EXPECT_EQ(TimeMilliseconds(QStringLiteral("x")), 0);
  // A typed time beyond any recording is held at the ends of the whole-number range, as every
  // rounding to whole milliseconds is, never converted out of range.
  const struct {
    const char* typed;
    qint64 ms;
  } far[] = {
      {"1e20", 2147483647}, {"-1e20", -2147483647 - 1}, {"9.3e15", 2147483647},
      {"-1e300", -2147483647 - 1}, {"2147483.647", 2147483647}, {"-2147483.648", -2147483647 - 1},
  };
  // The last two entries are the limits themselves: 2147483.647 seconds is 2147483647 ms, which
  // still fits and must come out unaltered.
  for (const auto& c : far) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(TimeMilliseconds(QString::fromLatin1(c.typed)), c.ms);
  }
  // The track begins 105 inside each end of the slider. At width 9372 it runs from 105, value 0,
  // to 9267, value 100. Points outside it, such as 50 or 9372, give no value, so no seek follows.
  EXPECT_EQ(SliderSeekValue(105, 9372), 0);
  EXPECT_EQ(SliderSeekValue(9372 - 105, 9372), 100);
  EXPECT_EQ(SliderSeekValue(50, 9372), std::nullopt);
  EXPECT_EQ(SliderSeekValue(9372, 9372), std::nullopt);
}

class VoiceTimingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QStringList records = lesson::SplitRecords(LessonOf(3));
    // Start and end are fields 3 and 4, and both at "0" make a sentence untimed. ReplaceField
    // returns the new record, so the result is assigned back through the reference.
    for (QString& record : records) record = lesson::ReplaceField(lesson::ReplaceField(record, 3, u"0"), 4, u"0");
    program.WriteLesson(kTextbook, 1, LessonOf(2));
    program.WriteLesson(kSelfBuilt1, 2, Lesson(records));
    // The content is no real sound. The fake player does not need one, but the file has to exist,
    // because the open button depends on it.
    program.folder.WriteBytes(kRecording, QByteArray("mp3"));
    program.Start();
    program.Click(kLesson2Node);
    program.TakeMessages();
  }
  Form9& OpenDialog() {
    Choose(program.app().Form2->ytg(8));
    Form9& dialog = *program.app().Form9;
    Player().update();  // the open's completion
    return dialog;
  }
  // The cast is unchecked and holds because the test platform supplies fake players. It goes
  // through Form9, so the dialog has to be open first.
  FakeMediaPlayer& Player() { return static_cast<FakeMediaPlayer&>(program.app().Form9->MMControl1()); }
  // The clock moves first, then the player is told to catch up; without the update the dialog
  // would not hear of the new position.
  void Step(qint64 ms) {
    program.platform.manualClock.advance(ms);
    Player().update();
  }
  QStringList OnDisk() { return lesson::SplitRecords(program.LessonFile(kSelfBuilt1, 2)); }

  LessonProgram program;
};

TEST_F(VoiceTimingTest, LoadOpensTheRecordingWithoutPlaying) {
  Form9& dialog = OpenDialog();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(program.state().InputLoad, 1);
  EXPECT_TRUE(Player().source().endsWith(kRecording));
  EXPECT_NE(Player().state(), PlayState::Playing);
  EXPECT_TRUE(dialog.Command4->Enabled());
  EXPECT_TRUE(dialog.Command5->Enabled());
  EXPECT_TRUE(dialog.Slider1->Enabled());
  EXPECT_EQ(dialog.Text1->Text(), QStringLiteral("w1x1 w1x2 w1x3"));
  EXPECT_EQ(dialog.Text3->Text(), QStringLiteral("0"));
  // No end is marked yet, so there is no span to play. The first of three sentences is current, so
  // going back is off and going on is possible.
  EXPECT_FALSE(dialog.Command6->Enabled());
  EXPECT_FALSE(dialog.Command2->Enabled());
  EXPECT_TRUE(dialog.Command1->Enabled());
}

TEST_F(VoiceTimingTest, MarksTakeThePlaybackPositionAndTheEndStoresBoth) {
  Form9& dialog = OpenDialog();
  dialog.Command3_Click();  // "打开": plays
  Step(345);
  dialog.Command4_Click();
  EXPECT_EQ(dialog.Text3->Text(), QStringLiteral("0.345"));
  emit dialog.Command10->Click(-1);  // start + 0.1
  // 345 + 655 makes 1000 ms, which is written "1". The fine step changed the start text and not
  // the playback position.
  Step(655);
  dialog.Command5_Click();
  EXPECT_EQ(dialog.Text4->Text(), QStringLiteral("1"));
  EXPECT_NE(Player().state(), PlayState::Playing);
  EXPECT_TRUE(dialog.Command6->Enabled());
  // No separate save is needed: marking the end writes both times, including the start as
  // corrected by the fine step, 0.445.
  const QStringList disk = OnDisk();
  EXPECT_EQ(lesson::Field(disk[0], 3), QStringLiteral("0.445"));
  EXPECT_EQ(lesson::Field(disk[0], 4), QStringLiteral("1"));
}

// No start is marked, so its box still holds "0". The file gets 0.01 in its place, while the end
// is stored as taken, 1.5.
TEST_F(VoiceTimingTest, FirstSentenceStartingAtZeroIsStoredAsOneHundredth) {
  Form9& dialog = OpenDialog();
  dialog.Command3_Click();
  Step(1500);
  dialog.Command5_Click();
  EXPECT_EQ(lesson::Field(OnDisk()[0], 3), QStringLiteral("0.01"));
  EXPECT_EQ(lesson::Field(OnDisk()[0], 4), QStringLiteral("1.5"));
}

TEST_F(VoiceTimingTest, NextOntoAnUntimedSentenceStartsItWhereThePlaybackStopped) {
  Form9& dialog = OpenDialog();
  dialog.Command3_Click();
  Step(2000);
  dialog.Command5_Click();
  dialog.Command1_Click();
  EXPECT_EQ(program.state().f, 2);
  EXPECT_EQ(dialog.Text1->Text(), QStringLiteral("w2x1 w2x2 w2x3"));
  // The sentence has no times of its own, so both boxes take the position where the last one
  // ended, and playback goes on from there.
  EXPECT_EQ(dialog.Text3->Text(), QStringLiteral("2"));
  EXPECT_EQ(dialog.Text4->Text(), QStringLiteral("2"));
  EXPECT_EQ(Player().state(), PlayState::Playing);
  // The end box shows just the position taken over, so the span stays off until an end is marked.
  EXPECT_FALSE(dialog.Command6->Enabled());
  EXPECT_TRUE(dialog.Command2->Enabled());
  // The second step reaches sentence 3, the last one, where going on is switched off.
  dialog.Command1_Click();
  EXPECT_FALSE(dialog.Command1->Enabled());
}

TEST_F(VoiceTimingTest, SpanPlaysFromStartAndStopsAtTheEnd) {
  Form9& dialog = OpenDialog();
  dialog.Text3->SetText(QStringLiteral("1.2"));
  dialog.Text4->SetText(QStringLiteral("1.5"));
  dialog.Command6_Click();
  EXPECT_EQ(Player().seeks().back(), 1200);
  EXPECT_EQ(Player().state(), PlayState::Playing);
  // Seventy steps of 5 ms make 350 ms, enough to pass the 300 ms span. The end is noticed at an
  // update, so the steps have to be small for the player to stop within 10 ms of it.
  for (int i = 0; i < 70; ++i) Step(5);
  EXPECT_NE(Player().state(), PlayState::Playing);
  EXPECT_GE(Player().position(), 1500);
  EXPECT_LT(Player().position(), 1510);
}

// A start typed far beyond the recording: the span is reversed, so nothing plays and nothing moves.
TEST_F(VoiceTimingTest, SpanFromAFarStartPlaysNothing) {
  Form9& dialog = OpenDialog();
  // Opening may already have made seeks, so the count is compared instead of expecting none. The
  // far start is held at 2147483647 ms, well past the end at 1500.
  const qsizetype seeks = Player().seeks().size();
  dialog.Text3->SetText(QStringLiteral("1e20"));
  dialog.Text4->SetText(QStringLiteral("1.5"));
  dialog.Command6_Click();
  EXPECT_EQ(Player().seeks().size(), seeks);
  EXPECT_NE(Player().state(), PlayState::Playing);
}

TEST_F(VoiceTimingTest, SliderSeeksByItsTrackAndFollowsThePosition) {
  Form9& dialog = OpenDialog();
  // Slider values are percentages of the recording's length, so the test needs a known one: 50
  // stands for 5000 ms.
  Player().setDurationMs(10000);
  dialog.Command3_Click();
  Player().update();
  const float width = dialog.Slider1->Width();
  dialog.Slider1_MouseDown();
  // The middle of the track: half of what is left after 105 at each end, added to the first 105.
  dialog.Slider1_MouseUp(105 + (width - 210) / 2);
  EXPECT_EQ(dialog.Slider1->Value(), 50);
  EXPECT_EQ(Player().seeks().back(), 5000);
  Step(1000);
  // Playback went on from 5000 ms after the release, so one second later it is at 6000 of 10000.
  EXPECT_EQ(dialog.Slider1->Value(), 60);
}

TEST_F(VoiceTimingTest, OpenButtonFollowsTheRecordingOnDisk) {
  Form9& dialog = OpenDialog();
  program.platform.manualClock.advance(1000);
  EXPECT_TRUE(dialog.Command3->Enabled());
  ASSERT_TRUE(QFile::remove(program.folder.Path() + "/" + kRecording));
  // Moving the clock is enough here, without an update of the player: the dialog looks at the disk
  // again as time passes.
  program.platform.manualClock.advance(1000);
  EXPECT_FALSE(dialog.Command3->Enabled());
}

TEST_F(VoiceTimingTest, AddMp3OpensTheBooksSoundFolderOnlyWhenItExists) {
  Form9& dialog = OpenDialog();
  dialog.Command8_Click();
  ASSERT_EQ(program.platform.fakeOpener.opened.size(), 1);
  EXPECT_EQ(program.platform.fakeOpener.opened[0],
            QUrl::fromLocalFile(QDir(program.folder.Path()).absoluteFilePath(QStringLiteral("Sound/[自建]课本1"))));
  auto messages = program.TakeMessages();
  ASSERT_EQ(messages.size(), 1U);
  EXPECT_TRUE(messages[0].prompt.contains(QStringLiteral("2.mp3”")));
  // The folder holds the recording, so it has to be removed with its contents.
  ASSERT_TRUE(QDir(program.folder.Path() + "/Sound/[自建]课本1").removeRecursively());
  dialog.Command8_Click();
  // The opener's count stays at 1, so the second click never reached the desktop. It shows two
  // messages instead of one.
  EXPECT_EQ(program.platform.fakeOpener.opened.size(), 1);
  EXPECT_EQ(program.TakeMessages().size(), 2U);
}

// "网络查词" and "添加MP3" on a desktop that has no browser or no file manager: one notice
// names the address or the folder, so that the learner can open it by hand; a desktop that
// opens them shows nothing more.
TEST_F(VoiceTimingTest, ADesktopThatCannotOpenThePageOrTheFolderLeavesANoticeNamingIt) {
  // Both actions go through the same opener, so one table covers them. A case expects its usual
  // number of notices, plus one more when the opener reports failure: 0 and 1 for the page, 1 and
  // 2 for the folder.
  struct Case {
    const char* what;
    std::function<void()> open;
    QString named;        // what the notice names
    std::size_t before;   // the notices the action shows in any case
  };
  const Case cases[] = {
      {"网络查词",
       [this] {
         // The word to look up is read from the word card's label, so it has to be set before the
         // menu item is chosen.
         program.app().wordCard().Window->WordEnglishTextLabel->SetCaption(QStringLiteral("apple"));
         Choose(program.app().Form2->WebFindWord(0));
       },
       WebDictionaryAddress(program.state().DicIndex, QStringLiteral("apple"))->toString(QUrl::FullyEncoded), 0},
      {"添加MP3", [this] { OpenDialog().Command8_Click(); },
       QDir::toNativeSeparators(QDir(program.folder.Path()).absoluteFilePath(QStringLiteral("Sound/[自建]课本1"))), 1},
  };
  for (const Case& c : cases) {
    for (const bool opens : {true, false}) {
      SCOPED_TRACE(::testing::Message() << c.what << (opens ? ", opened" : ", not opened"));
      program.platform.fakeOpener.answer = opens;
      // Opener and messages are emptied before each round, as the counts below are for this one
      // action.
      program.platform.fakeOpener.opened.clear();
      program.TakeMessages();
      c.open();
      EXPECT_EQ(program.platform.fakeOpener.opened.size(), 1U);
      const auto messages = program.TakeMessages();
      ASSERT_EQ(messages.size(), c.before + (opens ? 0 : 1));
      if (opens) continue;
      // The failure notice comes after the action's usual message, so it is the last in the list.
      EXPECT_EQ(messages.back().title, QStringLiteral("提示"));
      EXPECT_EQ(messages.back().Icon(), vbInformation);
      EXPECT_TRUE(messages.back().prompt.contains(c.named)) << messages.back().prompt.toStdString();
    }
  }
}

TEST_F(VoiceTimingTest, InstructionsOpenInTheHelpViewer) {
  Form9& dialog = OpenDialog();
  dialog.Label2_Click();
  Form11& viewer = *program.app().Form11;
  EXPECT_EQ(viewer.Label1->Caption(), QStringLiteral("使用说明"));
  EXPECT_TRUE(viewer.isVisible());
}

TEST_F(VoiceTimingTest, ClosingClearsInputLoadAndClosesThePlayer) {
  OpenDialog();
  // Taken before the unload, because Player() goes through Form9, and source() is read after the
  // form has gone.
  FakeMediaPlayer& player = Player();
  ASSERT_TRUE(program.app().Form9.Unload());
  EXPECT_EQ(program.state().InputLoad, 0);
  EXPECT_TRUE(player.source().isEmpty());
}

}  // namespace
}  // namespace sundrel::testing
