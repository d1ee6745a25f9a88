// The report's date rules: normalisation, the open ends of the range, the
// default range and the day codes across 1999 and 2000.
#include "programs/SVCHIST/report_dates.h"

#include <gtest/gtest.h>

namespace qdx::svchist {
namespace {

TEST(ReportDates, Normalization) {
  const std::pair<const char*, const char*> cases[] = {
      {"9/1/89", "09/01/89"},     {"090189", "09/01/89"},    {"12/31/89", "12/31/89"},   {"12-5-89", "12-05-89"},
      {"9/15/89", "09/15/89"},    {"10/1/89 ", "10/01/89 "}, {"100189  ", "10/01/89  "}, {" ", " "},
      {"1/1/2000", "01/01/2000"},
  };
  for (const auto& [typed, expected] : cases) EXPECT_EQ(normalizeReportDate(typed), expected) << typed;
}

TEST(ReportDates, BlankEndsAreOpen) {
  EXPECT_EQ(firstDayCodeOf(" "), kNoLowerBound);
  EXPECT_EQ(lastDayCodeOf("        "), kNoUpperBound);
  EXPECT_LT(kNoLowerBound, dayCodeOfEntry("01/01/80"));
  EXPECT_GT(kNoUpperBound, dayCodeOfEntry("12/31/79"));
}

TEST(ReportDates, YearsEightyOneToNinetyNineKeepTheirCodes) {
  // y - 80 years of 500, months of 32.
  EXPECT_EQ(firstDayCodeOf("09/01/89"), 9 * 500 + 9 * 32 + 1);
  EXPECT_EQ(lastDayCodeOf("12/31/89"), 9 * 500 + 12 * 32 + 31);
  EXPECT_EQ(dayCodeOfEntry("01/02/81"), 500 + 32 + 2);
}

TEST(ReportDates, TwoThousandFollowsNinetyNine) {
  EXPECT_LT(dayCodeOfEntry("12/31/99"), dayCodeOfEntry("01/01/00"));
  // A last date in 2005 is 2005, not a stand-in for "everything".
  EXPECT_LT(lastDayCodeOf("12/31/05"), dayCodeOfEntry("01/01/06"));
}

TEST(ReportDates, DefaultRange) {
  EXPECT_EQ(defaultFirstDate("10-15-1989"), "09/01/88");
  EXPECT_EQ(defaultLastDate("10-15-1989"), "12/31/89");
  EXPECT_EQ(defaultFirstDate("03-01-2000"), "09/01/99");
  EXPECT_EQ(defaultFirstDate("03-01-2005"), "09/01/04");
  EXPECT_EQ(defaultLastDate("03-01-2005"), "12/31/05");
}

}  // namespace
}  // namespace qdx::svchist
