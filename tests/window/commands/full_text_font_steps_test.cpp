// The full-text font steps on lessons opened by the real loader: the step sizes at two screen
// ratios, the text-recall rows and the new-word list laid out again, and a larger step undone by a
// smaller one.
#include <gtest/gtest.h>

#include <vector>

#include "library/lesson_file.h"
#include "window/design/form1_elements.h"
#include "window/commands/font_stepping_fixture.h"

namespace sundrel {
namespace {

// A record whose words marked `*` are new words.
QString MarkedRecord(const QStringList& words, const QString& chinese) {
  // The caret that opens each token is written here and in the loop, so the first character of
  // what MakeWordToken returns is dropped with mid(1). For "A" and "*tiny" the sentence becomes a
  // caret, the rest of A's token, a space, a caret and the rest of tiny's token.
  QString english = QStringLiteral("^");
  for (qsizetype i = 0; i < words.size(); ++i) {
    QString word = words[i];
    // The star is read before it is removed, so it sets the new-word flag but reaches neither the
    // surface form nor the lower-case base form.
    const bool isNew = word.startsWith(u'*');
    if (isNew) word.remove(0, 1);
    if (i) english += QStringLiteral(" ^");
    english += lesson::MakeWordToken(word, word.toLower(), isNew).mid(1);
  }
  // The fields are split by #: the sentence, the Chinese, two zeros, then empty ones.
  return english + "#" + chinese + "#0#0#############";
}

class FullTextFontStepsTest : public testing::FontSteppingTest {
 protected:
  // Three marked words of unequal length give the list several rows and make its widest cell a
  // matter of comparison. The word "row" is plain in the first sentence and marked in the second.
  void OpenWithNewWords() {
    Open(testing::Lesson({MarkedRecord({"A", "*tiny", "row", "."}, QStringLiteral("第一句")),
          MarkedRecord({"The", "*considerable", "second", "*row", "."}, QStringLiteral("第二句话")),
          MarkedRecord({"Three", "."}, QStringLiteral("三"))}));
  }
  // Every control that steps from its own size, with its size now.
  std::vector<std::pair<const ControlProperties*, float>> SelfSteppingSizes() {
    // The controls are kept by pointer, so a test can read the same control again after a step.
    // The pairs hold good only while no lesson is opened in between that could load the arrays
    // anew.
    std::vector<std::pair<const ControlProperties*, float>> sizes;
    auto add = [&](const ControlProperties* control) { sizes.emplace_back(control, control->FontSize()); };
    // The loops start at 0 because the index-0 elements step as well, not just the ones that show
    // the lesson.
    for (int i = 0; i <= state().AllWordCount; ++i) add(&form().AllWordTextLabel(i));
    for (int n = 0; n <= state().AllSenCount; ++n) {
      add(&form().AllChineseLabel(n));
      add(&form().ChineseTextLabel(n));
      add(&form().EnglishTextLabel(n));
      add(&form().Text2(n));
    }
    // Bounded by the array's own count instead of NewWordRowCount, so element 0 is covered too.
    // The one count serves three arrays, which therefore need to be equally long.
    for (int j = 0; j < form().WordEnglishLabel.Count(); ++j) {
      add(&form().WordEnglishLabel(j));
      add(&form().WordChineseLabel(j));
      add(&form().WordPronLabel(j));
    }
    return sizes;
  }
};

TEST_F(FullTextFontStepsTest, OneStepIsThreeRatioPointsAndTwoForThePhoneticColumnInSinglePrecision) {
  OpenWithNewWords();
  ASSERT_GT(state().NewWordRowCount, 1);
  // The sizes are read again inside the loop because the second pass starts from what the first
  // one left. At ratio 1 a token grows by 3 and the phonetic column by 2; at 0.8 they grow by 2.4
  // and 1.6.
  for (float ratio : {1.0f, 0.8f}) {
    SCOPED_TRACE(ratio);
    state().DpiRatio = ratio;
    const float token = form().AllWordTextLabel(1).FontSize();
    const float row = form().ChineseTextLabel(2).FontSize();
    const float box = form().Text2(0).FontSize();
    const float english = form().WordEnglishLabel(1).FontSize();
    const float phonetic = form().WordPronLabel(0).FontSize();
    steps().AllSetFontBig();
    // Compared exactly, not within a tolerance: the expected value is itself a float sum, so a
    // step worked out in double precision and rounded later could differ in the last bit.
    EXPECT_EQ(form().AllWordTextLabel(1).FontSize(), token + 3 * ratio);
    EXPECT_EQ(form().ChineseTextLabel(2).FontSize(), row + 3 * ratio);
    EXPECT_EQ(form().Text2(0).FontSize(), box + 3 * ratio);
    EXPECT_EQ(form().WordEnglishLabel(1).FontSize(), english + 3 * ratio);
    EXPECT_EQ(form().WordPronLabel(0).FontSize(), phonetic + 2 * ratio);
    // Each phonetic row must end at the size of element 0, so the column cannot drift apart from
    // row to row.
    for (int j = 1; j <= state().NewWordRowCount; ++j)
      EXPECT_EQ(form().WordPronLabel(j).FontSize(), form().WordPronLabel(0).FontSize()) << "row " << j;
  }
}

TEST_F(FullTextFontStepsTest, AfterAStepTheRowsAndTheListAreLaidOutForTheNewSizes) {
  OpenWithNewWords();
  state().AllChineseCheck = 1;
  const float r = state().DpiRatio;
  const DrawnLabel& chineseTemplate = form().ChineseTextLabel(0);
  // Taken before the step, since the template is expected to keep its bottom edge while its height
  // changes. A template that grows by 40 has to move its top up by 40.
  const float templateBottom = chineseTemplate.Top() + chineseTemplate.Height();
  steps().AllSetFontBig();
  EXPECT_FLOAT_EQ(chineseTemplate.Top() + chineseTemplate.Height(), templateBottom);
  const DrawnLabel& firstRow = form().EnglishTextLabel(1);
  EXPECT_FLOAT_EQ(firstRow.Top(), templateBottom + 60 * r) << "row 1 under the template's bottom";
  for (int n = 1; n <= state().AllSenCount; ++n) {
    SCOPED_TRACE(n);
    const DrawnLabel& english = form().EnglishTextLabel(n);
    // Each typing box follows its English row: the same height, and 30 r wider than the text.
    EXPECT_FLOAT_EQ(form().Text2(n).Height(), english.Height());
    EXPECT_FLOAT_EQ(form().Text2(n).Width(), english.Width() + 30 * r);
  }
  // The list: row 1 130 r under the header row, the columns lined up 250 r past the widest cell.
  const int rows = state().NewWordRowCount;
  ASSERT_GT(rows, 1);
  // The header's height is counted from zero, as the rows' tops are measured inside the list.
  EXPECT_FLOAT_EQ(form().WordEnglishLabel(1).Top(), form().Label1(152).Height() + 130 * r);
  // This is a right edge, not a width, so a cell's own Left counts too. It needs a full pass over
  // the rows before any column can be checked against it.
  float widestEnglish = 0;
  for (int j = 1; j <= rows; ++j) {
    const DrawnLabel& english = form().WordEnglishLabel(j);
    widestEnglish = std::max(widestEnglish, english.Left() + english.Width());
  }
  for (int j = 1; j <= rows; ++j) {
    SCOPED_TRACE(j);
    // With a widest right edge of 1800 and r = 1, the phonetic column of each row starts at 2050,
    // however short that row's own word is.
    EXPECT_FLOAT_EQ(form().WordPronLabel(j).Left(), widestEnglish + 250 * r);
    EXPECT_FLOAT_EQ(form().WordChineseLabel(j).Left(), form().WordChineseLabel(1).Left());
    EXPECT_FLOAT_EQ(form().WordAddImage(j).Left(), form().WordAddImage(1).Left());
    EXPECT_FLOAT_EQ(form().WordChineseLabel(j).Width(), form().WordChineseLabel(1).Width());
    EXPECT_FLOAT_EQ(form().ChineseClickLabel(j).Left(), form().WordChineseLabel(j).Left());
    // Row 1 has no row above it and was checked against the header. Later rows hang on the one
    // before, so a taller row pushes down all that follow.
    if (j > 1) {
      const DrawnLabel& above = form().WordEnglishLabel(j - 1);
      EXPECT_FLOAT_EQ(form().WordEnglishLabel(j).Top(), above.Top() + above.Height() + 130 * r);
    }
  }
  // The heading captions have to move with their columns, or they would stand over the wrong cells
  // after a step.
  EXPECT_FLOAT_EQ(form().Label1(132).Left(), form().WordPronLabel(1).Left());
  EXPECT_FLOAT_EQ(form().Label1(133).Left(), form().WordChineseLabel(1).Left());
  EXPECT_FLOAT_EQ(form().Picture7(45).Left(), form().WordAddImage(1).Left() - 75 * r);
  const DrawnLabel& last = form().WordEnglishLabel(rows);
  EXPECT_FLOAT_EQ(form().WordListPicture->Height(), last.Top() + last.Height() + 135 * r);
  // The header's menu-icon caption and the column rules, in the list: the rules as high as the
  // list, 60 r left of their columns.
  using namespace elements;
  const Label& settingsHeader = form().Label1(kWordListSettingsHeader);
  // The Left values below are compared directly with those of the cells, which makes sense only
  // inside the same container.
  EXPECT_EQ(settingsHeader.Container(), form().WordListPicture);
  EXPECT_EQ(settingsHeader.Caption(), QStringLiteral("设置"));
  EXPECT_FLOAT_EQ(settingsHeader.Left(), form().WordAddImage(1).Left());
  for (const auto rule : {kWordListFirstRule, kWordListPhoneticRule, kWordListMeaningRule, kWordListSettingsRule,
                          kWordListRightEdge}) {
    SCOPED_TRACE(Number(rule));
    EXPECT_EQ(form().Label1(rule).Container(), form().WordListPicture);
    EXPECT_FLOAT_EQ(form().Label1(rule).Height(), form().WordListPicture->Height());
  }
  EXPECT_FLOAT_EQ(form().Label1(kWordListPhoneticRule).Left(), form().WordPronLabel(1).Left() - 60 * r);
  EXPECT_FLOAT_EQ(form().Label1(kWordListMeaningRule).Left(), form().WordChineseLabel(1).Left() - 60 * r);
  EXPECT_FLOAT_EQ(form().Label1(kWordListSettingsRule).Left(), form().WordAddImage(1).Left() - 60 * r);
}

TEST_F(FullTextFontStepsTest, ALargerStepThenASmallerOneGivesEverySizeBack) {
  OpenWithNewWords();
  // Taken before either step. The way back adds and then subtracts a fraction such as 2.4, which
  // may round, hence the comparison with a float tolerance.
  const auto before = SelfSteppingSizes();
  steps().AllSetFontBig();
  steps().AllSetFontSmall();
  for (const auto& [control, size] : before)
    EXPECT_FLOAT_EQ(control->FontSize(), size) << control->Name().toStdString() << "(" << control->Index() << ")";
}

TEST_F(FullTextFontStepsTest, WithoutListRowsTheResetBoxGoesOutOfSightAndTheHeaderStays) {
  Open(testing::Lesson({MarkedRecord({"No", "new", "words", "."}, QStringLiteral("无"))}));
  ASSERT_EQ(state().NewWordRowCount, 0);
  // The single element is index 0, so there is no row whose position the columns or headings could
  // be lined up with.
  ASSERT_EQ(form().WordAddImage.Count(), 1);
  const float phoneticHeader = form().Label1(132).Left();
  const float meaningHeader = form().Label1(133).Left();
  steps().AllSetFontBig();
  // A far negative Left puts the box outside its container, while the two headings keep the places
  // noted before the step.
  EXPECT_FLOAT_EQ(form().Picture7(45).Left(), -5888 * state().DpiRatio);
  EXPECT_FLOAT_EQ(form().Label1(132).Left(), phoneticHeader);
  EXPECT_FLOAT_EQ(form().Label1(133).Left(), meaningHeader);
}

}  // namespace
}  // namespace sundrel
