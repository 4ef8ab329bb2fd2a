// The running program on the real playback engine: a lesson opened again from the course
// tree opens its recording again, and every reading started on it ends at its sentence's end.
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/qt_platform.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "support/program_folder.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "modes/mode_control.h"
#include "window/design/form1.h"
#include "modes/study_mode.h"
#include "app/settings_slots.h"

namespace sundrel {
namespace {

TEST(LessonReloadPlaybackTest, AReadingOnTheReopenedRecordingEndsAtTheSentenceEnd) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  s.ModeIndex = StudyMode::SentenceStudy;
  s.SenReadCount = 1;
  s.PlayMode = 0;
  s.TM14 = QString::fromLatin1(kChineseReadAloudOff);
  const int lesson = s.NodeIndex;
  ASSERT_GE(lesson, 1);
  MediaPlayer& player = app.media().SentencePlayer();

  // The first opening makes the recording's PCM copy; the second finds it made.
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    app.library().TreeView1_NodeClick(lesson);
    ASSERT_TRUE(RunEventsUntil([&] { return player.status() == MediaStatus::Loaded; }, 10000));
    // Once the reading the lesson starts by itself is under way, the play button reads the
    // sentence from its start.
    RunEventsUntil([] { return false; }, 600);
    app.modes().SenPlayCommand_Click();
    ASSERT_TRUE(RunEventsUntil([&] { return s.CurrentReadCount == 1; }, 15000)) << "the reading never ended";
    EXPECT_EQ(player.state(), PlayState::Paused);
    EXPECT_GT(s.GetCurrentPosition, s.S2.number());
    EXPECT_LT(s.GetCurrentPosition, s.S2.number() + 0.2);
    EXPECT_FALSE(app.Form1->ReadTimer->enabled());
  }
}

}  // namespace
}  // namespace sundrel
