/*
 * Checks the conversions between text, numbers, booleans and colours, mostly with tables of inputs
 * and exact results. The functions build on shared rules: halves round to the even neighbour,
 * whole-number helpers round their operands before dividing, and number text carries a limited
 * count of significant digits. One test closes the circle by sending NumberText's output back
 * through Val and comparing it with Round15. Where a function reports success through a flag, the
 * tests check both the flag and the value returned on failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/values.h"

namespace sundrel {
namespace {

TEST(ValTest, ReadsTheLeadingNumber) {
  struct Case { const char* text; double value; };
  // Blanks are skipped even inside a number, so "1 2 3" reads as 123 and "1 e 2" as 100, but a
  // carriage return or the wide space U+3000 ends the reading. D serves as an exponent letter like
  // E ("2D2" is 200), and an exponent without digits is ignored, so "3e+" is 3. A number too large
  // for a double gives 0, not infinity.
  const Case cases[] = {
      {" 12abc", 12},     {"abc", 0},         {"3.0", 3},          {"", 0},
      {"-1.5x", -1.5},    {"  7", 7},         {"+4", 4},           {".5", 0.5},
      {"-.25", -0.25},    {"1.", 1},          {"1.2.3", 1.2},      {"1,000", 1},
      {"0.345", 0.345},   {"12.5s", 12.5},    {"-", 0},            {".", 0},
      {"--5", 0},         {"+-5", 0},         {"1E-05", 1e-05},    {"1E+15", 1e15},
      {"2e3x", 2000},     {"2D2", 200},       {"3e", 3},           {"3e+", 3},
      {"5days", 5},       {"1 2 3", 123},     {"- 5", -5},         {"\t\n8", 8},
      {"1 e 2", 100},     {"\r8", 0},         {"\u30008", 0},      {"&H10", 0},
      {"1e400", 0},       {"-1e400", 0},      {"0.1", 0.1},        {"暂无", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << "text \"" << c.text << '"';
}

TEST(ReadBoolIntoTest, ConvertsWordsAndNumbersAndLeavesTheTargetOtherwise) {
  struct Case { const char* text; bool converts; bool value; };
  // The whole text has to convert, unlike with Val: "1x" is refused here, while Val takes 12 from
  // " 12abc". Numbers other than zero are true, and blanks around the text do no harm.
  const Case cases[] = {
      {"True", true, true},     {"False", true, false},   {"true", true, true},
      {"FALSE", true, false},   {"tRuE", true, true},     {"-1", true, true},
      {"0", true, false},       {"1", true, true},        {"2.5", true, true},
      {"0.0", true, false},     {"-0", true, false},      {" True ", true, true},
      {" 0 ", true, false},     {"1E+2", true, true},     {"", false, false},
      {"yes", false, false},    {"1x", false, false},     {"Truex", false, false},
      {"T", false, false},      {" ", false, false},      {".", false, false},
  };
  for (const auto& c : cases) {
    // Both starting values are tried, because a refused text that wrongly wrote false would go
    // unnoticed in a target that was false already.
    for (const bool before : {false, true}) {
      bool target = before;
      EXPECT_EQ(ReadBoolInto(QString::fromUtf8(c.text), target), c.converts) << "text \"" << c.text << '"';
      EXPECT_EQ(target, c.converts ? c.value : before) << "text \"" << c.text << "\" before " << before;
    }
  }
  EXPECT_EQ(BoolText(true), "True");
  EXPECT_EQ(BoolText(false), "False");
}

TEST(RoundingTest, HalvesGoToTheEvenNeighbour) {
  struct Case { double value; double rounded; };
  // The products are halves too: 1001 * 0.5 = 500.5 goes to 500, 1003 * 1.5 = 1504.5 to 1504 and
  // 1001 * 1.5 = 1501.5 to 1502.
  const Case cases[] = {{2.5, 2},   {3.5, 4},     {-2.5, -2}, {-3.5, -4}, {0.5, 0},  {1.5, 2},
                        {2.4, 2},   {2.6, 3},     {-2.6, -3}, {1001 * 0.5, 500},      {1003 * 1.5, 1504},
                        {1001 * 1.5, 1502},       {0.0, 0},   {1e300, 1e300}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundEven(c.value), c.rounded) << c.value;
  }
}

TEST(RoundingTest, RoundToInt32ReportsWhatDoesNotFit) {
  struct Case { double value; qint32 result; bool ok; };
  // The range is judged after rounding, so 2147483647.4 still fits and 2147483647.5 does not. A
  // value out of range gives the nearer limit, and NaN gives 0.
  const Case cases[] = {
      {2.5, 2, true},
      {-2.5, -2, true},
      {2147483647.0, 2147483647, true},
      {2147483647.4, 2147483647, true},
      {2147483647.5, std::numeric_limits<qint32>::max(), false},  // rounds to 2147483648
      {-2147483648.5, std::numeric_limits<qint32>::min(), true},  // rounds to the even -2147483648
      {-2147483649.0, std::numeric_limits<qint32>::min(), false},
      {1e20, std::numeric_limits<qint32>::max(), false},
      {std::numeric_limits<double>::quiet_NaN(), 0, false},
      {-std::numeric_limits<double>::infinity(), std::numeric_limits<qint32>::min(), false},
  };
  for (const auto& c : cases) {
    // Preset to the opposite of the expected report, so a call that leaves the flag unwritten
    // fails the check below.
    bool ok = !c.ok;
    EXPECT_EQ(RoundToInt32(c.value, &ok), c.result) << c.value;
    EXPECT_EQ(ok, c.ok) << c.value;
  }
}

TEST(RoundingTest, ToSingleClampsWhatDoesNotFit) {
  bool ok = false;
  // 0.8 has no exact single form, yet the conversion counts as successful: lost precision is
  // accepted, a value beyond the range is not.
  EXPECT_EQ(ToSingle(0.8, &ok), 0.8f);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ToSingle(1e300, &ok), std::numeric_limits<float>::max());
  EXPECT_FALSE(ok);
  EXPECT_EQ(ToSingle(-1e300, &ok), -std::numeric_limits<float>::max());
  EXPECT_FALSE(ok);
}

TEST(IntDivTest, RoundsBothOperandsThenTruncates) {
  struct Case { double a; double b; qint32 quotient; bool ok; };
  const Case cases[] = {
      {7, 2, 3, true},          {-7, 2, -3, true},        {7, -2, -3, true},
      {7.5, 2, 4, true},        {6.5, 2, 3, true},        {12255, 2, 6127, true},
      {9.4, 2.5, 4, true},      {10, 3.5, 2, true},       {5, 0, 0, false},
      {5, 0.4, 0, false},       {0, 0, 0, false},         {1e12, 2, 0, false},
      {-2147483648.0, -1, 0, false},                      {-2147483648.0, 1, -2147483647 - 1, true},
  };
  for (const auto& c : cases) {
    bool ok = !c.ok;
    EXPECT_EQ(IntDiv(c.a, c.b, &ok), c.quotient) << c.a << " \\ " << c.b;
    EXPECT_EQ(ok, c.ok) << c.a << " \\ " << c.b;
  }
  EXPECT_EQ(IntDiv(1, 0), 0);  // without a report the division still cannot fail
}

TEST(CentredOffsetTest, HalvesEachRoundedLengthWithTheFractionDropped) {
  struct Case { double container; double own; qint32 offset; };
  // Each length is halved on its own: 1001 and 1000 both give 500, so their offset is 0, and 3 and
  // 7 give 1 - 3 = -2.
  const Case cases[] = {
      {1001, 999, 1},   {1001, 1000, 0},  {1000, 1000, 0},    {999, 1001, -1},
      {1000.5, 999, 1},  // 1000.5 rounds to the even 1000: 500 - 499
      {1001.5, 1000, 1},  // 1001.5 rounds to 1002: 501 - 500
      {3, 7, -2},        // -2 rather than the -1.5 a plain difference would halve to
  };
  for (const auto& c : cases) EXPECT_EQ(CentredOffset(c.container, c.own), c.offset) << c.container << ", " << c.own;
}

TEST(NumberTextTest, WritesDoublesAsTheOriginalDoes) {
  struct Case { double value; const char* text; };
  // Fifteen significant digits are kept, which turns 0.1 + 0.2 into 0.3. Plain notation reaches up
  // to 999999999999999 and down to 0.0001; 1e15 and 0.00001 take the exponent form, with at least
  // two exponent digits. Negative zero, infinity and NaN are all written as 0.
  const Case cases[] = {
      {0.5, "0.5"},
      {-0.25, "-0.25"},
      {3, "3"},
      {0, "0"},
      {-0.0, "0"},
      {0.345, "0.345"},
      {300 / 1000.0, "0.3"},
      {1000 / 1000.0, "1"},
      {12.5 + 0.1, "12.6"},
      {3 - 0.1, "2.9"},
      {0 - 0.1, "-0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345, "123456789012345"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {1234567890123456, "1.23456789012346E+15"},
      {-1e20, "-1E+20"},
      {1e100, "1E+100"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {0.000012345, "1.2345E-05"},
      {12255, "12255"},
      {-1, "-1"},
      {16777215, "16777215"},
      {std::numeric_limits<double>::infinity(), "0"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberTextTest, WritesSinglesWithSevenDigits) {
  struct Case { float value; const char* text; };
  // The same rules at seven digits: 1234567 stays plain and 1e7 becomes 1E+07. The rounding also
  // hides the error of 0.8f in 12255 * 0.8f.
  const Case cases[] = {
      {0.8f, "0.8"}, {0.6666667f, "0.6666667"}, {1.0f, "1"},        {0.5f, "0.5"},
      {12255.0f * 0.8f, "9804"}, {10.5f, "10.5"}, {1e7f, "1E+07"}, {1234567.0f, "1234567"},
      {-0.1f, "-0.1"},
  };
  for (const auto& c : cases) EXPECT_EQ(SingleText(c.value), c.text) << c.value;
}

TEST(NumberTextTest, StrFormPutsABlankBeforeNonNegativeNumbers) {
  EXPECT_EQ(StrText(3), " 3");
  EXPECT_EQ(StrText(0), " 0");
  EXPECT_EQ(StrText(1.5), " 1.5");
  EXPECT_EQ(StrText(-2), "-2");
  // Negative zero counts as zero here, so it gets the blank and no minus sign.
  EXPECT_EQ(StrText(-0.0), " 0");
}

TEST(NumberTextTest, TextReadsBackAsTheSameNumber) {
  // Times go out as text and come back through Val; fifteen digits must survive the trip.
  for (const double v : {0.345, 12.6, 1234.567, -0.1, 1e-05, 1e15, 98765.4321, 0.3}) {
    // Compared with Round15(v) rather than v, since the text holds only fifteen digits. The
    // comparison is exact, so both ways must arrive at the same double.
    EXPECT_EQ(Val(NumberText(v)), Round15(v)) << v;
  }
}

TEST(Round15Test, RemovesBinaryNoise) {
  struct Case { double value; double normalised; };
  // The results are compared exactly, so each must be the very double its decimal literal gives.
  // 4.35 * 100 comes out just below 435, and cutting off its fraction without this step would give
  // 434.
  const Case cases[] = {
      {0.1 + 0.2, 0.3},
      {0.3 - 0.1, 0.2},
      {1.25 * 1000, 1250},
      {0.345 * 1000, 345},
      {4.35 * 100, 435},
      {1.0 / 3, 0.333333333333333},
      {0, 0},
      {-2.5, -2.5},
      {1e300, 1e300},
  };
  for (const auto& c : cases) EXPECT_EQ(Round15(c.value), c.normalised) << c.value;
  // A sentence length in seconds becomes whole milliseconds only after the normalisation.
  EXPECT_EQ(Round15(0.3 - 0.1) * 1000, 200);
}

TEST(ColorTest, ColourNumbersAreRedPlus256GreenPlus65536Blue) {
  struct Case { qint64 number; int r; int g; int b; };
  // Red sits in the lowest byte, the reverse of the usual RRGGBB order: 0xEFDDCB has red 0xCB =
  // 203, green 0xDD = 221 and blue 0xEF = 239.
  const Case cases[] = {{0, 0, 0, 0},
                        {255, 255, 0, 0},
                        {65280, 0, 255, 0},
                        {16711680, 0, 0, 255},
                        {16777215, 255, 255, 255},
                        {0xEFDDCB, 203, 221, 239}};
  for (const auto& c : cases) {
    const std::optional<QColor> color = ColorFromNumber(c.number);
    // An assertion rather than an expectation, because the lines below dereference the optional.
    ASSERT_TRUE(color.has_value()) << c.number;
    EXPECT_EQ(*color, QColor(c.r, c.g, c.b)) << c.number;
    EXPECT_EQ(ColorNumber(*color), c.number);
  }
  // Numbers outside 0 to 16777215 give no colour instead of being cut to their low 24 bits, which
  // would turn 0x8000000F into 15, a dark red.
  EXPECT_FALSE(ColorFromNumber(-1).has_value());
  EXPECT_FALSE(ColorFromNumber(16777216).has_value());
  EXPECT_FALSE(ColorFromNumber(0x8000000F).has_value());
  // A colour held as hue, saturation and value is numbered by its RGB equivalent; hue 0 at full
  // strength is pure red, 255.
  EXPECT_EQ(ColorNumber(QColor::fromHsv(0, 255, 255)), 255);
}

}  // namespace
}  // namespace sundrel
