// The sentence segment bar: one segment per sentence across the video area with no gap and the
// last ending at the area's right edge, none for a lesson without sentences; a click plays that
// sentence and follows on; the pointer shows the sentence's English in a tip kept in the panel.
#include <gtest/gtest.h>

#include "media/video.h"
#include "modes/study_mode.h"
#include "platform/media/fake_media_player.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

constexpr int kTip = 36, kTipText = 56;

TEST(SegmentBarTest, SegmentsCoverTheVideoAreaSideBySide) {
  struct Case {
    int n;
    float width;       // of segments 1 to n - 1
    float lastWidth;   // after the trim
  };
  const Case cases[] = {{10, 910.5f, 895.5f}, {1, 8955, 8955}, {3, 3000, 2985}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    StudySession session(TimedLesson(c.n), StudyMode::Video);
    Form1& form = session.form();
    form.Picture8->Move(75, 360, 8955, 5490);
    session.app.video().SetPos();
    for (int i = 1; i <= c.n; ++i) {
      const DrawnLabel& segment = form.Label3(i);
      EXPECT_FLOAT_EQ(segment.Left(), 75 + (i - 1) * 8955.0f / c.n) << i;
      EXPECT_FLOAT_EQ(segment.Width(), i < c.n ? c.width : c.lastWidth) << i;
      EXPECT_EQ(segment.Top(), 360 + 5490) << "right under the video area";
      EXPECT_TRUE(segment.Visible());
    }
    const DrawnLabel& last = form.Label3(c.n);
    EXPECT_FLOAT_EQ(last.Left() + last.Width(), 75 + 8955) << "the bar ends at the area's right edge";
    EXPECT_EQ(form.Picture7(kTip).Top(), 360 + 5490 + 230);
  }
}

TEST(SegmentBarTest, ALessonWithoutSentencesShowsNoSegmentAndTheNextLessonStartsAtTheLeftEdge) {
  StudySession session(TimedLesson(4), StudyMode::Video);
  Form1& form = session.form();
  form.Picture8->Move(75, 360, 8955, 5490);
  for (int i = 1; i <= 4; ++i) form.Label3(i).SetVisible(false);  // as the loader leaves them
  session.state().AllSenCount = 0;
  session.app.video().SetPos();
  for (int i = 0; i <= 4; ++i) EXPECT_FALSE(form.Label3(i).Visible()) << i;
  EXPECT_EQ(form.Label3(0).Width(), 135) << "the template keeps its width";
  session.state().AllSenCount = 2;
  session.app.video().SetPos();
  EXPECT_EQ(form.Label3(1).Left(), 75);
  EXPECT_FLOAT_EQ(form.Label3(2).Left() + form.Label3(2).Width(), 75 + 8955);
}

TEST(SegmentBarTest, AClickPlaysThatSentenceAndFollowsOn) {
  StudySession session(TimedLesson(4), StudyMode::Video);
  Form1& form = session.form();
  form.VideoReadCommand->SetVisible(true);
  form.VideoPauseCommand->SetVisible(false);
  form.ReadTimer->setEnabled(true);
  session.Player().clearCalls();
  session.app.video().Label3_Click(3);
  EXPECT_EQ(session.state().f, 3);
  EXPECT_EQ(session.Player().seeks(), QList<double>{6});
  EXPECT_EQ(session.Player().state(), PlayState::Playing);
  EXPECT_TRUE(session.app.video().VideoTimer.enabled());
  EXPECT_FALSE(form.ReadTimer->enabled());
  EXPECT_FALSE(form.VideoReadCommand->Visible());
  EXPECT_TRUE(form.VideoPauseCommand->Visible());
  // The bar shows how far the lesson has got.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(form.Label3(i).BackColor() == RGB(1, 76, 182), i <= 3) << i;
}

TEST(SegmentBarTest, TheTipShowsTheSentenceUnderThePointerInsideThePanel) {
  StudySession session(TimedLesson(10), StudyMode::Video);
  Form1& form = session.form();
  form.Picture8->Move(75, 360, 8955, 5490);
  form.VideoModePicture->SetWidth(9075);
  Video& video = session.app.video();
  video.SetPos();
  PictureBox& tip = form.Picture7(kTip);
  const float r = session.state().DpiRatio;

  video.Label3_MouseMove(2);
  EXPECT_TRUE(tip.Visible());
  EXPECT_EQ(form.Label1(kTipText).Caption(), form.EnglishTextLabel(2).Caption());
  EXPECT_EQ(tip.Width(), form.Label1(kTipText).Width() + 210 * r);
  EXPECT_EQ(tip.Left(), form.Label3(2).Left());

  // The same segment again after the tip was hidden keeps its text and place.
  tip.SetVisible(false);
  form.EnglishTextLabel(2).SetCaption(QStringLiteral("changed"));
  video.Label3_MouseMove(2);
  EXPECT_TRUE(tip.Visible());
  EXPECT_NE(form.Label1(kTipText).Caption(), QStringLiteral("changed"));

  // Near the right edge the tip ends 60 twips inside the panel.
  video.Label3_MouseMove(10);
  EXPECT_FLOAT_EQ(tip.Left(), 9075 - tip.Width() - 60 * r);

  // A new layout (another lesson) fills the tip afresh on the next hover of the same index.
  video.SetPos();
  form.EnglishTextLabel(10).SetCaption(QStringLiteral("next lesson"));
  video.Label3_MouseMove(10);
  EXPECT_EQ(form.Label1(kTipText).Caption(), QStringLiteral("next lesson"));
}

}  // namespace
}  // namespace sundrel
