// The pop-up utilities of the customer status program: a menu over the
// whole screen, opened from any field with Ctrl-P, offering
//   1 the adding machine (popup_calculator.h),
//   2 the calendar (popup_calendar.h),
//   3 the note pad (popup_notepad.h),
//   4 the typewriter: single lines to the printer,
//   5 a command shell of the operating system,
//   6 the choice of the utilities' own colours.
// Every fixed text of the windows comes from "POPAPP.exe" (popup_texts.h).
#pragma once

#include "common/foundation/context.h"
#include "common/screens/fuel_projection.h"

namespace qdx {

// Opens the menu over the interrupted field and returns when the clerk
// leaves it with a choice below 1.
// Keeps: cx.fieldRow, cx.fieldColumn, cx.fieldText, given back on return,
//   so the caller edits the same field again; the screen (rows 1-24,
//   restored in the normal colours) and the caller's screen-save region
//   and saved lines.
// Changes: `calendar.daysInMonth` is set to the normal month lengths on
//   opening; the calendar may then give February 29 days and move
//   `calendar.seasonMonth` and `calendar.seasonYear`.
// Uses channel 7 for "POPAPP.exe" and channel 5 for the utilities' own
// files, and closes both. File and printer failures go to the program's
// handler.
void showPopUpMenu(Context& cx, SeasonCalendar& calendar);

}  // namespace qdx
