// The short date form of the settings file.

#include <gtest/gtest.h>

#include "platform/dates.h"

namespace sundrel {
namespace {

// ShortDateText writes month and day without leading zeros, and an invalid QDate as empty text.
TEST(DatesTest, ShortDateTextAndBack) {
  EXPECT_EQ(ShortDateText(QDate(2024, 6, 7)), "2024/6/7");
  EXPECT_EQ(ShortDateText(QDate(1999, 12, 31)), "1999/12/31");
  EXPECT_EQ(ShortDateText(QDate()), "");
  struct Case {
    const char* text;
    std::optional<QDate> date;
  };
  // Slashes, dashes and padded numbers all read back; a missing part, a part that is no number, or
  // a day outside its month gives nullopt.
  const Case cases[] = {
      {"2024/6/7", QDate(2024, 6, 7)}, {"2024-6-7", QDate(2024, 6, 7)}, {"2000-01-01", QDate(2000, 1, 1)},
      {"0", std::nullopt},             {"", std::nullopt},              {"2024-2-30", std::nullopt},
      {"2024-6", std::nullopt},        {"a-b-c", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadShortDate(QString::fromUtf8(c.text)), c.date) << c.text;
}

}  // namespace
}  // namespace sundrel
