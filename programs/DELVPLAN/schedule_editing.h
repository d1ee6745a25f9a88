// The editing loop of the schedule: the customer prompt on the current
// entry's row, the order fields, page turns, deleting, adding at the end,
// and the two ways out (END to save, ZAP to clear the file).
#pragma once

#include <string>

#include "common/foundation/context.h"
#include "programs/DELVPLAN/schedule_list.h"

namespace qdx {

enum class EditingEnd {
  Save,     // END or end typed in the customer field: write the list back
  Cleared,  // ZAP: the schedule file is deleted; the editor starts over
};

// Runs the loop from currentEntry on screenRow until END or ZAP. For ZAP
// the list is emptied (every customerRecord 0, listEnd 2) and the schedule
// on kScheduleChannel closed and deleted; a failing deletion leaves the
// file as it is (the handler lets the editor go on).
EditingEnd editSchedule(Context& cx, ScheduleEditor& ed);

// The customer field's text for an entry: the customer number without its
// sign position, left-justified in 5 characters; for a new entry "0" and
// 11 blanks.
std::string customerFieldText(int customerRecord);

}  // namespace qdx
