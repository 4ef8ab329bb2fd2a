// The fill-in hint row under the Chinese line and the bubbles that line up with it.
#include <gtest/gtest.h>

#include "modes/study_mode.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "words/word_lookup.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

TEST(HintRowTest, HintsStandSideBySideUnderTheChineseLine) {
  StudySession session(TimedLesson(2), StudyMode::SentenceFillIn);
  Form1& form = session.form();
  // The return type is spelled out because a lambda would otherwise deduce plain `Label` and try
  // to copy the control.
  auto hint = [&form](int k) -> Label& { return form.CurrentWordTextLabel(k); };
  // The captions differ in length, so a row laid out with fixed steps would fail. Each position
  // below is worked out from the actual width of the control before it.
  hint(1).SetCaption(QStringLiteral("一个很长很长的意思"));
  hint(3).SetCaption(QStringLiteral("ap"));
  hint(2).SetCaption(QStringLiteral("Apl"));
  hint(0).SetCaption(QStringLiteral("apple"));
  form.IconImage(66).SetVisible(true);
  form.WordCuePicture->SetVisible(false);
  session.app.words().SetCue();

  const float chineseBottom = form.SenChineseLabel->Top() + form.SenChineseLabel->Height();
  EXPECT_FLOAT_EQ(hint(1).Left(), form.SenWordLabel(1).Left() + 30);
  EXPECT_FLOAT_EQ(hint(1).Top(), chineseBottom + 165);
  // From left to right the row is 1, 3, 2, 0. Only the first gap is 60; the other three hints
  // touch.
  EXPECT_FLOAT_EQ(hint(3).Left(), hint(1).Left() + hint(1).Width() + 60);
  EXPECT_FLOAT_EQ(hint(2).Left(), hint(3).Left() + hint(3).Width());
  EXPECT_FLOAT_EQ(hint(0).Left(), hint(2).Left() + hint(2).Width());
  EXPECT_FLOAT_EQ(hint(0).Top(), hint(3).Top());
  EXPECT_FLOAT_EQ(form.IconImage(66).Left(), hint(0).Left() + hint(0).Width() + 30);
  // The distances here are those for a ratio of 1; the next test multiplies the same 60 by its
  // ratio.
  EXPECT_FLOAT_EQ(form.Picture7(65).Left(), form.IconImage(66).Left() + form.IconImage(66).Width() + 60);
  EXPECT_FLOAT_EQ(form.Picture7(0).Top(), hint(1).Top() + hint(1).Height() + 165);
  for (int k : {0, 59, 1, 5}) EXPECT_FLOAT_EQ(form.Picture7(k).Left(), hint(1).Left() - 15) << k;
  EXPECT_FLOAT_EQ(form.Picture7(38).Left(), form.Picture7(5).Left());
  EXPECT_FLOAT_EQ(form.Picture7(33).Left(), form.Picture7(38).Left());
}

TEST(HintRowTest, WithoutHintsTheIconTakesTheChineseLinesPlace) {
  const struct {
    float ratio;
    bool iconShown;
  } cases[] = {{1.0f, true}, {0.8f, false}};
  for (const auto& c : cases) {
    // A new session for each case, so no position is left over from the other ratio.
    StudySession session(TimedLesson(2), StudyMode::SentenceFillIn);
    Form1& form = session.form();
    session.state().DpiRatio = c.ratio;
    for (int k = 0; k <= 3; ++k) form.CurrentWordTextLabel(k).SetCaption(QString());
    form.WordCuePicture->SetVisible(true);
    form.IconImage(66).SetVisible(c.iconShown);
    session.app.words().SetCue();
    Image& icon = form.IconImage(66);
    EXPECT_FLOAT_EQ(icon.Left(), form.Label1(118).Left()) << c.ratio;
    EXPECT_FLOAT_EQ(form.Picture7(0).Top(), form.SenChineseLabel->Top()) << c.ratio;
    EXPECT_FLOAT_EQ(form.Picture7(59).Top(), form.SenChineseLabel->Top()) << c.ratio;
    // Moved far out to the left instead of being lined up: -8760 at ratio 1 and -7008 at 0.8.
    for (int k : {38, 34, 33}) EXPECT_FLOAT_EQ(form.Picture7(k).Left(), -8760 * c.ratio) << k;
    // A hidden icon still has a place and a width. Shown, the picture starts 60 past its right
    // edge; hidden, at ratio 0.8, it starts 90 * 0.8 = 72 before that edge.
    const float tagLeft = c.iconShown ? icon.Left() + icon.Width() + 60 * c.ratio : icon.Left() + icon.Width() - 90 * c.ratio;
    EXPECT_FLOAT_EQ(form.Picture7(65).Left(), tagLeft) << c.ratio;
  }
}

}  // namespace
}  // namespace sundrel
