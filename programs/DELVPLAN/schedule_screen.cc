/*
 * Draws the schedule table and turns list entries into screen rows. drawScheduleFrame lays down
 * the headings and empty rows; showPage fills them through writeEntryRow, which reads the customer
 * master and annex for each row. showPage uses screenRow as its running row, then puts the editor
 * back on the page's first entry. Key waits and field edits share the field settings in cx, so a
 * wait overwrites the text of the field before it.
 */
#include "programs/DELVPLAN/schedule_screen.h"

#include "common/datafiles/customer_master.h"
#include "common/foundation/console.h"
#include "common/foundation/print_mask.h"
#include "common/foundation/text_ops.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "common/screens/settings.h"

namespace qdx {

namespace {

std::string run(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// A table row from its column widths, with `edge`, `line` and `closing`
// as the left edge, the column line and the right edge.
std::string tableRow(char edge, char fill, char line, char closing, std::initializer_list<int> widths) {
  std::string row(1, edge);
  bool first = true;
  for (int w : widths) {
    if (!first) row += line;
    row += run(fill, w);
    first = false;
  }
  return row + closing;
}

std::string columnHeaderText() {
  const char v = box::kSingleVertical;
  return box::kVertical + std::string("CUSTOMER             ") + v + "ORDERED" + v + "  OWES  " + v + "   TYPE   " + v +
         " TANK " + v + " LAST DELVY" + v + "  PRICE " + box::kVertical;
}

// Widths 21, 7, 8, 10, 6, 11 and 8 make 71; six column lines and two edges bring the row to 79.
// The header, the row mask and the empty row must keep the same widths.
std::string separatorText() {
  return tableRow(box::kBranchRight, box::kSingleHorizontal, box::kCross, box::kBranchLeft, {21, 7, 8, 10, 6, 11, 8});
}

}  // namespace

std::string scheduleRowMask() {
  const char v = box::kSingleVertical;
  return box::kVertical + std::string("#### \\              \\") + v + "\\     \\" + v + "\\      \\" + v +
         "\\        \\" + v + " #### " + v + " \\      \\  " + v + " ##.####" + box::kVertical;
}

std::string emptyRowText() {
  return tableRow(box::kVertical, ' ', box::kSingleVertical, box::kVertical, {21, 7, 8, 10, 6, 11, 8});
}

// 29 is the first column's 21, its line and the 7 of the ORDERED column, so the row is still 79
// wide.
std::string deletedRowText() {
  return tableRow(box::kVertical, ' ', box::kSingleVertical, box::kVertical, {29, 8, 10, 6, 11, 8});
}

void editScheduleField(Context& cx) { editField(cx); }

void drawScheduleFrame(Context& cx, const ScheduleEditor& ed) {
  useNormalColors(cx);
  writeAt(cx, 4, 28, "SCHEDULE  EDIT");
  writeAt(cx, 5, 1, columnHeaderText());
  writeAt(cx, 6, 1, separatorText());
  for (int row = kFirstListRow; row <= kLastListRow; ++row) writeAt(cx, row, 1, emptyRowText());
  writeAt(cx, 2, 2, formatMask("######", {entryCount(ed)}));
}

// The customer must have passed isShownCustomer first, as the record number goes straight to the
// read.
void writeEntryRow(Context& cx, ScheduleEditor& ed, int n, int row) {
  const ScheduleListEntry& e = entryAt(ed, n);
  readCustomer(cx, kCustomerChannel, kAnnexChannel, e.customerRecord);
  CustomerMasterRecord customer = defineCustomerMasterRecord(cx, kCustomerChannel);
  CustomerAnnexRecord annex = defineCustomerAnnexRecord(cx, kAnnexChannel);
  // An annex that was never given a balance shows it as nothing owed; only
  // the buffer changes, the annex is not written.
  if (balanceOfText(annex.balanceText.text()) == 0) annex.balanceText.set("0.00    ");
  writeAt(cx, row, 1,
          formatMask(scheduleRowMask(), {customerNumberOfRecord(e.customerRecord), leftText(customer.name.text(), 16),
                                         e.orderedAmount, annex.balanceText.text(), customer.fuelType.text(),
                                         customer.tankSize.int16(), customer.lastDelivery.text(), e.quotedPrice}));
}

int waitInKeyField(Context& cx, const std::string& prompt) {
  openMessageBox(cx);
  putChars(cx, prompt);
  cx.fieldRow = 23;
  cx.fieldColumn = 44;
  cx.fieldText = " ";
  editScheduleField(cx);
  return cx.exitKey;
}

void pauseBeforeEditing(Context& cx, const ScheduleEditor& ed) {
  // listEnd 15 means entries 2 to 14, so 13 entries are the smallest schedule that waits.
  if (ed.listEnd < 15) return;
  waitInKeyField(cx, "Press ANY KEY to edit");
  drawScheduleFrame(cx, ed);
}

void showPage(Context& cx, ScheduleEditor& ed) {
  // A page back from the first page gives 2 - 15 = -13, which becomes 2 again.
  if (ed.pageTop < 2) ed.pageTop = 2;
  ed.screenRow = kFirstListRow;
  // n counts entries, not rows: from pageTop 2 it covers 2 to 16, and an entry skipped for its
  // customer uses up one of the 15 without taking a row.
  for (int n = ed.pageTop; n <= ed.pageTop + kPageEntries - 1; ++n) {
    if (n >= ed.listEnd) {
      for (int row = ed.screenRow; row <= kLastListRow; ++row) writeAt(cx, row, 1, emptyRowText());
      break;
    }
    ScheduleListEntry& e = entryAt(ed, n);
    if (!isShownCustomer(ed, e.customerRecord)) continue;
    // e refers to the list itself, so the filled-in amount is also what a later save writes.
    if (e.orderedAmount.empty() || static_cast<unsigned char>(e.orderedAmount[0]) <= ' ') e.orderedAmount = "FILL ";
    writeEntryRow(cx, ed, n, ed.screenRow);
    ++ed.screenRow;
  }
  ed.currentEntry = ed.pageTop;
  ed.screenRow = kFirstListRow;
}

}  // namespace qdx
