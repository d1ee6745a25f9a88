// SVCHIST, the service history report: one customer's service and sale
// history for a range of dates, on the screen or the printer, report after
// report until END (or end, or 0) at the customer prompt starts INVOICER.
//
// The report has its own start-up (text mode and the control record's
// colours, no frame), opens every file shared so that invoicing can go on
// on another machine, and installs no error handler: a failure stops it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/foundation/context.h"

namespace qdx {

// The program body.
void serviceHistoryReport(Context& cx);

}  // namespace qdx

namespace qdx::svchist {

// Channels: the history file stays open on 1 (the control file uses it only
// at start), the customer master on 2, the index files on 5 during a
// look-up.
inline constexpr int kHistoryChannel = 1;
inline constexpr int kReportCustomerChannel = 2;

// The report state of one run of the program.
struct ServiceHistoryReport {
  int lastHistoryRecord = 2;  // from the history header, read once at start
  int customerCount = 0;      // records of the customer master
  char reportTarget = 'S';    // P prints; anything else shows on the screen
  int reportCustomer = 0;     // master record number being reported
  int firstDayCode = 0, lastDayCode = 0;
  std::vector<int> historyList;  // the customer's history records, in file order
  bool nameListShown = false;    // the selection screen needs drawing again
  int reportRow = 6;             // next screen row of the history lines

  // The field texts as last edited; the dates are kept from report to
  // report, and stepping to a neighbouring customer asks them again.
  std::string targetText = "S";
  std::string firstDate, lastDate;
};

// Selection, in the order of the screen (selection_screen.cc).
void drawSelectionScreen(Context& cx, const ServiceHistoryReport& r);
void chooseTarget(Context& cx, ServiceHistoryReport& r);
// Asks for the customer until one within the master is given and sets
// reportCustomer; END, end or 0 leave the program. With `typedNumber` the
// first attempt takes that text as a typed customer number, without the
// prompt and without the telephone look-up.
void chooseCustomer(Context& cx, ServiceHistoryReport& r, std::optional<std::string> typedNumber = std::nullopt);
void chooseDates(Context& cx, ServiceHistoryReport& r);

// The report of reportCustomer (customer_history.cc): the customer header
// and every history line within the range, on the screen with a wait after
// each 15 lines, or on the printer.
void reportCustomerHistory(Context& cx, ServiceHistoryReport& r);
// After a screen report: "Press ENTER for next customer". Returns the
// customer number to report next for PgUp (one lower) or PgDn (one higher),
// or nothing to start a new selection (always nothing after printing).
std::optional<int> askNextCustomer(Context& cx, ServiceHistoryReport& r);

}  // namespace qdx::svchist
