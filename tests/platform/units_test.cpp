/*
 * Checks the scaling factor for a screen's DPI and the conversion of twips to pixels.
 */
#include <gtest/gtest.h>

#include "platform/units.h"

namespace sundrel {
namespace {

TEST(DpiRatioTest, MatchesTheOriginalSinglePrecisionFactor) {
  struct Case { int dpi; float ratio; };
  // The ratio is 96 / dpi; a dpi of 0 gives 1 instead of a division by zero.
  const Case cases[] = {{96, 1.0f}, {120, 0.8f}, {144, 0.6666667f}, {192, 0.5f}, {0, 1.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(DpiRatio(c.dpi), c.ratio) << "dpi " << c.dpi;
}

TEST(TwipsTest, FifteenTwipsMakeOneLogicalPixel) {
  // 12255 / 15 is exactly 817, while 9115 / 15 = 607.67 is rounded up to 608.
  EXPECT_EQ(TwipsToPixels(12255), 817);
  EXPECT_EQ(TwipsToPixels(9115), 608);
  EXPECT_EQ(TwipsRect(1500, 150, 3000, 15), QRect(100, 10, 200, 1));
}

}  // namespace
}  // namespace sundrel
