// The message printed on the delivery tickets: edited once the schedule is
// saved, and written into the customer master's header record.
#pragma once

#include <string>

#include "common/foundation/context.h"
#include "programs/DELVPLAN/schedule_list.h"

namespace qdx {

// The message as it is offered for editing: an empty one becomes one blank
// and every character below the blank becomes a blank.
std::string editableTicketMessage(const std::string& message);

// Draws the frame, asks for the message in the 60-character field at row 5,
// column 9 (whatever key ends the field) and writes it into the header of
// the customer master on kCustomerChannel, padded with blanks to 200.
void editTicketMessage(Context& cx, ScheduleEditor& ed);

}  // namespace qdx
