// The truck quantity report (report type T): for each truck, the loads put
// on it and the deliveries made from it in the date range, in date order,
// with the quantity left in its tank after each.
#pragma once

#include <vector>

#include "common/foundation/context.h"
#include "programs/DAYSUMM/selection_screen.h"
#include "programs/DAYSUMM/truck_sort.h"

namespace qdx {

// Every open item (records 2 to `lastRecord` on `itemChannel`) whose date
// lies in the range, in record order, whatever its customer or type; and
// the highest truck number among them (0 at least).
struct TruckCollection {
  std::vector<TruckEntry> entries;
  int highestTruck = 0;
};
TruckCollection collectTruckItems(Context& cx, int itemChannel, int lastRecord, const ReportSettings& settings);

// Asks for the truck wanted at row 15, column 60 ("ALL", nothing or 0 for
// every truck), collects and sorts the items and lists each truck on the
// screen or the printer. On the screen with the output answer "S" the
// report pauses after every truck but the highest. The report's totals are
// not touched: the running quantity is the report's own.
void listTruckQuantities(Context& cx, int itemChannel, int lastRecord, const ReportSettings& settings);

}  // namespace qdx
