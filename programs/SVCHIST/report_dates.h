// The report's dates: the default range, the normalisation of what is typed
// (and of the stored service dates), and the day codes compared.
//
// Day codes are those of common/foundation/dates.h: the two-digit year is a
// year of 1980 to 2079, so a range may run from 1999 into 2000. A first or
// last date left blank leaves that end of the range open.
#pragma once

#include <string>
#include <string_view>

namespace qdx::svchist {

// Below and above the day code of every date.
inline constexpr int kNoLowerBound = -1;
inline constexpr int kNoUpperBound = 1 << 30;

// "09/01/" and the year before the current one (the year before 00 is 99);
// `currentDate` is MM-DD-YYYY.
std::string defaultFirstDate(std::string_view currentDate);
// "12/31/" and the current two-digit year.
std::string defaultLastDate(std::string_view currentDate);

// Slashes after the second and fourth characters when the text has neither
// "/" nor "-"; then a 0 before a one-digit month (second character a
// separator) and before a one-digit day (fifth character a separator).
// 9/1/89 gives 09/01/89, 090189 gives 09/01/89. The length is not limited.
// A blank text stays as it is: it stands for an open end of the range.
std::string normalizeReportDate(std::string_view typed);

// True when the text holds nothing but blanks (ESC leaves a single blank).
bool isBlankDate(std::string_view text);

// The day codes of the range ends: the normalised date's day code, or the
// open bound for a blank text.
int firstDayCodeOf(std::string_view normalized);
int lastDayCodeOf(std::string_view normalized);
// The day code of a normalised service date.
int dayCodeOfEntry(std::string_view normalized);

}  // namespace qdx::svchist
