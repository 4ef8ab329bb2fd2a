// The caption bar's layout rule with injected sizes (W = 9000, ratio 1): line count and the first
// token's place, the line breaks, the Chinese line's box and the bar's height.
#include <gtest/gtest.h>

#include <QStringList>

#include "media/caption_layout.h"

namespace sundrel {
namespace {

// A template at 90, 0 and `widths.size()` tokens of the given widths, 400 high, in one row.
CaptionLayoutInput Row(const std::vector<float>& widths, const QStringList& captions = {}) {
  CaptionLayoutInput in;
  in.barWidth = 9000;
  in.ratio = 1;
  in.tokens.push_back({90, 0, 300, 400, QStringLiteral("w")});
  float left = 390;
  for (size_t i = 0; i < widths.size(); ++i) {
    const QString caption = i < static_cast<size_t>(captions.size()) ? captions[static_cast<int>(i)] : "word";
    in.tokens.push_back({left, 0, widths[i], 400, caption});
    left += widths[i];
  }
  in.lineWidth = left - 390;
  in.chineseWidth = 3000;
  in.chineseHeight = 360;
  in.measureWidth = 480;
  in.measureHeight = 360;
  return in;
}

TEST(CaptionLayoutTest, TheLineCountAndTheFirstTokenFollowTheOneRowWidth) {
  struct Case {
    float c;
    int k;
    float left1;
  };
  for (const Case& c : {Case{6750, 1, 1125}, Case{9000, 2, 2250}, Case{22500, 3, 750}}) {
    SCOPED_TRACE(c.c);
    const CaptionLayout out = LayOutCaption(Row(std::vector<float>(10, c.c / 10)));
    EXPECT_EQ(out.lineCount, c.k);
    EXPECT_FLOAT_EQ(out.tokens[1].left, c.left1);
    if (c.k == 1) {
      for (int i = 2; i <= 10; ++i) EXPECT_FLOAT_EQ(out.tokens[i].top, 0);
    }
  }
}

TEST(CaptionLayoutTest, OnlyATokenEndingInALetterStartsALine) {
  // C = 12000, k = 2: limit (12000 + width) / 2 from label 1's left edge (1500).
  const QStringList captions = {"aaaa", "bbbb", "cccc", "dddd", "eeee,", "ffff", "gggg", "hhhh"};
  const CaptionLayout out = LayOutCaption(Row(std::vector<float>(8, 1500), captions));
  ASSERT_EQ(out.lineCount, 2);
  EXPECT_FLOAT_EQ(out.tokens[1].left, 1500);
  // Token 5 ends at 7500 from label 1 > (12000 + 1500) / 2 = 6750, but ends in ",": it stays.
  EXPECT_FLOAT_EQ(out.tokens[5].top, 0);
  EXPECT_FLOAT_EQ(out.tokens[5].left, 1500 + 4 * 1500);
  // The next word that crosses starts the second line at label 1's left.
  EXPECT_FLOAT_EQ(out.tokens[6].top, 400);
  EXPECT_FLOAT_EQ(out.tokens[6].left, 1500);
  EXPECT_FLOAT_EQ(out.tokens[7].left, 3000);
  // A capital letter ends in a letter too.
  const CaptionLayout capital =
      LayOutCaption(Row(std::vector<float>(8, 1500), {"a", "b", "c", "d", "I", "f", "g", "h"}));
  EXPECT_FLOAT_EQ(capital.tokens[5].top, 400);
}

TEST(CaptionLayoutTest, TheChineseLineStaysOnOneLineUntilWiderThanTheBar) {
  struct Case {
    const char* what;
    float w0;
    bool autoSize;
    float width, height, left;
  };
  const Case cases[] = {
      {"narrower", 8100, true, 8100, 360, 450},
      {"as wide", 9000, true, 9000, 360, 0},
      {"one and a half", 13500, false, (13500 + 480) / 2.0f, 720, 4500 - (13500 + 480) / 4.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CaptionLayoutInput in = Row({1000, 1000});
    in.chineseWidth = c.w0;
    const CaptionLayout out = LayOutCaption(in);
    EXPECT_EQ(out.chineseAutoSize, c.autoSize);
    EXPECT_FLOAT_EQ(out.chineseWidth, c.width);
    EXPECT_FLOAT_EQ(out.chineseHeight, c.height);
    EXPECT_FLOAT_EQ(out.chineseLeft, c.left);
    EXPECT_FLOAT_EQ(out.chineseTop, 400 + 30) << "30 below the last token";
  }
}

TEST(CaptionLayoutTest, TheBarEndsBelowTheChineseOrBelowTheLastToken) {
  CaptionLayoutInput in = Row({1000, 1000});
  in.chineseShown = true;
  EXPECT_FLOAT_EQ(LayOutCaption(in).barHeight, 430 + 360 + 160);
  in.chineseShown = false;
  EXPECT_FLOAT_EQ(LayOutCaption(in).barHeight, 400 + 235);
}

TEST(CaptionLayoutTest, ABarOfNoWidthWrapsNeitherLine) {
  CaptionLayoutInput in = Row(std::vector<float>(5, 2000));
  in.barWidth = 0;
  in.chineseWidth = 20000;
  const CaptionLayout out = LayOutCaption(in);
  EXPECT_EQ(out.lineCount, 1);
  for (int i = 1; i <= 5; ++i) EXPECT_FLOAT_EQ(out.tokens[i].top, 0);
  EXPECT_FLOAT_EQ(out.tokens[1].left, -5000);
  EXPECT_TRUE(out.chineseAutoSize);
}

TEST(CaptionLayoutTest, WithoutTokensTheTemplateStandsInForTheLastToken) {
  CaptionLayoutInput in = Row({});
  const CaptionLayout out = LayOutCaption(in);
  EXPECT_FLOAT_EQ(out.chineseTop, 400 + 30);
  in.tokens.clear();
  EXPECT_FLOAT_EQ(LayOutCaption(in).chineseTop, 30);
}

}  // namespace
}  // namespace sundrel
