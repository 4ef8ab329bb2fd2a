// The relayout of the text-recall rows after a font step, on lessons opened by the real loader:
// the show-Chinese switch it applies, the row pass's wrapping and stacking, and the counts and
// widths that leave every row alone.
#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

#include "library/lesson_library.h"
#include "menus/form2.h"
#include "modes/full_text/full_text.h"
#include "window/commands/font_stepping_fixture.h"

namespace sundrel {
namespace {

// TextRowLines adds the slack, rounds both widths to whole numbers with halves going to even, then
// divides as integers and adds one: 2001 + 45 = 2046, and 2046 / 2000 gives 1, so 2 lines. The
// count alone does not decide whether a row wraps, since a text exactly as wide as its row already
// counts 2.
TEST(TextRowLines, CountsWholeLinesWithTheSlackAndRoundsHalvesToEvenFirst) {
  struct Case {
    float width, rowWidth;
    int lines;
    const char* what;
  };
  const Case cases[] = {
      {2000, 2000, 2, "as wide as the row: the slack alone passes no whole row"},
      {2001, 2000, 2, "one twip wider: two lines"},
      {1955, 2000, 2, "w + 45 an exact multiple still adds a line"},
      {3955, 2000, 3, "w + 45 reaching twice the row: three lines"},
      {3954.5f, 2000, 3, "w + 45 = 3999.5 rounds up to the even 4000"},
      {1955.5f, 2001, 1, "w + 45 = 2000.5 rounds down to the even 2000"},
      {3955, 2000.5f, 3, "the row width 2000.5 is 2000"},
      {5000, 0, 1, "no row width: one line, no division"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FontStepping::TextRowLines(c.width, 45, c.rowWidth), c.lines);
  }
}

class TextRowRelayoutTest : public testing::FontSteppingTest {
 protected:
  // The pictures must be in the program folder before a relayout loads them. Plain red stands for
  // the switch off and plain blue for on, so one pixel tells which file is shown.
  TextRowRelayoutTest() {
    WritePicture("Bitmap/check_0.jpg", Qt::red);
    WritePicture("Bitmap/check_1.jpg", Qt::blue);
    Open(testing::Lesson({testing::Record(QStringLiteral("A first row ."), QStringLiteral("第一句")),
                          testing::Record(QStringLiteral("The second row of words ."), QStringLiteral("第二句话")),
                          testing::Record(QStringLiteral("Three ."), QStringLiteral("三"))}));
  }
  void WritePicture(const QString& relative, Qt::GlobalColor colour) {
    QImage picture(13, 13, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    program.folder.WriteBytes(relative, bytes);
  }
  // Samples the centre of the 13 x 13 picture. JPEG is lossy, so the tests compare a channel with
  // 200 instead of expecting the exact colour.
  QRgb CheckColour() { return form().AllChineseCheckImage->Picture().toImage().pixel(6, 6); }
  // English only, so that the layout leaves the wrap width to the test.
  void RelayoutAt(float rowWidth) {
    // The relayout reads both values when it runs, so they have to be set before the call.
    state().AllChineseCheck = 0;
    program.app().library().TextRowWidth = rowWidth;
    steps().RelayoutTextRows();
  }

  float r() { return state().DpiRatio; }
};

TEST_F(TextRowRelayoutTest, RowsStackUnderEachOtherAndWrapOnlyWhenWiderThanTheRow) {
  // A width no row reaches, so the row gives its unwrapped width and height, from which the cases
  // below are built.
  RelayoutAt(100000);
  const float oneLine = form().EnglishTextLabel(2).Width();
  const float fitted = form().EnglishTextLabel(2).Height();
  const float lineHeight = form().EnglishTextLabel(0).Height();
  // With a width of 0 the narrower case would ask for a negative row width, at which the row pass
  // leaves rows alone.
  ASSERT_GT(oneLine, 0);
  struct Case {
    float rowWidth;
    float height;
    float width;
  };
  // A row that fits keeps the height of its text; a wrapped one takes whole template lines.
  for (const Case& c : {Case{oneLine, fitted, oneLine}, Case{oneLine - 1, 2 * lineHeight, oneLine - 1 + 45 * r()}}) {
    // The second case is one twip too narrow. With r = 1 and a text of 3000 in a row of 2999, 3045
    // / 2999 gives 1, so 2 template lines, and the label becomes 2999 + 45 = 3044 wide.
    SCOPED_TRACE(c.rowWidth);
    RelayoutAt(c.rowWidth);
    const DrawnLabel& english = form().EnglishTextLabel(2);
    EXPECT_FLOAT_EQ(english.Width(), c.width);
    EXPECT_FLOAT_EQ(english.Height(), c.height);
    // Row 0 is the template, and its Chinese label is what the first row is stacked under.
    for (int row = 1; row <= 3; ++row) {
      SCOPED_TRACE(row);
      const DrawnLabel& e = form().EnglishTextLabel(row);
      const DrawnLabel& above = form().ChineseTextLabel(row - 1);
      const DrawnLabel& chinese = form().ChineseTextLabel(row);
      // Each top depends on the height just set above it. With r = 1, a Chinese line ending at
      // 1000 puts the next English line at 1060; if that is 300 high, its Chinese line starts at
      // 1420.
      EXPECT_FLOAT_EQ(e.Top(), above.Top() + above.Height() + 60 * r());
      EXPECT_FLOAT_EQ(chinese.Top(), e.Top() + e.Height() + 60 * r());
      const DrawnTextBox& box = form().Text2(row);
      EXPECT_FLOAT_EQ(box.Top(), e.Top());
      EXPECT_FLOAT_EQ(box.Height(), e.Height());
      EXPECT_FLOAT_EQ(box.Width(), e.Width() + 30 * r());
      EXPECT_FLOAT_EQ(form().SenLine(row).Y1(), e.Top() + e.Height());
      // The point label reaches 45 r past the Chinese line at both ends, hence 90 r more height.
      EXPECT_FLOAT_EQ(form().ChinesePointLabel(row).Top(), chinese.Top() - 45 * r());
      EXPECT_FLOAT_EQ(form().ChinesePointLabel(row).Height(), chinese.Height() + 90 * r());
    }
    const DrawnLabel& last = form().ChineseTextLabel(3);
    EXPECT_FLOAT_EQ(form().MainPicture->Height(), last.Top() + last.Height() + 180 * r());
    EXPECT_FLOAT_EQ(form().MainPicture->Top(), 0) << "covered again and scrolled to the top";
  }
}

// The slack still counts towards the number of lines here, but a wrapped Chinese label is exactly
// the row width, where an English one is 45 r wider.
TEST_F(TextRowRelayoutTest, AChineseRowWrapsWithoutTheEnglishSlack) {
  RelayoutAt(100000);
  const float oneLine = form().ChineseTextLabel(2).Width();
  RelayoutAt(oneLine - 1);
  const DrawnLabel& chinese = form().ChineseTextLabel(2);
  EXPECT_FLOAT_EQ(chinese.Width(), oneLine - 1);
  EXPECT_FLOAT_EQ(chinese.Height(), FontStepping::TextRowLines(oneLine, 45 * r(), oneLine - 1) *
                                        form().ChineseTextLabel(0).Height());
}

TEST_F(TextRowRelayoutTest, TheSwitchPicksTheLayoutAndItsCheckPicture) {
  // Neither value is 1: the relayout must treat any nonzero switch as on and store it back as 1.
  for (int value : {2, -1}) {
    SCOPED_TRACE(value);
    state().AllChineseCheck = value;
    steps().RelayoutTextRows();
    EXPECT_EQ(state().AllChineseCheck.number(), 1);
    EXPECT_GT(qBlue(CheckColour()), 200) << "check_1.jpg";
    EXPECT_TRUE(form().AllChineseLabel(1).Visible()) << "the layout with Chinese lines";
  }
  struct Case {
    QString book;
    bool textMode;
  };
  // Only the book name changes between cases, not the opened lesson: an empty name and 短文 select
  // the running-text layout, the textbook the ordinary one.
  for (const Case& c : {Case{testing::kTextbook, false}, Case{QString(), true}, Case{QStringLiteral("短文"), true}}) {
    SCOPED_TRACE(c.book.toStdString());
    state().CurrentBook = c.book;
    state().AllChineseCheck = 0;
    steps().RelayoutTextRows();
    EXPECT_GT(qRed(CheckColour()), 200) << "check_0.jpg";
    EXPECT_FALSE(form().AllChineseLabel(1).Visible());
    // Only the running-text layout turns the sentence-number item off.
    EXPECT_EQ(program.app().Form2->ShowIndex->Enabled(), !c.textMode);
  }
  // A picture that cannot be read keeps the one shown.
  program.folder.Remove("Bitmap/check_1.jpg");
  // The loop above ended with the red picture shown, so red after switching on means the failed
  // load left it in place.
  state().AllChineseCheck = 1;
  steps().RelayoutTextRows();
  EXPECT_GT(qRed(CheckColour()), 200);
}

TEST_F(TextRowRelayoutTest, NoCountOrNoRowWidthTouchesNoRowButStillCoversAndScrolls) {
  struct Case {
    QString count;
    float rowWidth;
  };
  // Three counts that give no rows, one of them not a number, then two row widths that are not
  // positive beside a valid count.
  for (const Case& c : {Case{"-1", 4000}, Case{"0", 4000}, Case{"abc", 4000}, Case{"3", 0}, Case{"3", -5}}) {
    SCOPED_TRACE(c.count.toStdString() + " " + std::to_string(c.rowWidth));
    state().AllChineseCheck = 0;
    form().SenCountLabel->SetCaption(c.count);
    program.app().library().TextRowWidth = c.rowWidth;
    // The layout leaves its rows at a fixed width; the row pass would fit or wrap them.
    program.app().fullText().OnlyShowEnglish();
    DrawnLabel& english = form().EnglishTextLabel(1);
    const float laidOut = english.Width();
    // Scrolled away first, so that a top of 0 afterwards proves the final step ran even though the
    // row pass was skipped.
    form().MainPicture->SetTop(-600);
    steps().RelayoutTextRows();
    EXPECT_FLOAT_EQ(english.Width(), laidOut);
    EXPECT_FALSE(english.AutoSize());
    EXPECT_FLOAT_EQ(form().MainPicture->Top(), 0);
  }
}

}  // namespace
}  // namespace sundrel
