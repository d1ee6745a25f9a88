// The selection screen: output target, customer and date range.
#include <string>

#include "common/foundation/console.h"
#include "common/foundation/errors.h"
#include "common/foundation/output.h"
#include "common/foundation/text_ops.h"
#include "common/screens/customer_lookup.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "common/screens/leave.h"
#include "common/screens/settings.h"
#include "programs/SVCHIST/customer_name_list.h"
#include "programs/SVCHIST/report_dates.h"
#include "programs/SVCHIST/report_field_editor.h"
#include "programs/SVCHIST/service_history_report.h"

namespace qdx::svchist {

namespace {

constexpr int kTargetRow = 7, kTargetColumn = 38;
constexpr int kCustomerRow = 9, kCustomerColumn = 47, kCustomerWidth = 12;
constexpr int kFirstDateRow = 11, kLastDateRow = 13, kDateColumn = 50;

constexpr char kCustomerPrompt[] = "ENTER CUSTOMER #,PHONE #, NAME or 0 to EXIT";

// What was typed up to its first two consecutive blanks.
std::string searchTextOf(const std::string& edited) {
  // findText counts from 1 and gives 0 when nothing is found. SMITH followed by seven blanks has
  // its first double blank at 6, so five characters are kept; a name with single blanks inside
  // stays whole, and an all-blank field becomes empty.
  int doubleBlank = findText(edited, "  ");
  return doubleBlank > 0 ? leftText(edited, doubleBlank - 1) : edited;
}

// The comparison with "0" needs the text from searchTextOf: the edited field is padded with blanks
// to its full width and would not match.
bool asksToLeave(const std::string& search) {
  return leftText(search, 3) == "END" || leftText(search, 3) == "end" || search == "0";
}

// The number path of the customer choice: the search text as a customer
// number. Returns false when the customer must be asked for again (past
// the end of the master, or no number: then the name list was shown).
bool takeCustomerNumber(Context& cx, ServiceHistoryReport& r, const std::string& search) {
  // Customer numbers are one lower than their master records, so a typed 12 asks for record 13.
  auto record = roundToInteger(valueOfText(search) + 1);
  if (!record) {
    // No error handler: the overflow stops the report.
    (void)reportFailure(cx, err::kOverflow, Where::current());
    return false;
  }
  r.reportCustomer = *record;
  // customerCount counts records, not customers: with 50 records, 49 is the highest number
  // accepted, as 50 would be record 51.
  if (r.reportCustomer > r.customerCount) return false;
  // A text without a number has the value 0 and so gives record 1, which is no customer; it then
  // serves as the search text of the name list. The flag tells chooseCustomer that the list has
  // painted over the selection screen.
  if (r.reportCustomer < 2) {
    listCustomersByName(cx, r.customerCount, search);
    r.nameListShown = true;
    placeCursor(cx, 21, 1);
    return false;
  }
  return true;
}

}  // namespace

void drawSelectionScreen(Context& cx, const ServiceHistoryReport& r) {
  useNormalColors(cx);
  clearScreen(cx);
  writeAt(cx, 1, 1, box::kTopLeft + repeatChar(77, box::kHorizontal) + box::kTopRight);
  for (int row = 2; row <= 22; ++row) {
    writeAt(cx, row, 1, std::string(1, box::kVertical));
    writeAt(cx, row, 79, std::string(1, box::kVertical));
  }
  placeCursor(cx, 2, 6);
  printMasked(cx, kToScreen, "ITEMS IN FILE ######", {r.lastHistoryRecord - 1}, true);
  writeAt(cx, 2, 58, "HEATING FUEL OFFICE");
  writeAt(cx, 3, 58, "CUSTOMER RECORDS");
  writeAt(cx, 4, 28, "SERVICE HISTORY");
  writeAt(cx, kTargetRow, 2, "ON (S)CREEN , (P)RINTER or (F)ILE ");
  writeAt(cx, kTargetRow, kTargetColumn, r.targetText);
  writeAt(cx, kCustomerRow, 2, kCustomerPrompt);
  writeAt(cx, kCustomerRow, kCustomerColumn, repeatChar(kCustomerWidth, ' '));
  writeAt(cx, kFirstDateRow, 2, "ENTER FIRST DATE TO INCLUDE (ENTER FOR ALL)");
  writeAt(cx, kFirstDateRow, kDateColumn, r.firstDate);
  writeAt(cx, kLastDateRow, 2, "ENTER LAST DATE TO INCLUDE (ENTER FOR ALL)");
  writeAt(cx, kLastDateRow, kDateColumn, r.lastDate);
}

void chooseTarget(Context& cx, ServiceHistoryReport& r) {
  editReportFieldAt(cx, kTargetRow, kTargetColumn, r.targetText);
  r.targetText = cx.fieldText;
  // The added S gives an emptied field a first character, so it means the screen. Only a small p
  // is changed to a capital; other characters are kept as typed.
  char target = (cx.fieldText + "S")[0];
  r.reportTarget = target == 'p' ? 'P' : target;
}

// Loops until reportCustomer is a usable master record. A number handed in by the caller is used
// for one attempt and then dropped, so stepping past the last customer ends at the prompt instead
// of trying the same number again.
void chooseCustomer(Context& cx, ServiceHistoryReport& r, std::optional<std::string> typedNumber) {
  for (;;) {
    std::string search;
    if (typedNumber) {
      search = *typedNumber;
      typedNumber.reset();
    } else {
      writeAt(cx, kCustomerRow, 2, kCustomerPrompt);
      editReportFieldAt(cx, kCustomerRow, kCustomerColumn, repeatChar(kCustomerWidth, ' '));
      search = searchTextOf(cx.fieldText);
      if (asksToLeave(search)) leaveProgram(cx, "INVOICER");
      // The look-up by identifier comes before the text is read as a number, so a telephone number
      // on file selects its customer directly. Results of 1 or less count as not found, since
      // customers start at record 2.
      int found = findCustomerById(cx, search, FilePlace::CurrentDirectory, ShareMode::Shared);
      if (found > 1) {
        r.reportCustomer = found;
        break;
      }
    }
    if (takeCustomerNumber(cx, r, search)) break;
  }
  // The redraw waits until a customer has been chosen, so that the name list stays readable while
  // the prompt is answered. Drawing blanks the customer field and shows the target as typed, hence
  // the two writes that put back the resolved target and the number, record 13 as 12.
  if (r.nameListShown) {
    drawSelectionScreen(cx, r);
    writeAt(cx, kTargetRow, kTargetColumn, std::string(1, r.reportTarget));
    writeAt(cx, kCustomerRow, kCustomerColumn, numberText(r.reportCustomer - 1) + " ");
    r.nameListShown = false;
  }
}

void chooseDates(Context& cx, ServiceHistoryReport& r) {
  for (;;) {
    editReportFieldAt(cx, kFirstDateRow, kDateColumn, r.firstDate);
    r.firstDate = normalizeReportDate(cx.fieldText);
    r.firstDayCode = firstDayCodeOf(r.firstDate);
    editReportFieldAt(cx, kLastDateRow, kDateColumn, r.lastDate);
    // Stored before the exit key is tested, so a last date typed before stepping back is offered
    // again on the next round. It is normalised only once the field is left forwards.
    r.lastDate = cx.fieldText;
    if (cx.exitKey < exitcode::kStepBackBelow) continue;
    r.lastDate = normalizeReportDate(r.lastDate);
    r.lastDayCode = lastDayCodeOf(r.lastDate);
    return;
  }
}

}  // namespace qdx::svchist
