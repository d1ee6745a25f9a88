/*
 * Prepares the stored ticket message for editing, runs the field and writes the result to the
 * customer master, keeping ed.ticketMessage in step.
 */
#include "programs/DELVPLAN/ticket_message.h"

#include "common/datafiles/customer_master.h"
#include "common/foundation/console.h"
#include "common/foundation/text_ops.h"
#include "common/screens/frame.h"
#include "programs/DELVPLAN/schedule_screen.h"

namespace qdx {

std::string editableTicketMessage(const std::string& message) {
  std::string text = message.empty() ? std::string(" ") : message;
  // The cast keeps bytes from 128 up, which a signed char would make negative and so blank.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  return text;
}

void editTicketMessage(Context& cx, ScheduleEditor& ed) {
  clearScreen(cx);
  drawMainFrame(cx);
  openMessageBox(cx);
  putChars(cx, "ENTER MESSAGE FOR TICKETS (e.g. _____ CENTS DISCOUNT IF PAID BY __/__/__)");
  ed.ticketMessage = editableTicketMessage(ed.ticketMessage);
  cx.fieldRow = 5;
  cx.fieldColumn = 9;
  // Pads or cuts to 60 characters; text of an earlier message beyond that is not offered.
  cx.fieldText = leftText(ed.ticketMessage + std::string(60, ' '), 60);
  editScheduleField(cx);
  ed.ticketMessage = cx.fieldText;
  writeTicketMessage(cx, kCustomerChannel, ed.ticketMessage);
}

}  // namespace qdx
