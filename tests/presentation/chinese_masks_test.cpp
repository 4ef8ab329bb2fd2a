// Each mode shows the Chinese line or its mask by its own switch, with the caption of its menu item.

#include "sentence_fixture.h"
#include "menus/form2.h"
#include "window/design/form1.h"
#include "window/design/form1_elements.h"
#include "modes/study_mode.h"
#include "window/frame/window_frame.h"

namespace sundrel::testing {
namespace {

// The tests open a lesson, show a sentence and check which of two labels is visible, the Chinese
// line or the mask drawn in its place, and where each stands. A table ties every mode's switch in
// the shared state to its menu item and its two labels, so one loop can set all switches and
// another can check them. The placement tests compare the masks with the lines as they stand at
// that moment, after a sentence change or after a window re-layout.
struct Switch {
  const char* mode;
  int SharedState::*check;
  MenuItem* Form2::*item;
  Control* (*line)(Form1&);
  Control* (*mask)(Form1&);
};

// The lambdas look the labels up in the form passed at check time, so the table can be built
// before any form exists. The line comes before the mask in each row; swapping them would turn the
// expected visibility round.
const Switch kSwitches[] = {
    {"identification", &SharedState::ClickChineseCheck, &Form2::ClickSetChinese,
     [](Form1& f) -> Control* { return f.ClickWordChineseLabel; }, [](Form1& f) -> Control* { return f.Label1[122]; }},
    {"dictation", &SharedState::WordChineseCheck, &Form2::SenSetChinese,
     [](Form1& f) -> Control* { return f.WriteWordChineseLabel; }, [](Form1& f) -> Control* { return f.Label1[115]; }},
    {"sentence study", &SharedState::SenChineseCheck, &Form2::SenModeChinese,
     [](Form1& f) -> Control* { return f.SenChineseLabel; }, [](Form1& f) -> Control* { return f.Label1[114]; }},
    {"ordering", &SharedState::OrderChineseCheck, &Form2::OrderSetChinese,
     [](Form1& f) -> Control* { return f.Label1[120]; }, [](Form1& f) -> Control* { return f.Label1[121]; }},
    {"word fill-in", &SharedState::GetChineseCheck, &Form2::GetChinese,
     [](Form1& f) -> Control* { return f.Label1[118]; }, [](Form1& f) -> Control* { return f.Label1[119]; }},
    {"reverse dictation", &SharedState::BackChineseCheck, &Form2::BackSetChinese,
     [](Form1& f) -> Control* { return f.Label1[116]; }, [](Form1& f) -> Control* { return f.Label1[117]; }},
};

class ChineseSwitchTest : public SentenceTest, public ::testing::WithParamInterface<int> {};

// Every switch is applied on every sentence change, whichever mode shows; any value but 0 shows.
TEST_P(ChineseSwitchTest, LineOrMaskWithTheCaptionOfWhatTheItemWouldDo) {
  const int value = GetParam();
  for (const Switch& sw : kSwitches) app.state.*sw.check = value;
  // Free spelling is set apart from the table because it has a single label and no line and mask
  // pair to look up.
  app.state.WriteChineseCheck = value;
  app.state.ModeIndex = StudyMode::FullText;
  OpenLesson({Record({"Hello"}, "你好。", "1", "2")});
  Show(1);
  // With 0 the text 你好。 becomes ■■。, one block for each Chinese character and the full stop kept;
  // with 1 or 2 it stays readable.
  const bool shown = value != 0;
  for (const Switch& sw : kSwitches) {
    EXPECT_EQ((menus().*sw.item)->Caption(), shown ? "隐藏中文" : "显示中文") << sw.mode;
    EXPECT_EQ(sw.line(form())->Visible(), shown) << sw.mode;
    EXPECT_EQ(sw.mask(form())->Visible(), !shown) << sw.mode;
  }
  // Free spelling has one label: the Chinese in black, or the mask in the masks' colour, the
  // Chinese cover shade.
  EXPECT_EQ(form().WriteSenChineseLabel->Caption(), shown ? "你好。" : "■■。");
  EXPECT_EQ(form().WriteSenChineseLabel->ForeColor(), shown ? 0 : form().Label1(elements::kChineseCover).BackColor());
  EXPECT_EQ(menus().SetChineseText->Caption(), shown ? "隐藏中文" : "显示中文");
}

// 2 is there to catch a comparison with 1 where a test for non-zero is needed.
INSTANTIATE_TEST_SUITE_P(Values, ChineseSwitchTest, ::testing::Values(0, 1, 2));

TEST_F(SentenceTest, WordBrowsingGetsTheMaskButKeepsItsVisibility) {
  OpenLesson({Record({"Hello"}, "你好", "1", "2")});
  // Made visible before the sentence change, so a change that applied a switch to this label and
  // hid it would be noticed.
  form().Label1(151).SetVisible(true);
  Show(1);
  EXPECT_EQ(form().Label1(151).Caption(), "■■");
  EXPECT_TRUE(form().Label1(151).Visible());
}

TEST_F(SentenceTest, TheReverseDictationInputGoesUnderItsChineseLine) {
  OpenLesson({Record({"Hello"}, "你好", "1", "2")});
  Show(1);
  const Label& line = form().Label1(116);
  // The input box keeps a gap of 45 below the line's bottom edge, measured from the line's actual
  // height.
  EXPECT_EQ(form().Picture7(3).Top(), line.Top() + line.Height() + 45);
}

// Where each mask and Chinese-line copy stands: the place and size of the line it stands for.
void ExpectPlacedLike(const Label& label, float left, float top, float width, float height) {
  // These are exact float comparisons, so a position computed in another way and off by a rounding
  // step fails.
  EXPECT_EQ(label.Left(), left);
  EXPECT_EQ(label.Top(), top);
  EXPECT_EQ(label.Width(), width);
  EXPECT_EQ(label.Height(), height);
}

// Expected places are read from the live lines, not from constants, so the check holds after any
// layout. The ratio scales only the gap above the ordering pair.
void ExpectMasksInPlace(Form1& f, float ratio) {
  const Label& sentence = *f.SenChineseLabel;
  for (int i : {114, 116, 117, 118, 119, 122}) {
    SCOPED_TRACE(i);
    ExpectPlacedLike(f.Label1(i), sentence.Left(), sentence.Top(), sentence.Width(), sentence.Height());
  }
  {
    SCOPED_TRACE("dictation mask: its own panel's line gives only the top");
    ExpectPlacedLike(f.Label1(115), sentence.Left(), f.WriteWordChineseLabel->Top(), sentence.Width(), sentence.Height());
  }
  // The word count doubles as the index of the last bank entry: two words end at entry 2, and no
  // words give entry 0, the template.
  const int words = f.app.state.SenBlankCount;
  const DrawnLabel& lastEntry = f.ShowClickLabel(words);
  for (int i : {120, 121}) {
    SCOPED_TRACE(i);
    // The gap of 150 grows with the ratio, so at 1.5 the pair stands 225 below the last entry.
    ExpectPlacedLike(f.Label1(i), sentence.Left(), lastEntry.Top() + lastEntry.Height() + 150 * ratio,
                     sentence.Width(), sentence.Height());
  }
  const Label& voice = *f.VoiceChineseTextLabel;
  ExpectPlacedLike(f.Label1(151), voice.Left(), voice.Top(), voice.Width(), voice.Height());
}

TEST_F(SentenceTest, MasksCoverTheirChineseLinesExactly) {
  struct Case {
    QStringList words;
    float ratio;
  };
  // Without words the ordering pair stands under the bank's template.
  const Case cases[] = {{{"Hello", "world"}, 1.0f}, {{}, 1.0f}, {{"Good", "morning", "to", "you"}, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words.join(' ').toStdString());
    // The ratio has to be in place before the lesson opens and the sentence is shown, since those
    // steps lay out what is measured.
    app.state.DpiRatio = c.ratio;
    OpenLesson({Record(c.words, "早上好，今天的天气真不错。", "1", "2")});
    Show(1);
    EXPECT_EQ(app.state.SenBlankCount, c.words.size());
    ExpectMasksInPlace(form(), c.ratio);
  }
}

TEST_F(SentenceTest, MasksFollowTheirLinesAfterAWindowReLayout) {
  OpenLesson({Record({"Hello", "world"}, "你好，世界。", "1", "2")});
  Show(1);
  // The re-layout moves and widens the Chinese lines (that part of it is not built yet).
  form().SenChineseLabel->Move(600, 2700, 6000, 800);
  // Only the top is changed, because the dictation mask takes nothing else from this line.
  form().WriteWordChineseLabel->SetTop(3100);
  form().VoiceChineseTextLabel->Move(500, 2500, 5000, 700);
  // The template moves here, while the check measures from entry 2, wherever the re-layout leaves
  // it.
  form().ShowClickLabel(0).SetTop(2900);
  // No sentence is shown again after the moves, so the re-layout alone has to bring the masks
  // along.
  app.frame().WinMax();
  ExpectMasksInPlace(form(), 1.0f);
}

}  // namespace
}  // namespace sundrel::testing
