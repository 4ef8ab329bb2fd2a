// The word labels after a window re-layout: they flow again against the panels' new widths, with
// the sentence panel's lines closer than after the build, and everything placed from them (copies,
// underlines, the word bank, the end marks, the typing box, the hint panel) follows.
#include <gtest/gtest.h>

#include "support/study_fixture.h"
#include "modes/study_mode.h"
#include "presentation/current_sentence.h"
#include "window/design/form1.h"
#include "window/frame/window_frame.h"

namespace sundrel {
namespace {

using testing::FolderWithoutPacing;
using testing::StudySession;

// Thirty-one words with a space between each two and a full stop at the end.
QString LongSentence() {
  QString field = "^";
  for (int i = 0; i < 30; ++i) field += QStringLiteral("words%1$w$$$$$^ ^").arg(QChar(u'a' + i % 26));
  return field + QStringLiteral("end$end$$$$$^.^#中文#1#2#############");
}

// The line breaks of a label array, each checked against the flow rules: a new line starts at
// element 1's left, `gap` below the line before; only a word starts a line; a word stays inside
// the margin unless it stands alone.
int CheckedLines(DrawnArray<DrawnLabel>& labels, int n, float margin, float gap) {
  int lines = 1;
  for (int i = 2; i <= n; ++i) {
    const DrawnLabel& word = labels(i);
    const DrawnLabel& before = labels(i - 1);
    SCOPED_TRACE(i);
    if (word.Top() != before.Top()) {
      ++lines;
      EXPECT_EQ(word.Left(), labels(1).Left());
      EXPECT_FLOAT_EQ(word.Top(), before.Top() + before.Height() + gap);
      EXPECT_TRUE(word.Caption().back().isLetter());
    } else {
      EXPECT_EQ(word.Left(), before.Left() + before.Width());
      if (word.Caption().back().isLetter()) {
        EXPECT_LE(word.Left() + word.Width(), margin);
      }
    }
  }
  return lines;
}

// The re-layout gives the panels their widths from the window's: the window made as wide as
// gives the sentence panel `width` (it keeps 90r on the right).
void Resize(Form1& form, float width, float r) { form.SetWidth(form.SenModePicture->Left() + width + 90 * r); }

TEST(ReflowTest, LinesStandThirtyApartAfterAResizeAndSixtyAgainOnTheNextSentence) {
  for (const float r : {1.0f, 1.25f}) {
    SCOPED_TRACE(r);
    // The sentence font of the design, whose words fill a fourth line 3000 twips narrower.
    StudySession session({}, StudyMode::SentenceStudy, false, FolderWithoutPacing({{92, "Arial"}}));
    session.state().DpiRatio = r;
    Form1& form = session.form();
    // A window wide enough to be narrowed by 3000 above its smallest width.
    form.SetWidth(20000 * r);
    session.app.frame().WinMax();
    session.SetLesson({LongSentence(), LongSentence()});
    const int n = session.state().SenWordCount;
    ASSERT_EQ(n, 62);
    const float wide = form.SenModePicture->Width();
    const int builtLines = CheckedLines(form.SenWordLabel, n, wide - 300 * r, 60 * r);

    Resize(form, wide - 3000, r);
    session.app.frame().WinMax();
    const int narrowLines = CheckedLines(form.SenWordLabel, n, wide - 3000 - 300 * r, 30 * r);
    EXPECT_GT(narrowLines, builtLines) << "narrowing moves words down";
    CheckedLines(form.RecordWordLabel, n, wide - 3000 - 500 * r, 0);

    Resize(form, wide, r);
    session.app.frame().WinMax();
    EXPECT_EQ(CheckedLines(form.SenWordLabel, n, wide - 300 * r, 30 * r), builtLines) << "widening pulls them back";

    session.state().f = 2;
    session.app.presentation().ShowCurrentSen();
    CheckedLines(form.SenWordLabel, n, wide - 300 * r, 60 * r);
  }
}

TEST(ReflowTest, CopiesUnderlinesAndEndMarksFollowTheSentencePanel) {
  StudySession session({LongSentence()});
  Form1& form = session.form();
  const int n = session.state().SenWordCount;
  Resize(form, form.SenModePicture->Width() - 2500, 1);
  session.app.frame().WinMax();
  for (int i = 1; i <= n; ++i) {
    SCOPED_TRACE(i);
    const DrawnLabel& word = form.SenWordLabel(i);
    for (DrawnArray<DrawnLabel>* copy :
         {&form.ClickWordLabel, &form.WriteWordLabel, &form.CurrentWordSenLabel, &form.OrderLabel, &form.BackLabel}) {
      EXPECT_EQ((*copy)(i).Left(), word.Left());
      EXPECT_EQ((*copy)(i).Top(), word.Top());
    }
    for (DrawnArray<DrawnLine>* lines : {&form.ClickWordLine, &form.WriteWordLine, &form.CurrentWordSenLine, &form.OrderLine}) {
      const DrawnLine& line = (*lines)(i);
      EXPECT_EQ(line.X1(), word.Left());
      EXPECT_EQ(line.X2(), word.Left() + word.Width());
      EXPECT_EQ(line.Y1(), word.Top() + word.Height());
      EXPECT_EQ(line.Y2(), line.Y1());
    }
  }
  // Positions only: what the build showed and hid stays so.
  EXPECT_FALSE(form.OrderLabel(1).Visible());
  EXPECT_FALSE(form.WriteWordLine(2).Visible());
  const DrawnLabel& last = form.SenWordLabel(n);
  EXPECT_EQ(form.Picture7(35).Left(), last.Left() + last.Width() + 30);
  EXPECT_EQ(form.Picture7(42).Top(), form.Picture7(35).Top());
  EXPECT_EQ(form.IconImage(28).Left(), form.Picture7(35).Left());
  EXPECT_EQ(form.ShowClickLabel(0).Top(), form.OrderLabel(n).Top() + form.OrderLabel(n).Height() + 140);
}

TEST(ReflowTest, TheWordBankStartsUnderTheFirstSlotWithEntriesApart) {
  StudySession session({LongSentence()});
  Form1& form = session.form();
  Resize(form, form.SenModePicture->Width() - 2500, 1);
  session.app.frame().WinMax();
  const float margin = form.OrderModePicture->Width() - 300;
  const int words = session.state().SenBlankCount;
  ASSERT_EQ(words, 31);
  EXPECT_EQ(form.ShowClickLabel(1).Left(), form.OrderLabel(1).Left());
  EXPECT_EQ(form.ShowClickLabel(1).Top(), form.ShowClickLabel(0).Top());
  int lines = 1;
  for (int k = 2; k <= words; ++k) {
    SCOPED_TRACE(k);
    const DrawnLabel& entry = form.ShowClickLabel(k);
    const DrawnLabel& before = form.ShowClickLabel(k - 1);
    if (entry.Top() == before.Top()) {
      EXPECT_EQ(entry.Left(), before.Left() + before.Width() + 180);
    } else {
      ++lines;
      EXPECT_EQ(entry.Top(), before.Top() + before.Height() + 60);
      EXPECT_EQ(entry.Left(), form.OrderLabel(1).Left());
      EXPECT_GT(before.Left() + before.Width() + 180 + entry.Width(), margin);
    }
  }
  EXPECT_GE(lines, 2);
}

TEST(ReflowTest, TheHintPanelFollowsItsWordInDictationAndByEarOnly) {
  struct Case {
    StudyMode mode;
    bool moves;
  };
  const Case cases[] = {{StudyMode::DictationTest, true}, {StudyMode::ByEar, true}, {StudyMode::SentenceStudy, false},
                        {StudyMode::WordOrdering, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    StudySession session({LongSentence()}, c.mode);
    Form1& form = session.form();
    SharedState& s = session.state();
    PictureBox& hint = *form.WordCuePicture;
    hint.Move(100, 100, 1935, 2160);
    form.SetWidth(12780);  // the narrowest window, so the far word's panel meets the edge
    session.app.frame().WinMax();  // the words flowed for it
    // A word near the right end of its line: the panel would pass the window's right edge.
    int far = 1;
    for (int i = 1; i <= s.SenWordCount; ++i)
      if (form.ClickWordLabel(i).Left() > form.ClickWordLabel(far).Left()) far = i;
    s.HintWordIndex = far;
    s.CurrentBlankIndex = 3;
    session.app.frame().WinMax();

    const DrawnLabel& word = form.ClickWordLabel(far);
    if (c.moves) {
      EXPECT_EQ(hint.Left(), form.Width() - hint.Width() - 180) << "kept 180 short of the window's right edge";
      EXPECT_EQ(hint.Top(), word.Top() + word.Height() + 1045);
    } else {
      EXPECT_EQ(hint.Left(), 100);
      EXPECT_EQ(hint.Top(), 100);
    }
    // The typing box lies over the blank being typed, in every mode.
    EXPECT_EQ(form.WriteWordText->Left(), form.WriteWordLabel(3).Left());
    EXPECT_EQ(form.WriteWordText->Top(), form.WriteWordLabel(3).Top());
  }
}

TEST(ReflowTest, AHintPanelWithRoomStandsUnderItsWord) {
  StudySession session({LongSentence()}, StudyMode::ByEar);
  Form1& form = session.form();
  session.state().HintWordIndex = 1;
  session.app.frame().WinMax();
  EXPECT_EQ(form.WordCuePicture->Left(), form.BackModePicture->Left() + form.ClickWordLabel(1).Left());
  EXPECT_LE(form.WordCuePicture->Left() + form.WordCuePicture->Width(), form.Width() - 180);
}

}  // namespace
}  // namespace sundrel
