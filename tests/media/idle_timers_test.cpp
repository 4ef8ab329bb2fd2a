// Nothing playing, nothing running: once the lesson is paused, or its reading has ended with
// nothing further to do, no timer of the program is left counting, so that an idle program
// wakes nobody; the recorder's statistics timer counts only while it records.
#include <QMetaObject>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "media/playback.h"
#include "platform/media/fake_media_player.h"
#include "modes/mode_control.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::StudySession;

// The running timers by name: the main window's by their member names, the slots of Timer25 by
// slot number, any other by the class of the object that owns it.
std::vector<std::string> RunningTimers(App& app) {
  Form1& form = *app.Form1;
  std::map<const Timer*, std::string> names = {
      {form.WinTimer, "WinTimer"}, {form.Timer3, "Timer3"},   {form.Timer4, "Timer4"},
      {form.Timer5, "Timer5"},     {form.Timer6, "Timer6"},   {form.Timer7, "Timer7"},
      {form.Timer8, "Timer8"},     {form.Timer9, "Timer9"},   {form.Timer10, "Timer10"},
      {form.Timer11, "Timer11"},   {form.Timer12, "Timer12"}, {form.Timer16, "Timer16"},
      {form.Timer17, "Timer17"},   {form.Timer18, "Timer18"}, {form.Timer19, "Timer19"},
      {form.Timer20, "Timer20"},   {form.SetFocusTimer, "SetFocusTimer"}, {form.ReadTimer, "ReadTimer"}};
  for (int slot = 0; slot < Form1::kTimer25Count; ++slot) names[form.Timer25[slot]] = "Timer25(" + std::to_string(slot) + ")";
  std::vector<std::string> running;
  for (const Timer* timer : app.timers.runningTimers()) {
    const auto it = names.find(timer);
    if (it != names.end()) {
      running.push_back(it->second);
    } else {
      const QObject* owner = timer->parent();
      running.push_back(std::string("a timer of ") + (owner ? owner->metaObject()->className() : "nothing"));
    }
  }
  return running;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + " ";
  return text;
}

// The study-time counter is the one timer an idle window keeps: it counts the time the main
// window has the focus, playing or not.
const std::vector<std::string> kWhileFocused = {"Timer25(20)"};

TEST(IdleTimersTest, APausedOrFinishedReadingLeavesNoTimerRunningAndNoPlayerPlaying) {
  struct Case {
    const char* what;
    bool pause;  // paused halfway; else read to its end
  };
  for (const Case c : {Case{"paused", true}, Case{"read to its end", false}}) {
    SCOPED_TRACE(c.what);
    StudySession session(testing::TimedLesson(3), 2, false, testing::FolderWithoutPacing());
    App& app = session.app;
    app.modes().SenPlayCommand_Click();
    session.Advance(300);
    ASSERT_NE(RunningTimers(app), kWhileFocused) << "the reading runs";
    if (c.pause) {
      app.media().VoicePause();
    } else {
      ASSERT_TRUE(session.AdvanceUntil([&] { return session.state().CurrentReadCount == 1; }, 3000));
    }
    session.Advance(3000);
    EXPECT_EQ(RunningTimers(app), kWhileFocused) << Listed(RunningTimers(app));
    EXPECT_NE(session.Player().state(), PlayState::Playing);
  }
}

TEST(IdleTimersTest, TheSentenceEndWatchRestsWhilePausedAndEndsTheReadingOnceItPlaysOn) {
  StudySession session(testing::TimedLesson(3), 2, false, testing::FolderWithoutPacing());
  App& app = session.app;
  Form1& form = session.form();
  app.modes().SenPlayCommand_Click();
  session.Advance(300);
  app.media().VoicePause();
  EXPECT_TRUE(form.ReadTimer->enabled()) << "the watch is still on for the program";
  EXPECT_FALSE(form.ReadTimer->isCounting()) << "but it does not tick while the player rests";
  session.Advance(2000);
  EXPECT_EQ(session.state().CurrentReadCount, 0);

  app.media().VoicePlay();
  EXPECT_TRUE(form.ReadTimer->isCounting());
  EXPECT_TRUE(session.AdvanceUntil([&] { return session.state().CurrentReadCount == 1; }, 3000))
      << "the reading ends once the position passes the sentence's end";
  EXPECT_FALSE(form.ReadTimer->enabled());
}

}  // namespace
}  // namespace sundrel
