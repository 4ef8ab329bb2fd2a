// The running program on a copy of the sample folder with the real players: choices made in the
// menus before the exit button are shown again by the menus of the next start, and sentence
// study reads as often and pauses as long as was chosen.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>

#include "app/app.h"
#include "app/qt_platform.h"
#include "media/playback.h"
#include "menus/form2.h"
#include "modes/mode_control.h"
#include "modes/study_mode.h"
#include "platform/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/run_events.h"
#include "stats/statistics.h"
#include "support/program_folder.h"
#include "window/form1.h"

namespace sundrel {
namespace {

QList<int> Marked(ControlArray<MenuItem>& items) {
  QList<int> marked;
  for (MenuItem* item : items.Elements()) {
    if (item->Checked()) marked.append(item->Index());
  }
  return marked;
}

TEST(RestoredChoicesEndToEnd, TheMenusShowTheChoicesOfTheLastRunAndTheStudyFollowsThem) {
  testing::ProgramFolder folder = testing::ProgramFolder::CopyOfSample();
  ScriptedDialogs dialogs;  // answers the notice of the read-aloud switch
  {
    QtPlatform platform;
    App app(folder.Path(), platform);
    app.Start();
    ASSERT_EQ(app.state.ModeIndex, StudyMode::SentenceStudy);
    Form2& m = *app.Form2;
    m.SenModeReadSet(4).Action()->trigger();  // "5次"
    m.SenReadTimeSet(12).Action()->trigger();  // "2.0句长"
    m.bjk(2).Action()->trigger();              // "开启中文朗读"
    ASSERT_EQ(m.bjk(2).Caption(), QString::fromUtf8("关闭中文朗读"));
    // "跳转下一课" and "第3笔记本" as their own clicks will set them.
    app.state.TM10 = 2;
    app.state.NoteBookIndex = 3;
    app.Form1->ExitCommand->Click(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QtPlatform platform;
  App app(folder.Path(), platform);
  app.Start();
  SharedState& s = app.state;
  Form2& m = *app.Form2;
  EXPECT_EQ(Marked(m.SenModeReadSet), QList<int>({4}));
  EXPECT_EQ(Marked(m.SenReadTimeSet), QList<int>({12})) << "marked when the first sentence was shown";
  EXPECT_EQ(Marked(m.ReadEnd), QList<int>({2}));
  EXPECT_EQ(m.bjk(2).Caption(), QString::fromUtf8("关闭中文朗读"));
  EXPECT_EQ(Marked(m.CurrentNoteIndex), QList<int>({2}));
  ASSERT_EQ(s.SenReadCount, 5);
  ASSERT_GT(s.ReadInterval, 0);
  const int pauseMs = static_cast<int>(std::nearbyint(2 * s.ReadInterval));
  EXPECT_EQ(app.Form1->Timer3->interval(), pauseMs);

  MediaPlayer& player = app.media().SentencePlayer();
  ASSERT_TRUE(RunEventsUntil([&] { return player.status() == MediaStatus::Loaded; }, 10000));
  const int first = s.f;
  const double spoken = app.stats().SpokenNum;
  QElapsedTimer clock;
  clock.start();
  app.modes().SenPlayCommand_Click();
  ASSERT_TRUE(RunEventsUntil([&] { return app.stats().SpokenNum - spoken >= 5; }, 120000));
  // Four pauses lie between the five readings.
  EXPECT_GE(clock.elapsed(), 4 * pauseMs);
  // The fifth reading ends the repetition: no sixth one follows a pause.
  RunEventsUntil([] { return false; }, pauseMs + 1000);
  EXPECT_EQ(app.stats().SpokenNum - spoken, 5);
  EXPECT_EQ(s.f, first) << "the sentence moves on by hand only";
}

}  // namespace
}  // namespace sundrel
