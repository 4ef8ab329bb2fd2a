// Each mode shows the Chinese line or its mask by its own switch, with the caption of its menu item.

#include "sentence_fixture.h"
#include "menus/form2.h"
#include "window/form1.h"
#include "modes/study_mode.h"

namespace sundrel::testing {
namespace {

struct Switch {
  const char* mode;
  int SharedState::*check;
  MenuItem* Form2::*item;
  Control* (*line)(Form1&);
  Control* (*mask)(Form1&);
};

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
  app.state.WriteChineseCheck = value;
  app.state.ModeIndex = StudyMode::FullText;
  OpenLesson({Record({"Hello"}, "你好。", "1", "2")});
  Show(1);
  const bool shown = value != 0;
  for (const Switch& sw : kSwitches) {
    EXPECT_EQ((menus().*sw.item)->Caption(), shown ? "隐藏中文" : "显示中文") << sw.mode;
    EXPECT_EQ(sw.line(form())->Visible(), shown) << sw.mode;
    EXPECT_EQ(sw.mask(form())->Visible(), !shown) << sw.mode;
  }
  // Free spelling has one label: the Chinese in black, or the mask in the mask's light grey.
  EXPECT_EQ(form().WriteSenChineseLabel->Caption(), shown ? "你好。" : "■■。");
  EXPECT_EQ(form().WriteSenChineseLabel->ForeColor(), shown ? 0 : RGB(224, 224, 224));
  EXPECT_EQ(menus().SetChineseText->Caption(), shown ? "隐藏中文" : "显示中文");
}

INSTANTIATE_TEST_SUITE_P(Values, ChineseSwitchTest, ::testing::Values(0, 1, 2));

TEST_F(SentenceTest, WordBrowsingGetsTheMaskButKeepsItsVisibility) {
  OpenLesson({Record({"Hello"}, "你好", "1", "2")});
  form().Label1(151).SetVisible(true);
  Show(1);
  EXPECT_EQ(form().Label1(151).Caption(), "■■");
  EXPECT_TRUE(form().Label1(151).Visible());
}

TEST_F(SentenceTest, TheReverseDictationInputGoesUnderItsChineseLine) {
  OpenLesson({Record({"Hello"}, "你好", "1", "2")});
  Show(1);
  const Label& line = form().Label1(116);
  EXPECT_EQ(form().Picture7(3).Top(), line.Top() + line.Height() + 45);
}

}  // namespace
}  // namespace sundrel::testing
