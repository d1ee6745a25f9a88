#include "programs/DELVPLAN/delvplan.h"

#include <memory>

#include "common/datafiles/customer_master.h"
#include "common/datafiles/delivery_schedule.h"
#include "common/foundation/console.h"
#include "common/foundation/failure.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/frame.h"
#include "common/screens/leave.h"
#include "common/screens/runtime_error.h"
#include "common/screens/settings.h"
#include "programs/DELVPLAN/schedule_editing.h"
#include "programs/DELVPLAN/schedule_list.h"
#include "programs/DELVPLAN/schedule_screen.h"
#include "programs/DELVPLAN/ticket_message.h"

namespace qdx {

namespace {

// The editor's own error handling: a schedule file that cannot be deleted
// during ZAP is simply reopened as it is; every other failure shows its
// number and location in the message line before the common handler
// decides.
Decision scheduleFailure(Context& cx, const ScheduleEditor& ed, int errorNumber, int errorLocation) {
  if (ed.deletingSchedule) return Decision::ContinueNext;
  placeCursor(cx, 23, 3);
  printItems(cx, kToScreen, {Num(errorNumber), " at line ", Num(errorLocation), Item::stay()});
  return handleRuntimeError(cx, errorNumber, errorLocation);
}

// Start, steps 2 to 4: the schedule loaded from the data drive, the customer
// files opened (again, after ZAP), the ticket message and the size of the
// customer master taken, the schedule frame drawn.
void startEditor(Context& cx, ScheduleEditor& ed) {
  openSchedule(cx, kScheduleChannel, FilePlace::DataDrive);
  loadScheduleList(cx, ed, kScheduleChannel);

  drawMainFrame(cx);
  closeFile(cx, kCustomerChannel);
  closeFile(cx, kAnnexChannel);
  openCustomerMaster(cx, kCustomerChannel, FilePlace::DataDrive);
  openCustomerAnnex(cx, kAnnexChannel, FilePlace::DataDrive);
  readRecord(cx, kCustomerChannel, 1);
  ed.ticketMessage = ticketMessageOf(defineCustomerMasterHeader(cx, kCustomerChannel));
  double records = fileLength(cx, kCustomerChannel) / kCustomerMasterRecordLength + 1;
  ed.customerLimit = roundToInteger(records).value_or(32767);

  drawScheduleFrame(cx, ed);
}

// The first listing: every shown entry, a page at a time, with a pause
// after each full page; a key that steps or turns pages there starts
// editing at once. Editing then starts on the first page.
void firstListing(Context& cx, ScheduleEditor& ed) {
  ed.screenRow = kFirstListRow;
  ed.pageTop = 2;
  bool cutShort = false;
  for (int n = 2; n < ed.listEnd && !cutShort; ++n) {
    ScheduleListEntry& e = entryAt(ed, n);
    if (!isShownCustomer(ed, e.customerRecord)) continue;
    if (valueOfText(e.orderedAmount) < 1) e.orderedAmount = "FILL";
    writeEntryRow(cx, ed, n, ed.screenRow);
    ++ed.screenRow;
    if (ed.screenRow > kLastListRow) {
      if (waitInKeyField(cx, "Press ANY KEY to CONTINUE or ESC to EDIT") <= 9) {
        cutShort = true;
      } else {
        drawScheduleFrame(cx, ed);
        ed.screenRow = kFirstListRow;
      }
    }
  }
  // The screen may still show a later page; clear it before the first.
  if (cutShort)
    drawScheduleFrame(cx, ed);
  else
    pauseBeforeEditing(cx, ed);
  ed.pageTop = 2;
  showPage(cx, ed);
}

}  // namespace

void runDeliveryPlanner(Context& cx) {
  // Shared with the handler, which may outlive this frame in the context.
  auto ed = std::make_shared<ScheduleEditor>();
  installFailureHandler(cx, [ed](Context& c, int errorNumber, int errorLocation) {
    return scheduleFailure(c, *ed, errorNumber, errorLocation);
  });
  loadSettings(cx);

  // ZAP deletes the file and starts over with an empty schedule.
  do {
    startEditor(cx, *ed);
    firstListing(cx, *ed);
  } while (editSchedule(cx, *ed) == EditingEnd::Cleared);

  saveScheduleList(cx, *ed, kScheduleChannel);
  closeFile(cx, kScheduleChannel);

  editTicketMessage(cx, *ed);
  leaveProgram(cx, "MENUHUB");
}

}  // namespace qdx
