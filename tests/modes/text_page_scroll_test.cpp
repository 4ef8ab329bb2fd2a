// The text pages' scroll bars, the text-recall page's step buttons and its reset button.
#include <gtest/gtest.h>

#include "modes/mode_control.h"
#include "support/study_fixture.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"

namespace sundrel {
namespace {

using testing::StudySession;
using testing::TimedLesson;

// Checks the text pages' scrolling by setting page geometry by hand, calling the mode control's
// handlers directly and reading the controls back. Each test builds one three-sentence session and
// runs a table of cases through it, so whatever a case depends on is set again before the handler
// runs. The page's offset is its top, zero or negative, and the thumb's position is derived from
// it. The reset test also reads the row colours, which show what is covered.
TEST(TextPageScrollTest, ABarShowsOnlyWhileThePageIsTallerThanItsViewport) {
  StudySession session(TimedLesson(3), 3);
  Form1& f1 = session.form();
  struct Case {
    const char* what;
    float extra;  // page height minus viewport height
    bool bar;
  };
  // The order matters too: the bar must appear in the second case and go away again in the third,
  // in the same session. Equal heights count as fitting.
  const Case cases[] = {{"as tall as the viewport", 0, false}, {"one twip taller", 15, true}, {"shorter", -600, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f1.MainPicture->SetHeight(f1.TextPicture->Height() + c.extra);
    // Both pages get the same difference because one SetVScroll call settles both bars.
    f1.AllWordMainPicture->SetHeight(f1.AllWordTextPicture->Height() + c.extra);
    session.app.modes().SetVScroll();
    for (Control* part : {static_cast<Control*>(f1.UpCommand), static_cast<Control*>(f1.DownCommand),
                          static_cast<Control*>(f1.MoveImage.data()), static_cast<Control*>(f1.VScrollImage),
                          static_cast<Control*>(f1.AllWordUpCommand), static_cast<Control*>(f1.AllWordDownCommand),
                          static_cast<Control*>(f1.AllWordMoveImage), static_cast<Control*>(f1.AllWordVScrollImage)})
      EXPECT_EQ(part->Visible(), c.bar) << part->Name().toStdString();
    // These four images are the bar's opposite, visible exactly when it is hidden.
    for (int end : {9, 10, 11, 12}) EXPECT_EQ(f1.IconImage(end).Visible(), !c.bar) << "IconImage " << end;
  }
}

TEST(TextPageScrollTest, StepsMoveThePageAndPlaceTheThumbByTheWholePercentage) {
  StudySession session(TimedLesson(3), 3);
  Form1& f1 = session.form();
  // The twip figures below are worked out for a ratio of 1, so another ratio ends the test here.
  ASSERT_FLOAT_EQ(session.state().DpiRatio, 1.0f);
  // A page 2000 twips taller than its viewport; the track between the buttons is
  // 5940 - 0 - 555 - 255 = 5130 twips.
  f1.MainPicture->SetHeight(f1.TextPicture->Height() + 2000);
  f1.UpCommand->SetTop(0);
  f1.DownCommand->SetTop(5940);
  f1.MoveImage->SetHeight(555);
  struct Case {
    const char* what;
    bool up;
    float top;
    float topAfter;
    float thumbAfter;
  };
  // A step is 500 twips, clamped to 0 at the top and -2000 at the bottom. From -1333 it gives
  // -833, which is 41.65 % of 2000; the thumb uses 41, so it lands at 255 + 2103.3 = 2358.3.
  const Case cases[] = {
      {"up from far below", true, -1200, -700, 255 + 35 * 5130 / 100.0f},
      {"up from just below the top", true, -300, 0, 255},
      {"up from exactly one step", true, -500, 0, 255},
      {"up from 1333: 41.65 % rounds down", true, -1333, -833, 255 + 41 * 5130 / 100.0f},
      {"down from the top", false, 0, -500, 255 + 25 * 5130 / 100.0f},
      {"down near the bottom stops at it", false, -1800, -2000, 255 + 100 * 5130 / 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the page is placed; the thumb stays where the last case left it, so its new position
    // has to come from the page's offset.
    f1.MainPicture->SetTop(c.top);
    if (c.up)
      session.app.modes().UpCommand_Click();
    else
      session.app.modes().DownCommand_Click();
    EXPECT_FLOAT_EQ(f1.MainPicture->Top(), c.topAfter);
    // One twip of tolerance still tells 41 % from 41.65 %, which lie about 33 twips apart.
    EXPECT_NEAR(f1.MoveImage->Top(), c.thumbAfter, 1.0f);
  }
}

TEST(TextPageScrollTest, ResetCoversTheRowsByClickModeAndReturnsToTheTop) {
  StudySession session(TimedLesson(3), 3);
  Form1& f1 = session.form();
  // Element 0 of each label array supplies the reference colours, read before any reset. A row
  // counts as covered when its text colour equals this background.
  const qint32 englishCover = f1.EnglishTextLabel(0).BackColor();
  const qint32 chineseCover = f1.ChineseTextLabel(0).BackColor();
  const qint32 chineseText = f1.ChineseTextLabel(0).ForeColor();
  const qint32 boxCover = f1.Label1(elements::kEnglishCover).BackColor();
  struct Case {
    const char* what;
    int clickMode;
    bool englishCovered;
    bool chineseCovered;
    bool rowsChange;
  };
  const Case cases[] = {{"cover Chinese", 1, false, true, true},
                        {"cover English", 2, true, false, true},
                        {"cover both", 3, true, true, true},
                        {"no such mode", 9, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows as the learner left them: the English of row 2 uncovered by a click.
    for (int i = 1; i <= 3; ++i) {
      // A marker colour unlike the reference ones, so an untouched row can be recognised.
      f1.EnglishTextLabel(i).SetForeColor(RGB(1, 2, 3));
      f1.ChineseTextLabel(i).SetForeColor(RGB(1, 2, 3));
    }
    session.state().ClickMode = c.clickMode;
    f1.MainPicture->SetTop(-900);
    f1.MoveImage->SetTop(1800);
    session.app.modes().ResetCommand_Click();
    for (int i = 1; i <= 3; ++i) {
      if (!c.rowsChange) {
        EXPECT_EQ(f1.EnglishTextLabel(i).ForeColor(), RGB(1, 2, 3));
        EXPECT_EQ(f1.ChineseTextLabel(i).ForeColor(), RGB(1, 2, 3));
        continue;
      }
      EXPECT_EQ(f1.EnglishTextLabel(i).ForeColor() == englishCover, c.englishCovered) << "row " << i;
      // Not every row need have a text box, so existence is checked before indexing.
      if (f1.Text2.Exists(i)) {
        EXPECT_EQ(f1.Text2(i).BackColor() == boxCover, c.englishCovered) << "row " << i;
      }
      EXPECT_EQ(f1.ChineseTextLabel(i).ForeColor(), c.chineseCovered ? chineseCover : chineseText) << "row " << i;
      // Covered Chinese also needs an opaque background (1); uncovered text goes back to
      // transparent (0).
      EXPECT_EQ(f1.ChineseTextLabel(i).BackStyle(), c.chineseCovered ? 1 : 0) << "row " << i;
      EXPECT_TRUE(f1.ChinesePointLabel(i).Visible());
    }
    // Checked for mode 9 as well: an unknown mode leaves the rows alone, yet page and thumb still
    // return to the top.
    EXPECT_FLOAT_EQ(f1.MainPicture->Top(), 0);
    EXPECT_FLOAT_EQ(f1.MoveImage->Top(), 255);
  }
}

}  // namespace
}  // namespace sundrel
