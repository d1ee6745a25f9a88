// DAYSUMM, the daily transaction report: for a range of dates, the open
// items line by line or only their totals, the sales per product with their
// taxes, or the fuel loaded onto and delivered from each truck.
#pragma once

#include "common/foundation/context.h"
#include "programs/DAYSUMM/customer_list.h"
#include "programs/DAYSUMM/item_figures.h"
#include "programs/DAYSUMM/product_sales.h"
#include "programs/DAYSUMM/report_totals.h"
#include "programs/DAYSUMM/selection_screen.h"

namespace qdx {

// The channels of the program's files.
inline constexpr int kItemChannel = 1;      // the open items, for the whole run
inline constexpr int kCustomerChannel = 2;  // the customer master
inline constexpr int kProductChannel = 3;   // the product table, while it is read
inline constexpr int kListChannel = 5;      // the customer list file

// The program's state beside the Context: what is loaded once at start and
// what one report builds up.
struct DailyReport {
  // Loaded once.
  DefaultCosts defaultCosts;
  int openItemRecords = 0;  // the header included
  ProductSums products;     // codes from the start; sums per report

  // One report.
  ReportSettings settings;
  ReportTotals totals;
  int printedLines = 0;

  ListOpenWatch listWatch;
};

// The program: start-up, then the selection screen and one report after the
// other until "END" at the start date leaves for MENUHUB.
void dailyReport(Context& cx);

// One report on the files already open, with `report.settings` taken.
void runReport(Context& cx, DailyReport& report);

}  // namespace qdx
