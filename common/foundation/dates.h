// Two-digit years and day codes.
//
// Dates are stored as MM/DD/YY texts. The two-digit year is read as a year
// of the window 1980 to 2079: yy 80 to 99 are 1980 to 1999, yy 0 to 79 are
// 2000 to 2079. Day codes count from 1980, so dates after 1999 compare
// later than those before, and degree-day months of 2000 on have records.
#pragma once

#include <string_view>

namespace qdx {

// The full year of a two-digit year: 80..99 give 1980..1999, 0..79 give
// 2000..2079. Values outside 0 to 99 (a damaged date) are taken as given
// relative to 1900 when 80 or above and to 2000 below, so the result is
// always defined and ordered.
int fullYear(int yy);

// The years since 1980 of a two-digit year (0 for 80, 20 for 00).
int yearsSince1980(int yy);

// (fullYear(yy) - 1980) * 500 + month * 32 + day: larger for a later date.
int dayCode(int month, int day, int yy);

// The day code of a date text MM/DD/YY: month, day and year are the
// numeric values of characters 1-2, 4-5 and 7-8 (a part that is not a
// number, or is missing, reads as 0).
int dayCodeOfDate(std::string_view mmddyy);

// The season year before yy: one below 00 is 99.
int previousSeasonYear(int yy);

// The two-digit year after yy: one above 99 is 00.
int nextSeasonYear(int yy);

}  // namespace qdx
