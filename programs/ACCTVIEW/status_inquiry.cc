#include "programs/ACCTVIEW/status_inquiry.h"

#include <cmath>
#include <string>

#include "common/datafiles/customer_master.h"
#include "common/datafiles/data_location.h"
#include "common/datafiles/open_items.h"
#include "common/foundation/clock.h"
#include "common/foundation/console.h"
#include "common/foundation/dates.h"
#include "common/foundation/number_text.h"
#include "common/foundation/print_mask.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/check_date.h"
#include "common/screens/customer_lookup.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "common/screens/fuel_projection.h"
#include "common/screens/leave.h"
#include "common/screens/order_entry.h"
#include "common/screens/popup_utilities.h"
#include "common/screens/runtime_error.h"
#include "common/screens/settings.h"
#include "programs/ACCTVIEW/status_dates.h"
#include "programs/ACCTVIEW/status_header.h"
#include "programs/ACCTVIEW/status_listing.h"

namespace qdx {

namespace {

using namespace acctview;

constexpr char kCustomerPrompt[] = "ENTER CUSTOMER #,PHONE #, NAME or 0 to EXIT";

// Ctrl-P: the desk utilities (adding machine, calendar, note pad,
// typewriter, shell, colours) open here over the interrupted field; the
// calendar moves inquiry.projection.calendar.
void openDeskUtilities(Context& cx, StatusInquiry& inquiry) { showPopUpMenu(cx, inquiry.projection.calendar); }

// The two-digit year of a year value, as dates are typed.
std::string twoDigits(int yy) {
  yy = ((yy % 100) + 100) % 100;
  return std::string{static_cast<char>('0' + yy / 10), static_cast<char>('0' + yy % 10)};
}

// Start-up: error handler, month lengths, settings, the season of the
// system date and its degree days, and the link file for the whole run.
void startUp(Context& cx, StatusInquiry& q) {
  installRuntimeErrorHandler(cx);
  SeasonCalendar& season = q.projection.calendar;
  setNormalMonthLengths(season);
  loadSettings(cx);
  const std::string today = currentDate(cx);
  const int year = static_cast<int>(valueOfText(rightText(today, 4)));
  if (year % 4 == 0) season.daysInMonth[2] = 29;
  season.seasonMonth = static_cast<int>(valueOfText(leftText(today, 2)));
  season.seasonYear = year % 100;
  loadDegreeDays(cx, q.projection);
  openItemLinks(cx, kLinkChannel, FilePlace::CurrentDirectory);
}

// Cycle start: the customer master, the open items (in place of the
// archive of the last listing) and the annex, each reopened.
void reopenFiles(Context& cx, StatusInquiry& q) {
  closeFile(cx, kCustomerChannel);
  openCustomerMaster(cx, kCustomerChannel, FilePlace::DataDrive);
  readRecord(cx, kCustomerChannel, 1);
  q.customerFileRecords = recordCount(cx, kCustomerChannel);
  closeFile(cx, kItemChannel);
  openOpenItems(cx, kItemChannel, FilePlace::DataDrive);
  readRecord(cx, kItemChannel, 1);
  q.itemFileRecords = recordCount(cx, kItemChannel);
  closeFile(cx, kAnnexChannel);
  openCustomerAnnex(cx, kAnnexChannel, FilePlace::DataDrive);
}

void drawStatusTitle(Context& cx, const StatusInquiry& q) {
  drawMainFrame(cx);
  if (cx.settings.textColor != 7) setColors(cx, 4, 15);
  writeAt(cx, 3, 2, std::string(30, ' ') + "CUSTOMER  STATUS" + std::string(16, ' '));
  writeAt(cx, 2, 2, formatMask("ITEMS ######", {q.itemFileRecords}));
  useNormalColors(cx);
}

void askOutput(Context& cx, StatusInquiry& q) {
  openMessageBox(cx);
  putChars(cx, "ENTER WHERE YOU WISH THE REPORT PRINTED");
  writeAt(cx, 7, 2, "ON (S)CREEN , (P)RINTER or (F)ILE ");
  std::string answer = editStatusField(cx, q, 7, 38, "S");
  q.choice = answer.empty() ? 'S' : answer[0];
  if (q.choice == 'p') q.choice = 'P';
}

// The customer question until a customer is chosen; END, end or 0 leave
// the program. Gives the customer record.
int askCustomer(Context& cx, StatusInquiry& q) {
  q.listing.linePrinted = false;
  openMessageBox(cx);
  putChars(cx, "ENTER CUSTOMER WANTED");
  for (;;) {
    writeAt(cx, 9, 2, kCustomerPrompt);
    const std::string key = customerKeyOf(editStatusField(cx, q, 9, 47, std::string(12, ' ')));
    if (key == "END" || key == "end" || key == "0") leaveProgram(cx, "MENUHUB");

    int record = findCustomerById(cx, key);
    if (record > 1) return record;

    record = static_cast<int>(std::round(valueOfText(key) + 1));
    if (record >= 2) {
      if (q.redrawTitle) {
        drawStatusTitle(cx, q);
        writeAt(cx, 7, 38, std::string(1, q.choice));
        writeAt(cx, 9, 47, numberText(Num(record - 1)));
        q.redrawTitle = false;
      }
      return record;
    }

    saveScreenRegion(cx);
    NameLookUp how;
    how.editor = [&q](Context& c) { editStatusFieldInPlace(c, q); };
    how.customerFile = kCustomerChannel;
    record = lookUpCustomerByName(cx, key, how);
    if (record >= 1) {
      restoreScreenRegion(cx);
      return record;
    }
    // Nothing found: the list stays on the screen and the title is drawn
    // again once a customer is chosen by number.
    q.redrawTitle = true;
  }
}

// The first and last date to include; ESC and the other steps back on the
// last date return to the first with its default.
void askDates(Context& cx, StatusInquiry& q) {
  for (;;) {
    writeAt(cx, 11, 2, "ENTER FIRST DATE TO INCLUDE (ENTER FOR ALL)");
    std::string first =
        editStatusField(cx, q, 11, 50, "09/01/" + twoDigits(previousSeasonYear(q.projection.calendar.seasonYear)));
    checkDate(cx, first);
    q.fromCode = firstDateCode(first);

    writeAt(cx, 13, 2, "ENTER LAST DATE TO INCLUDE (ENTER FOR ALL)");
    std::string last = editStatusField(cx, q, 13, 50, "12/31/" + rightText(currentDate(cx), 2));
    if (cx.exitKey < exitcode::kStepBackBelow) continue;
    checkDate(cx, last);
    q.toCode = lastDateCode(last);
    return;
  }
}

// The listing starts from zero for each date range; sales and profit from
// the moment the customer is read.
void startListing(StatusInquiry& q) {
  StatusListing& L = q.listing;
  L.runningBalance = 0.0;
  L.gallonsTotal = 0.0f;
  L.balanceForward = 0.0;
  q.projection.lastDeliveryDate.clear();
  L.salesTotal = 0.0;
  L.profitTotal = 0.0f;
}

// "Press ENTER for next customer": below the listing on the screen; after
// a printer listing on row 21, since the printer's line count is no
// screen row. Any key goes on.
void askNextCustomer(Context& cx, StatusInquiry& q) {
  const int row = q.toPrinter() ? 21 : q.listing.statusRow + 2;
  writeAt(cx, row, 2, "Press ENTER for next customer");
  editStatusField(cx, q, row, 34, " ");
  q.listing.archiveMode = false;
  clearScreen(cx);
}

}  // namespace

std::string editStatusField(Context& cx, StatusInquiry& q, int row, int column, const std::string& text) {
  cx.fieldRow = row;
  cx.fieldColumn = column;
  cx.fieldText = text;
  editStatusFieldInPlace(cx, q);
  return cx.fieldText;
}

void editStatusFieldInPlace(Context& cx, StatusInquiry& q) {
  for (;;) {
    editField(cx);
    if (cx.exitKey == exitcode::kCtrlO) {
      takeOrder(cx, OrderEntryChannels{kCustomerChannel, kAnnexChannel, kDegreeDayChannel}, q.redrawTitle);
    } else if (cx.exitKey == exitcode::kCtrlP) {
      const int savedRow = cx.fieldRow, savedColumn = cx.fieldColumn;
      const std::string savedText = cx.fieldText;
      openDeskUtilities(cx, q);
      cx.fieldRow = savedRow;
      cx.fieldColumn = savedColumn;
      cx.fieldText = savedText;
    } else {
      return;
    }
  }
}

void customerStatusInquiry(Context& cx) {
  StatusInquiry q;
  startUp(cx, q);
  for (;;) {
    reopenFiles(cx, q);
    ListingEnd end = ListingEnd::NewDialogue;
    while (end == ListingEnd::NewDialogue) {
      drawStatusTitle(cx, q);
      askOutput(cx, q);
      const int record = askCustomer(cx, q);
      askDates(cx, q);
      startListing(q);
      readStatusCustomer(cx, q, record);
      writeStatusHeader(cx, q);
      end = listCustomerStatus(cx, q);
    }
    askNextCustomer(cx, q);
  }
}

}  // namespace qdx
