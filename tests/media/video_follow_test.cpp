// The follow timer of video mode: one sentence further per tick once the position is past the
// current sentence's end, and at the end of the lesson's last timed sentence a pause or the next
// lesson; in the backup engine's milliseconds as in the default engine's seconds, also after a
// switch of engine in the middle of a lesson.
#include <gtest/gtest.h>

#include <limits>

#include "library/lesson_file.h"
#include "library/lesson_library.h"
#include "media/playback.h"
#include "media/video.h"
#include "menus/form2.h"
#include "modes/study_mode.h"
#include "platform/controls/menu_item.h"
#include "platform/media/fake_media_player.h"
#include "presentation/current_sentence.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

// Four sentences in video mode, sentence i from 2i to 2i + 1 s, the lesson's end taken as the
// loader takes it with sentence `f` current.
struct FollowSession : StudySession {
  explicit FollowSession(int f = 1, bool backupEngine = false, const QStringList& records = TimedLesson(4))
      : StudySession({}, StudyMode::Video, backupEngine) {
    SetLesson(records, f);
    app.library().LessonText = lesson::JoinRecords(records);
    app.library().SetLessonEnd();
    app.video().VideoTimer.setEnabled(true);
    form().VideoReadCommand->SetVisible(false);
    form().VideoPauseCommand->SetVisible(true);
    Player().play();
  }
  double Unit() { return form().Option3->Value() ? 1000 : 1; }
  // One tick at playback position `seconds`.
  void TickAt(double seconds) {
    Player().setPosition(seconds * Unit());
    app.video().VideoTimer_Timer();
  }
};

TEST(VideoFollowTest, ATickStepsOneSentenceOnlyOncePastTheCurrentEnd) {
  struct Case {
    const char* what;
    int f;
    double position;
    int expectedF;
  };
  const Case cases[] = {
      {"past three sentence ends at once", 1, 7.5, 2},
      {"exactly at the end of the sentence", 1, 3.0, 1},
      {"just past it", 2, 5.01, 3},
      {"back before the sentence", 3, 2.5, 3},
  };
  for (const bool backup : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.what << (backup ? ", backup engine" : ""));
      FollowSession session(c.f, backup);
      session.TickAt(c.position);
      EXPECT_EQ(session.state().f, c.expectedF);
      EXPECT_EQ(session.state().S2.number(), (2.0 * c.expectedF + 1) * session.Unit()) << "the sentence shown";
      EXPECT_TRUE(session.app.video().VideoTimer.enabled());
      EXPECT_EQ(session.Player().state(), PlayState::Playing) << "following never pauses or seeks";
    }
  }
}

TEST(VideoFollowTest, ASeekForwardIsCaughtUpOneSentencePerTick) {
  FollowSession session(1);
  QList<int> steps;
  for (int tick = 0; tick < 4; ++tick) {
    session.TickAt(7.5);
    steps << session.state().f;
  }
  EXPECT_EQ(steps, (QList<int>{2, 3, 4, 4}));
}

TEST(VideoFollowTest, TheLessonEndPausesOrOpensTheNextLesson) {
  for (const bool backup : {false, true}) {
    for (const bool autoNext : {false, true}) {
      SCOPED_TRACE(::testing::Message() << (autoNext ? "auto next" : "no auto next") << (backup ? ", backup" : ""));
      FollowSession session(4, backup);
      session.app.Form2->AutoNextLesson->SetChecked(autoNext);
      const int lesson = session.state().LessonIndex;
      session.TickAt(9.0);
      EXPECT_TRUE(session.app.video().VideoTimer.enabled()) << "exactly at the last end the lesson goes on";
      EXPECT_EQ(session.Player().state(), PlayState::Playing);
      session.TickAt(9.01);
      if (autoNext) {
        // The next lesson's load plays on (the video lesson test follows it into lesson 2).
        EXPECT_TRUE(session.app.video().VideoTimer.enabled());
        EXPECT_FALSE(session.form().VideoReadCommand->Visible());
      } else {
        EXPECT_EQ(session.Player().state(), PlayState::Paused);
        EXPECT_FALSE(session.app.video().VideoTimer.enabled());
        EXPECT_TRUE(session.form().VideoReadCommand->Visible());
        EXPECT_FALSE(session.form().VideoPauseCommand->Visible());
        EXPECT_EQ(session.state().LessonIndex, lesson);
      }
    }
  }
}

TEST(VideoFollowTest, TheLessonEndIsFoundAfterAnEngineSwitchInTheMiddleOfTheLesson) {
  FollowSession session(2, /*backupEngine=*/false);
  session.app.media().Option3_MouseUp();
  ASSERT_TRUE(session.form().Option3->Value());
  session.app.Form2->AutoNextLesson->SetChecked(false);
  session.state().f = 4;
  session.app.presentation().ShowCurrentSen();
  session.app.video().VideoTimer.setEnabled(true);
  session.Player().play();
  session.TickAt(8.99);
  EXPECT_TRUE(session.app.video().VideoTimer.enabled()) << "inside the last sentence, in milliseconds";
  session.TickAt(9.01);
  EXPECT_FALSE(session.app.video().VideoTimer.enabled()) << "past the last sentence's end";
}

TEST(VideoFollowTest, AnUntimedLastRecordNeitherEndsNorSkipsTheLesson) {
  QStringList records = TimedLesson(3);
  records << testing::Record({QStringLiteral("Untimed"), QStringLiteral("end")}, QStringLiteral("0"),
                             QStringLiteral("0"));
  struct Case {
    const char* what;
    QStringList records;
    double position;
    bool ends;
  };
  const Case cases[] = {
      {"inside the last timed sentence", records, 6.5, false},
      {"past the last timed sentence", records, 7.5, true},
      {"no sentence timed at all", {testing::Record({QStringLiteral("No"), QStringLiteral("time")}, "0", "0")}, 100,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FollowSession session(static_cast<int>(c.records.size()), false, c.records);
    session.app.Form2->AutoNextLesson->SetChecked(false);
    session.TickAt(c.position);
    EXPECT_EQ(!session.app.video().VideoTimer.enabled(), c.ends);
  }
}

}  // namespace
}  // namespace sundrel
