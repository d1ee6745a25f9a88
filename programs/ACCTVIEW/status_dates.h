// The inquiry's date codes: dates (MM/DD/YY, normalised by checkDate)
// compared as numbers, a later date having the larger code, across 2000
// too (dates.h reads the two-digit year in the 1980-2079 window).
#pragma once

#include <climits>
#include <string_view>

namespace qdx {

inline constexpr int kFromTheBeginning = INT_MIN;
inline constexpr int kNoUpperBound = INT_MAX;

// True for the all-zero date 00/00/00 that checkDate makes of a blank.
bool isBlankDate(std::string_view date);

// An item's code; an undated item (00/00/00) comes before every date.
int itemDateCode(std::string_view date);

// The first date to include; a blank one means from the beginning.
int firstDateCode(std::string_view date);

// The last date to include; a blank one means no upper bound.
int lastDateCode(std::string_view date);

}  // namespace qdx
