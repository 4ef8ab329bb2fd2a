// The running program on the real default engine: "3次" chosen from the sentence-study menu
// gives three readings of the sentence, then the next sentence.
#include <gtest/gtest.h>

#include <QAction>

#include "app/app.h"
#include "app/qt_platform.h"
#include "app/settings_slots.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "stats/statistics.h"
#include "support/program_folder.h"

namespace sundrel {
namespace {

TEST(ReadCountPlaybackTest, ThreeReadingsFromTheMenuThenTheNextSentence) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  s.ModeIndex = StudyMode::SentenceStudy;
  s.PlayMode = 1;  // automatic next sentence
  s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
  MediaPlayer& player = app.media().SentencePlayer();
  ASSERT_TRUE(RunEventsUntil([&] { return player.status() == MediaStatus::Loaded; }, 10000));
  RunEventsUntil([] { return false; }, 600);

  Form2& menus = *app.Form2;
  menus.SenReadTimeSet(0).Action()->trigger();  // "无间隔"
  menus.SenModeReadSet(3).Action()->trigger();  // "3次"
  ASSERT_EQ(s.SenReadCount, 3);
  const int first = s.f;
  app.modes().SenPlayCommand_Click();
  const int spoken = app.stats().SpokenNum;
  ASSERT_TRUE(RunEventsUntil([&] { return s.f != first; }, 60000)) << "the sentence never moved on";
  EXPECT_EQ(s.f, first + 1);
  EXPECT_EQ(app.stats().SpokenNum - spoken, 3);
}

}  // namespace
}  // namespace sundrel
