// The running program on a copy of the sample folder with the real default engine: "慢速"
// reads the current sentence again from its start at half speed, with the voice at its own
// pitch, and the sentence-end watch still ends the reading at the sentence's end.
#include <QAction>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/menu_item.h"
#include "platform/media/qt_media_player.h"
#include "platform/run_events.h"
#include "support/program_folder.h"

namespace sundrel {
namespace {

TEST(SlowSpeedProgramTest, SlowSpeedReadsTheSentenceAtHalfSpeedToItsEndWithThePitchKept) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  ASSERT_EQ(s.ModeIndex, StudyMode::SentenceStudy);
  auto* player = dynamic_cast<QtMediaPlayer*>(&app.media().SentencePlayer());
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(RunEventsUntil([&] { return player->status() == MediaStatus::Loaded; }, 20000));
  const double start = s.S1.number();
  const double end = s.S2.number();
  ASSERT_GT(end - start, 0.5);
  const int readings = s.CurrentReadCount;

  QElapsedTimer clock;
  clock.start();
  app.Form2->SenSpeedSet(1).Action()->trigger();  // "慢速"
  EXPECT_EQ(player->rate(), 0.5);
  EXPECT_TRUE(app.Form2->AllSpeedSet(1).Checked());
  ASSERT_TRUE(RunEventsUntil([&] { return s.CurrentReadCount > readings; }, 30000)) << "the reading never ended";
  const double heard = clock.elapsed() / 1000.0;
  EXPECT_EQ(player->playedRate(), 1.0) << "a copy played slowed by the player would sound lower";
  EXPECT_GT(s.GetCurrentPosition, end);
  EXPECT_LT(s.GetCurrentPosition, end + 0.2);
  // Twice the sentence's length at half speed (the first time the slowed copy is made first).
  EXPECT_GT(heard, 2 * (end - start) * 0.9);
}

}  // namespace
}  // namespace sundrel
