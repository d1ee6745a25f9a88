/*
 * Asks for the settings of one report and returns them as ReportSettings. takeReportSettings draws
 * every prompt first, then edits the fields from top to bottom; the start date has to be accepted
 * before the end date is asked, because it is offered there as the answer. Each field goes through
 * editReportField, which finds the text and the key that ended the edit in the shared context.
 */
#include "programs/DAYSUMM/selection_screen.h"

#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/text_ops.h"
#include "common/screens/check_date.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "common/screens/help.h"
#include "common/screens/leave.h"

namespace qdx {

namespace {

void drawSelectionScreen(Context& cx, int itemCount) {
  drawMainFrame(cx);
  writeAt(cx, 4, 28, "DAILY DELIVERY REPORT");
  writeAt(cx, 2, 6, formatMask("ITEMS IN FILE ####", {itemCount}));
  writeAt(cx, 7, 2, "ON (S)CREEN , (P)RINTER or (F)ILE ");
  writeAt(cx, 9, 2, "ENTER STARTING REPORT DATE or END");
  writeAt(cx, 11, 2, "ENTER ENDING REPORT DATE ");
  writeAt(cx, 13, 2, "DO YOU WANT TO PRINT ONLY CUSTOMERS IN A SORTED FILE ?");
  writeAt(cx, 15, 2, "ENTER REPORT TYPE (D)ETAIL, (S)UMMARY, (T)RUCK QUANTITIES");
}

std::string takeStartDate(Context& cx) {
  for (;;) {
    // Each pass begins with eight blanks, so a rejected date is not offered again.
    std::string date = editReportField(cx, 9, 36, std::string(8, ' '));
    std::string head = leftText(date, 3);
    if (head == "END" || head == "end") leaveProgram(cx, "MENUHUB");
    checkDate(cx, date);
    if (cx.dateError != 1) return date;
  }
}

}  // namespace

std::string editReportField(Context& cx, int row, int column, const std::string& text) {
  editFieldAt(cx, row, column, text, static_cast<int>(text.size()));
  while (cx.exitKey == exitcode::kHelp) {
    // Copied before the help is shown, so the text typed so far survives whatever showHelp does to
    // the context.
    std::string had = cx.fieldText;
    showHelp(cx);
    editFieldAt(cx, row, column, had, static_cast<int>(had.size()));
  }
  return cx.fieldText;
}

ReportSettings takeReportSettings(Context& cx, int itemCount) {
  drawSelectionScreen(cx, itemCount);
  ReportSettings s;

  // The added S stands in when the field comes back empty, so no answer means the screen.
  s.outputTarget = leftText(editReportField(cx, 7, 38, "S") + "S", 1);
  if (s.outputTarget == "p") s.outputTarget = "P";

  s.startDate = takeStartDate(cx);
  // Leaving the offered date unchanged gives a report of a single day.
  s.endDate = editReportField(cx, 11, 36, s.startDate);

  s.useCustomerList = editReportField(cx, 13, 57, "N");
  if (s.useCustomerList == "Y") {
    placeCursor(cx, 14, 2);
    s.customerListName = promptText(cx, "ENTER SORT FILE NAME ", true);
    if (s.customerListName.empty()) s.customerListName = "CUSTOMER";
  }

  s.reportType = editReportField(cx, 15, 60, "D");

  s.first = datePartsOf(s.startDate);
  s.last = datePartsOf(s.endDate);
  return s;
}

}  // namespace qdx
