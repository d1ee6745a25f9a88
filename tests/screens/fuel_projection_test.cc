#include "common/screens/fuel_projection.h"

#include <gtest/gtest.h>

#include "common/datafiles/degree_days.h"
#include "common/foundation/record_file.h"
#include "tests/datafiles/datafile_fixture.h"

namespace qdx::testing {
namespace {

// A degree-day file in which every day of month m of years 1987 to 2001
// holds the value m, so the cumulative values show which months were read.
void writeMonthNumberDegreeDays(Context& cx) {
  openDegreeDays(cx, 1);
  for (int yy : {87, 88, 89, 99, 0, 1}) {
    for (int m = 1; m <= 12; ++m) writeMonthDegreeDays(cx, 1, recordForMonth(yy, m), std::vector<int>(31, m));
  }
  // One record more, so that the months from January on (which never read
  // the file's last record) are inside the file.
  writeMonthDegreeDays(cx, 1, recordForMonth(1, 13) + 1, {});
  closeFile(cx, 1);
}

class FuelProjectionTest : public DataFileTest {
 protected:
  FuelProjection loaded(int yy, int month) {
    FuelProjection p;
    p.calendar.seasonYear = yy;
    p.calendar.seasonMonth = month;
    loadDegreeDays(cx, p);
    return p;
  }
};

TEST_F(FuelProjectionTest, SeasonLoadFollowsTheReferenceMonth) {
  writeMonthNumberDegreeDays(cx);
  struct Case {
    int yy, month;
    int lastMonth, lastDay;  // the last day read
    int cumulativeThere;
    int days;
    int unreadMonth;  // a month that must hold zeros
  };
  const Case cases[] = {
      // 11/15/88: September, October, then all 30 days of November.
      {88, 11, 11, 30, 9 * 30 + 10 * 31 + 11 * 30, 91, 12},
      // 03/10/89: September to December 1988, January, February, March.
      {89, 3, 3, 31, 9 * 30 + 10 * 31 + 11 * 30 + 12 * 31 + 1 * 31 + 2 * 28 + 3 * 31, 30 + 31 + 30 + 31 + 31 + 28 + 31,
       4},
      // 09/02/88: only September.
      {88, 9, 9, 30, 9 * 30, 30, 10},
      // 01/05/89: September to December, then January (no second step).
      {89, 1, 1, 31, 9 * 30 + 10 * 31 + 11 * 30 + 12 * 31 + 31, 30 + 31 + 30 + 31 + 31, 2},
      // Across the century: 01/05/00 reads September 1999 to January 2000.
      {0, 1, 1, 31, 9 * 30 + 10 * 31 + 11 * 30 + 12 * 31 + 31, 30 + 31 + 30 + 31 + 31, 2},
      // 11/15/01: the autumn of 2001.
      {1, 11, 11, 30, 9 * 30 + 10 * 31 + 11 * 30, 91, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.month << "/" << c.yy);
    FuelProjection p = loaded(c.yy, c.month);
    EXPECT_EQ(cumulativeAt(p.table, 9, 1), 9);
    EXPECT_EQ(cumulativeAt(p.table, c.lastMonth, c.lastDay), c.cumulativeThere);
    EXPECT_EQ(cumulativeAt(p.table, c.unreadMonth, 1), 0);
    EXPECT_FLOAT_EQ(p.table.avgDegreeDays, static_cast<float>(c.cumulativeThere) / static_cast<float>(c.days));
  }
}

TEST_F(FuelProjectionTest, LeapFebruaryAndMissingMonths) {
  writeMonthNumberDegreeDays(cx);
  FuelProjection p;
  p.calendar.daysInMonth[2] = 29;
  p.calendar.seasonYear = 88;
  p.calendar.seasonMonth = 3;
  loadDegreeDays(cx, p);
  EXPECT_EQ(cumulativeAt(p.table, 2, 29) - cumulativeAt(p.table, 2, 28), 2);

  // No file at all: nothing read, average 0; 1979 has no records either.
  ScratchDir empty;
  FuelProjection none = loaded(79, 11);
  EXPECT_EQ(cumulativeAt(none.table, 10, 31), 0);
  EXPECT_EQ(none.table.avgDegreeDays, 0.0f);
}

TEST(KForDelivery, DegreeDaysPerGallonOrZero) {
  EXPECT_FLOAT_EQ(kForDelivery(1200, 1950, 150), 5.0f);
  EXPECT_EQ(kForDelivery(1200, 1950, 0), 0.0f);
  EXPECT_EQ(kForDelivery(1200, 1950, -10), 0.0f);
  EXPECT_EQ(kForDelivery(1950, 1200, 150), 0.0f);
  EXPECT_EQ(kForDelivery(700, 700, 100), 0.0f);
}

// A table with the levels of the worked example: 1200 on 11/10/88 and 1950
// on 12/20/88, an average of 20 degree days a day.
FuelProjection exampleSeason() {
  FuelProjection p;
  p.calendar.seasonYear = 88;
  p.calendar.seasonMonth = 12;
  p.table.cumulative[11][10] = 1200;
  p.table.cumulative[12][20] = 1950;
  p.table.cumulative[2][10] = 3100;
  p.table.avgDegreeDays = 20.0f;
  return p;
}

TEST_F(FuelProjectionTest, KOfFiveProjectsTheTwentiethOfJanuary) {
  FuelProjection p = exampleSeason();
  p.lastDeliveryDate = "11/10/88";
  ProjectedDelivery next = projectItem(cx, p, "12/20/88", 150, 275, 50);
  EXPECT_FLOAT_EQ(p.kFactor, 5.0f);
  EXPECT_TRUE(next.made);
  EXPECT_EQ(next.text, " 1/20/89");
  EXPECT_FLOAT_EQ(next.target, 2737.5f);
  EXPECT_FLOAT_EQ(p.lastTarget, 2737.5f);
  EXPECT_EQ(p.lastDeliveryDate, "12/20/88");
}

TEST_F(FuelProjectionTest, ProjectedDates) {
  struct Case {
    const char* date;
    float k;
    int usable;
    float avg;
    const char* text;
  };
  const Case cases[] = {
      {"12/20/88", 5, 225, 20, " 1/20/89"}, {"02/10/89", 0, 225, 20, " 2/10/89"},  // no K: its own date
      {"03/05/89", 0, 225, 20, " 3/05/89"},                                        // a blank tens of the day is 0
      {"12/20/99", 5, 225, 20, " 1/20/00"},                                        // the year after 99 is 00
      {"01/01/89", 1, 60, 0, " 1/08/89"},                                          // nothing read: steps of 6
      {"12/20/04", 5, 225, 20, " 1/20/05"},                                        // two-digit years after 2000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    FuelProjection p = exampleSeason();
    p.table.cumulative = {};
    p.table.cumulative[12][20] = 1950;
    p.table.avgDegreeDays = c.avg;
    EXPECT_EQ(projectDate(cx, p, c.date, c.k, c.usable).text, c.text);
  }
}

TEST_F(FuelProjectionTest, ZeroGallonsKeepsTheKFactor) {
  FuelProjection p = exampleSeason();
  p.kFactor = 4.5f;
  p.lastDeliveryDate = "12/20/88";
  ProjectedDelivery next = projectItem(cx, p, "02/10/89", 0, 275, 50);
  EXPECT_FLOAT_EQ(p.kFactor, 4.5f);
  EXPECT_EQ(next.text, " 2/10/89");
  EXPECT_FLOAT_EQ(next.target, 3100.0f);  // the level at the delivery
}

TEST_F(FuelProjectionTest, FirstDeliveryOnlyChoosesTheSeason) {
  writeMonthNumberDegreeDays(cx);
  FuelProjection p = loaded(89, 3);
  p.kFactor = 3.0f;
  p.lastTarget = 999.0f;
  // An earlier delivery: seasonYear 89 is above 88 and March above January,
  // so the reference becomes June of the year after the delivery.
  ProjectedDelivery first = projectItem(cx, p, "01/12/88", 120, 275, 50);
  EXPECT_FALSE(first.made);
  EXPECT_EQ(first.text, "        ");
  EXPECT_FLOAT_EQ(p.kFactor, 3.0f);
  EXPECT_EQ(p.calendar.seasonYear, 89);
  EXPECT_EQ(p.calendar.seasonMonth, 6);
  EXPECT_EQ(p.lastDeliveryDate, "01/12/88");
  EXPECT_GT(cumulativeAt(p.table, 6, 30), cumulativeAt(p.table, 5, 31));  // June is read now

  // Across the century the comparison is by full years: 2000 is later
  // than 1999.
  FuelProjection q = loaded(0, 3);
  projectItem(cx, q, "01/12/99", 120, 275, 50);
  EXPECT_EQ(q.calendar.seasonYear, 0);
  EXPECT_EQ(q.calendar.seasonMonth, 6);

  // From a reference month after August an earlier month of the year
  // selects the season that ends in that year.
  FuelProjection r = loaded(88, 11);
  projectItem(cx, r, "10/03/88", 120, 275, 50);
  EXPECT_EQ(r.calendar.seasonYear, 88);
  EXPECT_EQ(r.calendar.seasonMonth, 6);
}

TEST_F(FuelProjectionTest, OctoberAfterAugustStartsANewSeason) {
  writeMonthNumberDegreeDays(cx);
  host.setClock(1988, 11, 15);
  FuelProjection p = loaded(88, 6);
  p.lastDeliveryDate = "08/20/88";
  p.kFactor = 2.0f;
  ProjectedDelivery change = projectItem(cx, p, "10/10/88", 150, 275, 50);
  EXPECT_FALSE(change.made);
  EXPECT_EQ(change.text, "        ");
  EXPECT_FLOAT_EQ(p.kFactor, 2.0f);
  EXPECT_EQ(p.calendar.seasonYear, 88);
  EXPECT_EQ(p.calendar.seasonMonth, 11);
  EXPECT_EQ(p.lastDeliveryDate, "10/10/88");
  // The next delivery measures against the October one: 270 + 10 x 10 on
  // 10/10, 270 + 310 + 11 x 5 on 11/05, so K = 265 / 53.
  ProjectedDelivery next = projectItem(cx, p, "11/05/88", 53, 275, 50);
  EXPECT_TRUE(next.made);
  EXPECT_FLOAT_EQ(p.kFactor, 5.0f);
}

}  // namespace
}  // namespace qdx::testing
