// The running program studies the sample lesson: the play button reads a sentence from its
// start, the watch pauses it past its end, the sentence is read again and the lesson moves on.
#include <QAbstractButton>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/fake_platform.h"
#include "app/qt_platform.h"
#include "library/lesson_file.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "presentation/current_sentence.h"
#include "stats/statistics.h"
#include "window/design/form1.h"
#include "modes/study_mode.h"
#include "app/settings_slots.h"

namespace sundrel {
namespace {

using testing::ProgramFolder;

// Sentence study with two readings of each sentence and the automatic next sentence, as the
// settings menus set it; the recording opened as the lesson loader opens it.
void StudySentences(App& app, int readCount, int playMode) {
  SharedState& s = app.state;
  s.ModeIndex = StudyMode::SentenceStudy;
  s.SenReadCount = readCount;
  s.PlayMode = playMode;
  s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
  s.GetCurrentPath = app.Path(QStringLiteral("Sound\\") + s.CurrentBook + "\\" + QString::number(s.LessonIndex) + ".mp3");
  app.media().VoiceSet();
  app.media().VoiceOpen();
  app.presentation().ShowCurrentSen();
}

void ClickPlay(Form1& form) {
  auto* button = form.SenPlayCommand->findChild<QAbstractButton*>();
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
}

double Seconds(const QString& record, int field) { return lesson::Field(record, field).value_or("").toDouble(); }

TEST(StudyProgramTest, SentenceStudyReadsRepeatsAndMovesOnThroughTheSampleLesson) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  FakePlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  Form1& form = *app.Form1;
  SharedState& s = app.state;
  ASSERT_EQ(s.f, 1);
  StudySentences(app, 2, 1);
  const QString first = form.BasicLabel(1).Caption();
  const QString second = form.BasicLabel(2).Caption();
  const double end1 = Seconds(first, 4);
  EXPECT_EQ(form.SenWordLabel(1).Caption(), "Hello");
  EXPECT_TRUE(form.SenWordLabel(1).Visible());

  auto& player = static_cast<FakeMediaPlayer&>(app.media().SentencePlayer());
  player.clearCalls();
  ClickPlay(form);
  EXPECT_EQ(player.calls().mid(0, 2),
            QList<PlayerCall>({PlayerCall::SetPosition(Seconds(first, 3)), PlayerCall::Play()}));
  EXPECT_EQ(player.state(), PlayState::Playing);

  auto advanceTo = [&](auto done, int limitMs) {
    for (int t = 0; t < limitMs && !done(); t += 10) {
      platform.manualClock.advance(10);
      player.update();
    }
  };
  // The first reading ends at the sentence's end: paused, counted, the repeat timer running.
  advanceTo([&] { return s.CurrentReadCount == 1; }, 10000);
  EXPECT_EQ(player.state(), PlayState::Paused);
  EXPECT_GT(player.position(), end1);
  EXPECT_LE(player.position(), end1 + 0.011);
  EXPECT_EQ(app.stats().SpokenNum, 1);
  // The second reading, then the next sentence, shown and read from its start.
  advanceTo([&] { return s.f == 2; }, 10000);
  EXPECT_EQ(app.stats().SpokenNum, 2);
  EXPECT_EQ(player.seeks().size(), 3);
  EXPECT_EQ(player.seeks().last(), Seconds(second, 3));
  EXPECT_EQ(player.state(), PlayState::Playing);
  EXPECT_EQ(form.SenWordLabel(1).Caption(), "I");
  EXPECT_EQ(form.SenChineseLabel->Caption(), lesson::Field(second, 2).value());
  EXPECT_TRUE(form.SenBackCommand->Enabled());
}

TEST(StudyProgramTest, TheRealDefaultEnginePausesTheSampleSentenceJustPastItsEnd) {
  ProgramFolder folder = ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  StudySentences(app, 1, 0);
  s.f = 2;
  app.presentation().ShowCurrentSen();
  const double start = s.S1.number();
  const double end = s.S2.number();
  app.modes().SenPlayCommand_Click();
  ASSERT_TRUE(RunEventsUntil([&] { return s.CurrentReadCount == 1; }, 20000)) << "the reading never ended";
  MediaPlayer& player = app.media().SentencePlayer();
  EXPECT_EQ(player.state(), PlayState::Paused);
  EXPECT_GT(s.GetCurrentPosition, end);
  EXPECT_LT(s.GetCurrentPosition, end + 0.2) << "the watch pauses it soon after the end (the figures are the precision program's)";
  EXPECT_GT(s.GetCurrentPosition - start, 0.5) << "it played the sentence, from its start";
  EXPECT_EQ(app.stats().SpokenNum, 1);
  EXPECT_EQ(s.f, 2) << "manual next sentence";
}

}  // namespace
}  // namespace sundrel
