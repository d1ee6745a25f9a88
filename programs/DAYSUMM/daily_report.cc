#include "programs/DAYSUMM/daily_report.h"

#include "common/datafiles/customer_master.h"
#include "common/datafiles/open_items.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/record_file.h"
#include "common/screens/check_date.h"
#include "common/screens/money.h"
#include "common/screens/runtime_error.h"
#include "common/screens/settings.h"
#include "programs/DAYSUMM/detail_lines.h"
#include "programs/DAYSUMM/truck_report.h"

namespace qdx {

namespace {

// The program's own handler: a customer list file that cannot be opened is
// expected (a name mistyped) and only noted; everything else goes to the
// common handler.
void installReportHandler(Context& cx, DailyReport& report) {
  installFailureHandler(cx, [&report](Context& c, int errorNumber, int errorLocation) {
    if (report.listWatch.opening) {
      report.listWatch.failed = true;
      return Decision::ContinueNext;
    }
    return handleRuntimeError(c, errorNumber, errorLocation);
  });
}

void startUp(Context& cx, DailyReport& report) {
  report.products = loadProductCodes(cx, kProductChannel);

  openOpenItems(cx, kItemChannel, FilePlace::CurrentDirectory);
  OpenItemHeader header = defineOpenItemHeader(cx, kItemChannel);
  readRecord(cx, kItemChannel, 1);
  report.defaultCosts = defaultCostsOf(header);
  report.openItemRecords = recordCount(cx, kItemChannel);

  openCustomerMaster(cx, kCustomerChannel, FilePlace::CurrentDirectory);
  defineCustomerMasterHeader(cx, kCustomerChannel);
  readRecord(cx, kCustomerChannel, 1);
}

void zeroReport(DailyReport& report) {
  report.totals = ReportTotals{};
  clearProductSums(report.products);
  report.printedLines = kHeadingLines;
}

// Steps 4 and 5 of a detail or summary report: every item chosen by the
// range, the customer list and its type goes into the totals, and into a
// detail line for report type D.
void reportItems(Context& cx, DailyReport& report, const std::optional<CustomerFilterList>& list) {
  const ReportSettings& s = report.settings;
  const Out out = outputOf(s);
  OpenItemRecord item = defineOpenItemRecord(cx, kItemChannel);
  CustomerReportView customer = defineCustomerReportView(cx, kCustomerChannel);

  for (int r = 2; r <= report.openItemRecords; ++r) {
    readRecord(cx, kItemChannel, r);
    ItemValues v = itemValuesOf(item);
    // Record 1 is the master's header, no customer; a dealer's customers
    // above record 8000 count like all others.
    if (v.customerRecord < 2) continue;
    // Truck loads and balance entries are no sales of the day.
    if (v.type == 'L' || v.type == 'B') continue;
    if (list && !list->contains(v.customerRecord)) continue;

    cx.currentRecord = r;
    std::string date = v.date;
    checkDate(cx, date);
    if (!inDateRange(datePartsOf(date), s.first, s.last)) continue;

    readRecord(cx, kCustomerChannel, v.customerRecord);
    ItemFigures f = computeItemFigures(v, customer.name.text(), report.defaultCosts, report.totals.discountTotal);
    if (s.reportType == "D") {
      writeDetailLine(cx, out, f);
      countDetailLine(cx, out, s, report.printedLines);
    }
    f.lineAmount = roundToCents(f.lineAmount);
    addToTotals(report.totals, f, v.type);
    if (v.type != 'P') addToProductSums(report.products, v.type, f.lineGallons, f.lineAmount);
  }
}

void endOnScreen(Context& cx, DailyReport& report) {
  promptLine(cx, "Press ENTER to continue", true);
  writeScreenTotals(cx, report.totals);
  writeProductSales(cx, kToScreen, report.products, kProductChannel);
  promptLine(cx, "Press ENTER to continue", true);
}

void endOnPrinter(Context& cx, DailyReport& report) {
  // Too little room left on the page for the totals and the product table.
  if (report.printedLines > 40) startPrinterPage(cx, report.settings, report.printedLines);
  writePrinterTotals(cx, report.totals);
  writeProductSales(cx, kToPrinter, report.products, kProductChannel);
}

}  // namespace

void runReport(Context& cx, DailyReport& report) {
  zeroReport(report);
  const ReportSettings& s = report.settings;
  const Out out = outputOf(s);

  if (s.reportType == "T") {
    listTruckQuantities(cx, kItemChannel, report.openItemRecords, s);
  } else {
    writeReportHeading(cx, out, s);
    std::optional<CustomerFilterList> list;
    if (s.useCustomerList == "Y") list = readCustomerList(cx, kListChannel, s.customerListName, report.listWatch);
    reportItems(cx, report, list);
  }

  if (out.kind == Out::Kind::Printer)
    endOnPrinter(cx, report);
  else
    endOnScreen(cx, report);
}

void dailyReport(Context& cx) {
  DailyReport report;
  installReportHandler(cx, report);
  loadSettings(cx);
  cx.helpTopic = "DAYSUMM";
  startUp(cx, report);
  for (;;) {
    report.settings = takeReportSettings(cx, report.openItemRecords - 1);
    runReport(cx, report);
  }
}

}  // namespace qdx
