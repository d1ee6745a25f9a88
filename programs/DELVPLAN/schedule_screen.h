// The schedule screen inside the main frame: the title, the column header
// and separator of rows 5 and 6, one entry per row on rows 7 to 21, the
// entry count at row 2, and the key waits between pages.
#pragma once

#include <string>

#include "common/foundation/context.h"
#include "programs/DELVPLAN/schedule_list.h"

namespace qdx {

inline constexpr int kFirstListRow = 7;
inline constexpr int kLastListRow = 21;
// Entries shown on one page (rows 7 to 21).
inline constexpr int kPageEntries = kLastListRow - kFirstListRow + 1;

// The row mask of an entry: customer number, name, amount, balance, fuel
// type, tank size, last delivery, price between the column lines.
std::string scheduleRowMask();
// A row without an entry, with every column line.
std::string emptyRowText();
// The row of a deleted entry: the number and name columns merged.
std::string deletedRowText();

// The editor's wrapper of editField: every field of the program is edited
// through it, and it does nothing else.
void editScheduleField(Context& cx);

// drawScheduleFrame: title, column header, separator, empty rows 7 to 21
// and the entry count (listEnd - 2) at row 2, in the normal colours.
void drawScheduleFrame(Context& cx, const ScheduleEditor& ed);

// Writes entry `n` on `row` with the row mask; reads the entry's customer
// record from the master and the annex for the name, balance, fuel type,
// tank size and last delivery. A balance worth 0 shows as "0.00".
void writeEntryRow(Context& cx, ScheduleEditor& ed, int n, int row);

// Opens the message box, writes `prompt` and waits in the one-blank key
// field at row 23, column 44; returns the field's exit code.
int waitInKeyField(Context& cx, const std::string& prompt);

// After a listing or a page turn of a schedule of 13 entries or more:
// "Press ANY KEY to edit", a wait, and the frame drawn again.
void pauseBeforeEditing(Context& cx, const ScheduleEditor& ed);

// showPage: the entries from pageTop (at least 2) to pageTop + 14 on rows 7
// on, entries of customers outside the master taking no row and a blank
// amount shown as "FILL "; from the end of the list on, empty rows through
// row 21. Then currentEntry = pageTop and screenRow = 7.
void showPage(Context& cx, ScheduleEditor& ed);

}  // namespace qdx
