// The report of one customer: the header from the customer master, then
// the history lines within the date range.
#include <string>

#include "common/datafiles/customer_master.h"
#include "common/datafiles/service_history.h"
#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/field_editor.h"
#include "programs/SVCHIST/report_dates.h"
#include "programs/SVCHIST/report_field_editor.h"
#include "programs/SVCHIST/service_history_report.h"

namespace qdx::svchist {

namespace {

// After clearScreen the header takes five lines, four of customer data and one of titles, so the
// list starts on row 6. Another header line would mean moving this row too. Rows 6 to 20 hold 15
// entries a page.
constexpr int kFirstLineRow = 6;
constexpr int kLastLineRow = 20;

// What the header shows of the customer master record.
struct CustomerHeader {
  std::string name, phone, street, lastPayment, cityLine, lastDelivery, remark, fuelType;
  int tank = 0, reserve = 0;
};

// The record object is a view on the channel's buffer: it is defined first, and readRecord then
// fills it. The values are copied into the struct, so the header no longer depends on that buffer.
CustomerHeader readCustomerHeader(Context& cx, int record) {
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, kReportCustomerChannel);
  readRecord(cx, kReportCustomerChannel, record);
  CustomerHeader h;
  h.name = m.name.text();
  h.phone = m.phone.text();
  h.street = m.street.text();
  h.lastPayment = m.lastPayment.text();
  // Only the city is trimmed, so a blank-padded SALEM with OR and 97301 becomes "SALEM OR 97301".
  h.cityLine = trimRight(m.city.text()) + " " + m.state.text() + " " + m.zip.text();
  h.lastDelivery = m.lastDelivery.text();
  h.remark = m.remark.text();
  h.fuelType = m.fuelType.text();
  h.tank = m.tankSize.int16();
  h.reserve = m.reserve.int16();
  // A reserve larger than the tank is shown as 0, not cut down to the tank size: tank 275 with
  // reserve 300 gives reserve 0. A negative tank becomes 0, which leaves 0 as the only possible
  // reserve.
  if (h.tank < 0) h.tank = 0;
  if (h.reserve < 0 || h.reserve > h.tank) h.reserve = 0;
  return h;
}

// The four header lines and the column titles. The printer has one blank
// more before the fuel type.
void writeCustomerHeader(Context& cx, Out out, const CustomerHeader& h) {
  const bool screen = out.kind == Out::Kind::Screen;
  printItems(cx, out, {Item::tab(3), h.name, Item::tab(40), h.phone});
  printItems(cx, out, {Item::tab(3), h.street, Item::tab(40), "LAST PAY  ", h.lastPayment});
  printItems(cx, out, {Item::tab(3), h.cityLine, Item::tab(40), "LAST SALE ", h.lastDelivery});
  printItems(cx, out,
             {Item::tab(3), h.remark, " ", "TANK SIZE = ", h.tank, Item::zone(), " ", "RESRV= ", h.reserve,
              Item::zone(), screen ? "" : " ", h.fuelType});
  printItems(cx, out, {screen ? "  DATE  SERVICE " : "  DATE  SERVICE"});
}

// After row 20 the clerk reads the page, presses Enter, and the lines go on
// from row 6 of the blanked list area.
void nextScreenLine(Context& cx, ServiceHistoryReport& r) {
  // Stepping from 20 to 21 brings the pause, even when the entry just written was the last one. On
  // return reportRow is again between 6 and 20.
  ++r.reportRow;
  if (r.reportRow <= kLastLineRow) return;
  (void)promptLine(cx, "", true);
  for (int row = kFirstLineRow; row <= 22; ++row) writeAt(cx, row, 1, repeatChar(80, ' '));
  r.reportRow = kFirstLineRow;
}

}  // namespace

void reportCustomerHistory(Context& cx, ServiceHistoryReport& r) {
  const Out out = r.reportTarget == 'P' ? kToPrinter : kToScreen;
  CustomerHeader header = readCustomerHeader(cx, r.reportCustomer);
  r.historyList = collectCustomerHistory(cx, kHistoryChannel, r.lastHistoryRecord, r.reportCustomer);

  if (out.kind == Out::Kind::Screen) clearScreen(cx);
  writeCustomerHeader(cx, out, header);
  r.reportRow = kFirstLineRow;

  SalesHistoryEntry entry = defineSalesHistoryEntry(cx, kHistoryChannel);
  for (int record : r.historyList) {
    readRecord(cx, kHistoryChannel, record);
    const std::string date = entry.serviceDate.text();
    // The normalized date serves only the comparison; the line shows the date as stored. Both ends
    // of the range are included.
    const int code = dayCodeOfEntry(normalizeReportDate(date));
    if (code < r.firstDayCode || code > r.lastDayCode) continue;
    if (out.kind == Out::Kind::Printer) {
      printItems(cx, out, {Item::tab(3), date, " ", entry.serviceText.text()});
      continue;
    }
    placeCursor(cx, r.reportRow, 1);
    printItems(cx, out, {date, " ", entry.serviceText.text()});
    nextScreenLine(cx, r);
  }
}

std::optional<int> askNextCustomer(Context& cx, ServiceHistoryReport& r) {
  if (r.reportTarget == 'P') return std::nullopt;
  printEnd(cx, kToScreen);
  // reportRow is the next free row and at most 20, so the question comes on row 22 at the latest.
  // After three entries it is 9 and the question goes on row 11.
  const int row = r.reportRow + 2;
  writeAt(cx, row, 2, "Press ENTER for next customer");
  editReportFieldAt(cx, row, 34, " ");
  const int customerNumber = customerNumberOfRecord(r.reportCustomer);
  // Only PgUp and PgDn choose a neighbouring customer; any other key gives nullopt, as a printer
  // report does without asking.
  if (cx.exitKey == exitcode::kPgUp) return customerNumber - 1;
  if (cx.exitKey == exitcode::kPgDn) return customerNumber + 1;
  return std::nullopt;
}

}  // namespace qdx::svchist
