#include "programs/DELVPLAN/schedule_editing.h"

#include "common/datafiles/data_location.h"
#include "common/datafiles/delivery_schedule.h"
#include "common/foundation/console.h"
#include "common/foundation/errors.h"
#include "common/foundation/failure.h"
#include "common/foundation/number_text.h"
#include "common/foundation/text_ops.h"
#include "common/screens/customer_lookup.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "programs/DELVPLAN/schedule_screen.h"

namespace qdx {

namespace {

constexpr char kCustomerPrompt[] = "ENTER CUSTOMER #,PHONE, NAME ,END , 0 TO DELETE, or ZAP to clear file ";
constexpr char kAmountPrompt[] = "Enter AMOUNT of FUEL ORDERED, or 'FILL' ";
constexpr char kDatePrompt[] = "Enter SCHEDULED DELIVERY DATE";
constexpr char kPricePrompt[] = "Enter QUOTED PRICE/GALLON ";

// `value` padded with blanks (or cut) to `width`.
std::string padded(const std::string& value, int width) { return leftText(value + std::string(50, ' '), width); }

bool beginsWith(const std::string& text, const char* word) { return leftText(text, 3) == word; }

bool blankOrBelow(const std::string& text) { return text.empty() || static_cast<unsigned char>(text[0]) <= ' '; }

// Opens the message box, writes `prompt` and edits `value` at (row, column).
void promptField(Context& cx, const char* prompt, int row, int column, const std::string& value) {
  openMessageBox(cx);
  putChars(cx, prompt);
  cx.fieldRow = row;
  cx.fieldColumn = column;
  cx.fieldText = value;
  editScheduleField(cx);
}

// Steps 11 and 12: on to the next entry, one row down when `moveRow`; past
// row 21 the next page starts with that entry.
void nextEntry(Context& cx, ScheduleEditor& ed, bool moveRow) {
  if (moveRow) ++ed.screenRow;
  ++ed.currentEntry;
  if (ed.screenRow > kLastListRow) {
    ed.pageTop = ed.currentEntry;
    pauseBeforeEditing(cx, ed);
    showPage(cx, ed);
  }
}

// Step 5: ZAP.
void clearWholeSchedule(Context& cx, ScheduleEditor& ed) {
  for (ScheduleListEntry& e : ed.list) e.customerRecord = 0;
  ed.listEnd = 2;
  ed.deletingSchedule = true;
  clearSchedule(cx, kScheduleChannel, FilePlace::DataDrive);
  ed.deletingSchedule = false;
}

// The name search: the typed text up to its first two consecutive blanks is
// looked up in the name index, over a saved screen region. Returns the
// picked customer record, or 0.
int pickCustomerByName(Context& cx, ScheduleEditor& ed, const std::string& text) {
  int doubleBlank = findText(text, "  ");
  std::string searchText = doubleBlank > 0 ? leftText(text, doubleBlank - 1) : text;
  int row = ed.screenRow;
  saveScreenRegion(cx);
  NameLookUp how;
  how.editor = editScheduleField;
  how.customerFile = kCustomerChannel;
  int picked = lookUpCustomerByName(cx, searchText, how);
  restoreScreenRegion(cx);
  ed.screenRow = row;
  return picked;
}

// Step 8: the typed text names the entry's customer. Returns false when it
// deletes the entry (0 or a negative number).
bool nameCustomer(Context& cx, ScheduleEditor& ed, const std::string& text) {
  int found = findCustomerById(cx, text);
  if (found > 1) {
    entryAt(ed, ed.currentEntry).customerRecord = found;
    return true;
  }
  double value = valueOfText(text);
  if (value < 1 && leftText(text, 1) != "0") {
    int picked = pickCustomerByName(cx, ed, text);
    if (picked > 1) entryAt(ed, ed.currentEntry).customerRecord = picked;
    return true;
  }
  if (value > 0) {
    // A telephone number that is not in the index ends up here too, taken
    // as a customer number from its leading digits.
    if (auto record = roundToInteger(value + 1)) {
      entryAt(ed, ed.currentEntry).customerRecord = *record;
    } else {
      (void)reportFailure(cx, err::kOverflow, Where::current());
    }
    return true;
  }
  entryAt(ed, ed.currentEntry).customerRecord = 0;
  return false;
}

// Step 10: amount, date and price of the current entry. Returns false when
// the user steps back out of the amount field (nothing more is stored).
bool editOrderFields(Context& cx, ScheduleEditor& ed) {
  for (;;) {
    ScheduleListEntry* e = &entryAt(ed, ed.currentEntry);
    promptField(cx, kAmountPrompt, ed.screenRow, 24, padded(e->orderedAmount, 4));
    if (cx.exitKey < exitcode::kStepBackBelow) return false;
    e->orderedAmount = blankOrBelow(cx.fieldText) ? "FILL " : cx.fieldText;

    promptField(cx, kDatePrompt, ed.screenRow, 60, padded(e->scheduleDate, 8));
    if (cx.exitKey < exitcode::kStepBackBelow) continue;
    e->scheduleDate = cx.fieldText;

    promptField(cx, kPricePrompt, ed.screenRow, 72, leftText(midText(numberText(Num(e->quotedPrice)), 2) + "     ", 7));
    if (cx.exitKey < exitcode::kStepBackBelow) continue;
    e->quotedPrice = static_cast<float>(valueOfText(cx.fieldText));
    writeEntryRow(cx, ed, ed.currentEntry, ed.screenRow);
    return true;
  }
}

}  // namespace

std::string customerFieldText(int customerRecord) {
  if (customerRecord <= 0) return "0" + std::string(11, ' ');
  return padded(midText(numberText(Num(customerRecord - 1)), 2), 5);
}

EditingEnd editSchedule(Context& cx, ScheduleEditor& ed) {
  for (;;) {
    // 1-2. The customer prompt; a deleted entry inside the list is passed
    // over without taking a row.
    int customerRecord = entryAt(ed, ed.currentEntry).customerRecord;
    if (customerRecord <= 0 && ed.currentEntry < ed.listEnd - 1) {
      nextEntry(cx, ed, false);
      continue;
    }
    promptField(cx, kCustomerPrompt, ed.screenRow, 2, customerFieldText(customerRecord));
    const std::string text = cx.fieldText;
    const int code = cx.exitKey;

    // 3-5. END, moving on unchanged, ZAP.
    if (beginsWith(text, "END") || beginsWith(text, "end")) return EditingEnd::Save;
    if (code == exitcode::kDown || (code >= 10 && code <= 97)) {
      nextEntry(cx, ed, true);
      continue;
    }
    if (beginsWith(text, "ZAP") || beginsWith(text, "zap")) {
      clearWholeSchedule(cx, ed);
      return EditingEnd::Cleared;
    }

    // 6-7. Stepping back and page turns.
    if (code >= 1 && code <= 6) {
      if (ed.screenRow == kFirstListRow) {
        if (ed.currentEntry > 2) {
          ed.pageTop -= kPageEntries;
          showPage(cx, ed);
        }
        continue;
      }
      if (code == exitcode::kUp) {
        --ed.screenRow;
        --ed.currentEntry;
        continue;
      }
    } else if (code == exitcode::kPgUp) {
      ed.pageTop -= kPageEntries;
      drawScheduleFrame(cx, ed);
      showPage(cx, ed);
      continue;
    } else if (code == exitcode::kPgDn) {
      ed.pageTop += kPageEntries;
      if (ed.pageTop <= ed.listEnd) {
        drawScheduleFrame(cx, ed);
        showPage(cx, ed);
      } else {
        beep(cx);
      }
      continue;
    }

    // 8. The text names the customer, or deletes the entry.
    if (!nameCustomer(cx, ed, text)) {
      writeAt(cx, ed.screenRow, 1, deletedRowText());
      nextEntry(cx, ed, false);
      continue;
    }

    // 9. A new customer at the end lengthens the list; one outside the
    // customer master stays in the list without a row.
    customerRecord = entryAt(ed, ed.currentEntry).customerRecord;
    if (customerRecord > 1 && ed.currentEntry >= ed.listEnd) ed.listEnd = ed.currentEntry + 1;
    if (!isShownCustomer(ed, customerRecord)) {
      nextEntry(cx, ed, false);
      continue;
    }
    writeEntryRow(cx, ed, ed.currentEntry, ed.screenRow);

    // 10-11. The order fields, then the next entry.
    if (!editOrderFields(cx, ed)) continue;
    nextEntry(cx, ed, true);
  }
}

}  // namespace qdx
