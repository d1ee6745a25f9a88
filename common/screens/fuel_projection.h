// The fuel-need projection of the customer status program: the degree-day
// season table, a customer's K-factor (degree days per gallon) and the
// projected date and degree-day level of the next delivery.
//
// The season runs from September 1. The table is rebuilt from "DEGDAYS.QDX"
// (current directory) for the season that the season calendar's reference
// month and year select; every two-digit year is read in the 1980-2079
// window of dates.h, so seasons after 1999 load and compare in order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"

namespace qdx {

// The channel the degree-day file is open on while a season loads.
inline constexpr int kDegreeDayChannel = 6;

// The values the status program, the projection and the pop-up calendar
// share: month lengths and the season's reference month and two-digit year.
// The calendar moves seasonMonth and seasonYear and rewrites daysInMonth.
struct SeasonCalendar {
  // Index 1 to 12; index 0 is unused.
  std::array<int, 13> daysInMonth{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int seasonYear = 0;   // two digits
  int seasonMonth = 1;  // 1 to 12
};

// Sets daysInMonth to 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31.
void setNormalMonthLengths(SeasonCalendar& calendar);

// DegreeDayTable: months 0 to 12 and days 0 to 32; the loader fills months
// 1 to 12 and days 1 to 31 of the loaded season and leaves the rest 0.
struct DegreeDayTable {
  std::array<std::array<int, 33>, 13> daily{};
  // Degree days from September 1 up to and including the day, rounded.
  std::array<std::array<int, 33>, 13> cumulative{};
  // Average degree days per day of the last load; 0 when no day was read.
  float avgDegreeDays = 0.0f;
};

// The cumulative value of (month, day); 0 outside the table (an invalid
// item date has no entry).
int cumulativeAt(const DegreeDayTable& table, int month, int day);

// The projection's state for one program run. kFactor and lastDeliveryDate
// belong to the customer being listed: the listing sets them when it starts
// a customer, and they carry from the open items into the archived items.
struct FuelProjection {
  SeasonCalendar calendar;
  DegreeDayTable table;
  float lastTarget = 0.0f;  // target of the most recent projection
  float kFactor = 0.0f;
  std::string lastDeliveryDate;  // empty before the customer's first delivery
};

// What the projection gives for one delivery.
struct ProjectedDelivery {
  std::string text = std::string(8, ' ');  // " 1/20/89", or 8 blanks
  float target = 0.0f;                     // lastTarget after the step
  bool made = false;                       // false: no projection for it
};

// Rebuilds the table and avgDegreeDays for the season of
// calendar.seasonYear and calendar.seasonMonth: from September of the
// season year through the reference month itself, every day of the
// reference month included. Months without a record (before 1980, past
// the file, or the file's last record for the months from January on)
// contribute zeros and the sum continues after them. Uses and closes
// kDegreeDayChannel.
void loadDegreeDays(Context& cx, FuelProjection& projection, const Where& where = Where::current());

// The K-factor of a delivery of `gallons` at cumulative level `now` after
// one at `before`: (now - before) / gallons, or 0 when gallons is not above
// 0 or now is below before.
float kForDelivery(float before, float now, float gallons);

// The projected next delivery after one on `date` (normalised by
// checkDate) with K-factor `k` and `usableGallons` of tank: the target is
// the level at the delivery plus usableGallons x k x 0.7, and the date is
// walked forward one day per (avgDegreeDays + 6, at least 6) degree days up
// to two below the target. Sets lastTarget; the result is always `made`.
ProjectedDelivery projectDate(Context& cx, FuelProjection& projection, std::string date, float k, int usableGallons);

// One delivery of the listing: `date` as MM/DD/YY, its gallons and the
// customer's tank size and reserve. The customer's first delivery only
// chooses the season that holds it; a delivery from October on after one
// before September reloads the season of the system date; neither makes a
// projection (text of blanks, `made` false). Any other delivery updates
// kFactor when it gives a K above 0 and is projected with its own K. Every
// delivery becomes lastDeliveryDate.
ProjectedDelivery projectItem(Context& cx, FuelProjection& projection, std::string_view date, float gallons,
                              int tankSize, int reserve);

}  // namespace qdx
