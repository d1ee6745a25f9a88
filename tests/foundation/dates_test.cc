/*
 * Checks the date arithmetic that turns two-digit years and MM/DD/YY text into full years,
 * sortable day codes and neighbouring season years, above all where the century changes.
 */
#include "common/foundation/dates.h"

#include <gtest/gtest.h>

namespace qdx {
namespace {

TEST(Dates, TwoDigitYearsFrom1980To2079) {
  EXPECT_EQ(fullYear(80), 1980);
  EXPECT_EQ(fullYear(99), 1999);
  EXPECT_EQ(fullYear(0), 2000);
  EXPECT_EQ(fullYear(79), 2079);
}

TEST(Dates, DayCodesOrderAcrossTheCentury) {
  EXPECT_EQ(dayCode(1, 1, 80), 1 * 32 + 1);
  // Year 99 is 19 years after 1980, so the code is 9500 + 384 + 31 = 9915.
  EXPECT_EQ(dayCodeOfDate("12/31/99"), 19 * 500 + 12 * 32 + 31);
  EXPECT_LT(dayCodeOfDate("12/31/99"), dayCodeOfDate("01/01/00"));
  EXPECT_LT(dayCodeOfDate("09/01/24"), dayCodeOfDate("01/15/25"));
  EXPECT_EQ(dayCodeOfDate("01/15/25"), dayCode(1, 15, 25));
  // Damaged dates still give a code.
  EXPECT_EQ(dayCodeOfDate(""), dayCode(0, 0, 0));
  EXPECT_EQ(dayCodeOfDate("AB/CD/EF"), dayCode(0, 0, 0));
  EXPECT_EQ(dayCodeOfDate("1/5"), dayCode(1, 0, 0));
}

TEST(Dates, SeasonYearSteps) {
  // Both steps wrap within two digits, between 99 and 0.
  EXPECT_EQ(previousSeasonYear(0), 99);
  EXPECT_EQ(previousSeasonYear(25), 24);
  EXPECT_EQ(nextSeasonYear(99), 0);
  EXPECT_EQ(nextSeasonYear(24), 25);
}

}  // namespace
}  // namespace qdx
