// The running program on a copy of the sample folder with the real default engine: in sentence
// study the learner plays the first sentence, presses the A-B button twice while it plays and hears
// the stretch between the two points again and again, three readings in all; "朗读" then reads the
// whole sentence.
#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/settings_slots.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

TEST(AbRepeatProgramTest, TwoPressesWhileTheSentencePlaysLoopTheStretchBetweenThem) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  Form1& form = *app.Form1;
  ASSERT_EQ(s.ModeIndex, StudyMode::SentenceStudy);
  MediaPlayer& player = app.media().SentencePlayer();
  ASSERT_TRUE(RunEventsUntil([&] { return player.status() == MediaStatus::Loaded; }, 20000));
  RunEventsUntil([] { return false; }, 300);
  // Three readings without a pause, the sentence staying where it is.
  s.PlayMode = 0;
  s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
  app.Form2->SenReadTimeSet(0).Action()->trigger();  // "无间隔"
  app.Form2->SenModeReadSet(3).Action()->trigger();  // "3次"
  ASSERT_EQ(s.SenReadCount, 3);
  const int sentence = s.f;
  const double start = s.S1.number(), end = s.S2.number();
  ASSERT_GT(end - start, 1.2) << "a sentence long enough for a stretch inside it";

  QAbstractButton* read = testing::ReachableButton(form.SenPlayCommand);
  QAbstractButton* ab = testing::ReachableButton(form.ABReadCommand);
  ASSERT_TRUE(read && ab);
  QTest::mouseClick(read, Qt::LeftButton);
  ASSERT_TRUE(RunEventsUntil([&] { return player.position() >= start + 0.3; }, 10000));
  ASSERT_TRUE(form.ABReadCommand->Enabled());
  QTest::mouseClick(ab, Qt::LeftButton);
  ASSERT_EQ(form.ABReadCommand->Caption(), "结束点");
  const double a = s.S1.number();
  EXPECT_GE(a, start + 0.3);
  ASSERT_TRUE(RunEventsUntil([&] { return player.position() >= a + 0.6; }, 10000));
  QTest::mouseClick(ab, Qt::LeftButton);
  ASSERT_EQ(form.ABReadCommand->Caption(), "A-B复读");
  const double b = s.S2.number();
  ASSERT_GT(b, a + 0.5);
  ASSERT_LT(b, end);

  // Every position the watch reads from now on lies in the stretch (a little past B at the most),
  // and each new reading starts at A.
  std::vector<double> positions;
  QObject::connect(form.ReadTimer, &Timer::tick, [&] { positions.push_back(s.GetCurrentPosition); });
  s.CurrentReadCount = 0;
  ASSERT_TRUE(RunEventsUntil([&] { return s.CurrentReadCount >= 3; }, 20000)) << "the loop never ended";
  RunEventsUntil([] { return false; }, 300);
  ASSERT_FALSE(positions.empty());
  EXPECT_LT(*std::max_element(positions.begin(), positions.end()), b + 0.1);
  EXPECT_EQ(s.CurrentReadCount, 3) << "the first reading up to B and two more of A..B";
  int restarts = 0;
  for (size_t i = 1; i < positions.size(); ++i) {
    if (positions[i] < positions[i - 1] - 0.2) {
      ++restarts;
      EXPECT_NEAR(positions[i], a, 0.1) << "restart " << restarts;
    }
  }
  EXPECT_EQ(restarts, 2);
  EXPECT_EQ(s.f, sentence);
  EXPECT_EQ(player.state(), PlayState::Paused);

  // "朗读": the whole sentence again.
  QTest::mouseClick(read, Qt::LeftButton);
  EXPECT_EQ(form.ABReadCommand->Caption(), "A-B");
  EXPECT_DOUBLE_EQ(s.S1.number(), start);
  EXPECT_DOUBLE_EQ(s.S2.number(), end);
  ASSERT_TRUE(RunEventsUntil([&] { return player.position() > b + 0.1; }, 10000)) << "it plays on past B";
}

}  // namespace
}  // namespace sundrel
