// The month calendar of the pop-up utilities, with the notes of
// "CALENDAR.PAD".
//
// The calendar starts at today's month. Moving it by months (Left/Right)
// or years (Up/Down) also moves the season reference of the status
// program (seasonMonth, seasonYear), and the month lengths follow the year
// shown: February gets 29 days in a leap year. Years are the two-digit
// years of dates.h, so the title shows the full year of the 1980-2079
// window and moving past 2079 comes round to 1980.
//
// "CALENDAR.PAD" is a record file of 28-byte note lines, record 1 first,
// not tied to dates; it is open on kPopUpFileChannel while the calendar is
// shown.
#pragma once

#include "common/foundation/context.h"
#include "common/screens/fuel_projection.h"
#include "common/screens/popup_texts.h"

namespace qdx {

// Gregorian rules for a full year.
bool isLeapYear(int year);
int monthLength(int year, int month);
// The weekday of the first of the month, Monday 0 to Sunday 6.
int weekdayOfFirst(int year, int month);

// Shows the calendar (frame from records 32-39 at column 50) until ESC or
// a command other than a move or "N"; `calendar` gets the month and year
// moved to and February's length.
void runCalendar(Context& cx, const PopColors& colors, SeasonCalendar& calendar);

}  // namespace qdx
