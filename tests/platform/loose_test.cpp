/*
 * Checks a value that holds nothing, text or a number: first equality in both operand orders, then
 * its conversions, which accept text that equality rejects.
 */
#include <gtest/gtest.h>

#include "platform/loose.h"

namespace sundrel {
namespace {

TEST(LooseTest, NothingTextAndNumberCompareTheWayTheSharedStateNeeds) {
  struct Case { Loose a; Loose b; bool equal; };
  // Equality is not transitive: nothing equals both 0 and "", yet "" differs from 0. Two texts
  // compare as text, so "1" differs from "1.0".
  const Case cases[] = {
      {Loose(), Loose(0), true},          {Loose(), Loose(""), true},
      {Loose(), Loose(), true},           {Loose(), Loose(1), false},
      {Loose("80"), Loose(80), true},     {Loose(80), Loose(" 80 "), true},
      {Loose("80abc"), Loose(80), false}, {Loose(""), Loose(0), false},
      {Loose("1"), Loose("1.0"), false},  {Loose(2.5), Loose(2.5), true},
      {Loose("True"), Loose(-1), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.a.text().toStdString() << " vs " << c.b.text().toStdString();
    EXPECT_EQ(c.b == c.a, c.equal) << "symmetric";
  }
}

TEST(LooseTest, ReadersAndWritersUseTheOriginalForms) {
  EXPECT_EQ(Loose("80").number(), 80);
  // Trailing letters are dropped here, though "80abc" above does not equal 80.
  EXPECT_EQ(Loose(" 12abc").number(), 12);
  EXPECT_EQ(Loose().number(), 0);
  EXPECT_EQ(Loose(80).text(), "80");
  EXPECT_EQ(Loose("80").text(), "80");
  EXPECT_EQ(Loose(0.5).text(), "0.5");
  EXPECT_EQ(Loose().text(), "");
  // Rounding half up would give 3.
  EXPECT_EQ(Loose(2.5).toInt(), 2);
}

}  // namespace
}  // namespace sundrel
