// The date range of a report and how an item's date is compared with it.
//
// A date text MM/DD/YY is taken apart into three numbers, each the value of
// its two characters (text that is not a number gives 0). Dates compare by
// year, then month, then day; the year by its full year (80 to 99 are the
// 1980s and 1990s, 00 to 79 the years 2000 on), so a range from 12/01/99 to
// 01/31/00 holds the items of December and January.
#pragma once

#include <string_view>

namespace qdx {

struct DateParts {
  int month = 0;
  int day = 0;
  int year = 0;  // the two-digit year as typed or stored
};

// Characters 1-2, 4-5 and 7-8 of `date`, each read with valueOfText and
// rounded to an integer.
DateParts datePartsOf(std::string_view date);

// True when `date` lies between `first` and `last`, both ends included.
bool inDateRange(const DateParts& date, const DateParts& first, const DateParts& last);

}  // namespace qdx
