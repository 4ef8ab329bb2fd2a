// The sentence-panel and mini font steps on a lesson opened by the real loader: the step sizes,
// the copies of the template sizes, the lines and edges placed again, the refusal of a size of 0 or
// below, and a larger step undone by a smaller one.
#include <gtest/gtest.h>

#include <vector>

#include "window/commands/font_stepping_fixture.h"

namespace sundrel {
namespace {

class SentenceFontStepsTest : public testing::FontSteppingTest {
 protected:
  SentenceFontStepsTest() {
    Open(testing::Lesson({testing::Record(QStringLiteral("A rather longer first sentence here ."), QStringLiteral("第一句")),
                          testing::Record(QStringLiteral("Short one ."), QStringLiteral("二"))}));
    // The holders of the caption bar's and the mini window's fonts come with their own dialogs;
    // until those make them, the test makes them where the window would.
    for (int holder : {55, 75, 76})
      if (!form().Label1.Exists(holder)) form().Label1.Add(holder, &form())->SetVisible(false);
  }
  // The controls that step from their own size (3 r points), with their sizes now.
  std::vector<std::pair<const ControlProperties*, float>> SelfStepping() {
    std::vector<const ControlProperties*> controls = {
        &form().SenWordLabel(0),   &form().RecordWordLabel(0),  form().SenChineseLabel,
        form().WriteSenEnglishLabel, form().RichTextBox2,       form().WriteText,
        form().SenEnglishTextLabel, form().WriteSenChineseLabel, &form().Label1(142),
        &form().Label1(143),       &form().Label1(144)};
    for (int holder : {55, 53, 57, 59, 60, 75, 76}) controls.push_back(&form().Label1(holder));
    std::vector<std::pair<const ControlProperties*, float>> sizes;
    for (const ControlProperties* control : controls) sizes.emplace_back(control, control->FontSize());
    return sizes;
  }
};

TEST_F(SentenceFontStepsTest, ALargerStepMovesEachSizeByOneStepAndTheCopiesFollowTheirSources) {
  struct Case {
    float ratio, from, hintFrom;
  };
  for (const Case& c : {Case{1.0f, 12, 9}, Case{0.8f, 14.25f, 10.5f}}) {
    SCOPED_TRACE(c.ratio);
    state().DpiRatio = c.ratio;
    form().SenWordLabel(0).SetFontSize(c.from);
    form().CurrentWordTextLabel(0).SetFontSize(c.hintFrom);
    form().CurrentWordTextLabel(2).SetFontSize(30);
    const auto before = SelfStepping();
    steps().SenSetFontBig();
    const float step = 3 * c.ratio;
    EXPECT_EQ(form().SenWordLabel(0).FontSize(), c.from + step);
    for (const auto& [control, size] : before)
      EXPECT_EQ(control->FontSize(), size + step) << control->Name().toStdString() << "(" << control->Index() << ")";
    EXPECT_EQ(form().CurrentWordTextLabel(0).FontSize(), c.hintFrom + 2 * c.ratio);
    EXPECT_EQ(form().CurrentWordTextLabel(2).FontSize(), form().CurrentWordTextLabel(0).FontSize());
    // The copies of the word template and of the Chinese line.
    const float words = form().SenWordLabel(0).FontSize();
    const float chinese = form().SenChineseLabel->FontSize();
    const std::vector<const ControlProperties*> copies = {&form().CurrentWordSenLabel(0), &form().ClickWordLabel(0),
                                                          &form().WriteWordLabel(0),     form().WriteWordText,
                                                          form().CurrentWordWriteText,   &form().Text1(2)};
    for (const ControlProperties* copy : copies)
      EXPECT_EQ(copy->FontSize(), words) << copy->Name().toStdString();
    for (int mask = 114; mask <= 122; ++mask) EXPECT_EQ(form().Label1(mask).FontSize(), chinese) << mask;
    EXPECT_EQ(form().Label1(151).FontSize(), chinese);
    EXPECT_EQ(form().VoiceChineseTextLabel->FontSize(), chinese);
    EXPECT_EQ(form().ClickWordChineseLabel->FontSize(), chinese);
    // Every loaded word label, also past the shown sentence's words.
    for (int i = 1; i < form().SenWordLabel.Count(); ++i) {
      EXPECT_EQ(form().SenWordLabel(i).FontSize(), words) << i;
      if (form().RecordWordLabel.Exists(i)) {
        EXPECT_EQ(form().RecordWordLabel(i).FontSize(), form().RecordWordLabel(0).FontSize()) << i;
      }
    }
  }
}

TEST_F(SentenceFontStepsTest, TheFirstWordStartsAt390AndTheBrowsingLinesStackAtTheirNewHeights) {
  const float r = state().DpiRatio;
  steps().SenSetFontBig();
  const DrawnLabel& wordTemplate = form().SenWordLabel(0);
  EXPECT_FLOAT_EQ(wordTemplate.Left() + wordTemplate.Width(), 390 * r);
  EXPECT_FLOAT_EQ(form().SenWordLabel(1).Left(), 390 * r) << "the sentence shown again from the template's edge";
  EXPECT_FLOAT_EQ(form().RecordWordLabel(0).Left() + form().RecordWordLabel(0).Width(), 390 * r);
  const Label& word = form().Label1(142);
  const Label& phonetic = form().Label1(143);
  EXPECT_FLOAT_EQ(phonetic.Top(), word.Top() + word.Height() + 90 * r);
  EXPECT_FLOAT_EQ(form().Label1(144).Top(), phonetic.Top() + phonetic.Height() + 150 * r);
  EXPECT_FLOAT_EQ(form().ShowClickLabel(0).Left(), wordTemplate.Left());
  // The Chinese line, the note and its placeholder under the first word as it was laid out.
  EXPECT_FLOAT_EQ(form().SenNoteText->Left(), form().SenChineseLabel->Left());
  EXPECT_FLOAT_EQ(form().NoneNotePicture->Left(), form().SenNoteText->Left());
  EXPECT_FLOAT_EQ(form().SenNoteText->Width(),
                  form().SenModePicture->Width() - form().SenChineseLabel->Left() - 300 * r);
  for (int mask = 114; mask <= 122; ++mask)
    EXPECT_FLOAT_EQ(form().Label1(mask).Left(), form().SenChineseLabel->Left()) << mask;
}

TEST_F(SentenceFontStepsTest, SmallerStepsStopEachControlAtItsLastPositiveSize) {
  form().SenWordLabel(0).SetFontSize(14.25f);
  for (float expected : {11.25f, 8.25f, 5.25f, 2.25f, 2.25f}) {
    SCOPED_TRACE(expected);
    steps().SenSetFontSmall();
    EXPECT_EQ(form().SenWordLabel(0).FontSize(), expected);
    EXPECT_EQ(form().CurrentWordSenLabel(0).FontSize(), expected) << "a copy takes the size its source kept";
  }
}

TEST_F(SentenceFontStepsTest, ALargerStepThenASmallerOneGivesTheOwnSizesBack) {
  const auto before = SelfStepping();
  const float hint = form().CurrentWordTextLabel(0).FontSize();
  steps().SenSetFontBig();
  steps().SenSetFontSmall();
  // Back within the single-precision rounding of the two additions (14.22 + 3 - 3).
  for (const auto& [control, size] : before)
    EXPECT_FLOAT_EQ(control->FontSize(), size) << control->Name().toStdString() << "(" << control->Index() << ")";
  EXPECT_FLOAT_EQ(form().CurrentWordTextLabel(0).FontSize(), hint);
  EXPECT_FLOAT_EQ(form().CurrentWordTextLabel(2).FontSize(), hint);
}

TEST_F(SentenceFontStepsTest, TheMiniStepsChangeOnlyTheTwoHolderLabels) {
  const float english = form().Label1(75).FontSize();
  const float chinese = form().Label1(76).FontSize();
  const float words = form().SenWordLabel(0).FontSize();
  const float miniChinese = form().MiniChineseTextLabel->FontSize();
  steps().MiniSetFontBig();
  EXPECT_EQ(form().Label1(75).FontSize(), english + 3 * state().DpiRatio);
  EXPECT_EQ(form().Label1(76).FontSize(), chinese + 3 * state().DpiRatio);
  EXPECT_EQ(form().SenWordLabel(0).FontSize(), words);
  EXPECT_EQ(form().MiniChineseTextLabel->FontSize(), miniChinese);
  steps().MiniSetFontSmall();
  EXPECT_EQ(form().Label1(75).FontSize(), english);
  EXPECT_EQ(form().Label1(76).FontSize(), chinese);
}

}  // namespace
}  // namespace sundrel
