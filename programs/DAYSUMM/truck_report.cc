#include "programs/DAYSUMM/truck_report.h"

#include <cmath>
#include <string>

#include "common/datafiles/open_items.h"
#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/check_date.h"

namespace qdx {

namespace {

// The truck asked for: the first two characters of the answer as a number;
// 0 (also "ALL", nothing, or no number) means every truck. The answer is a
// text answer: blanks typed before the number do not count.
int truckWanted(Context& cx) {
  placeCursor(cx, 15, 60);
  std::string answer = promptText(cx, "TRUCK # or ALL", false);
  return static_cast<int>(std::lround(valueOfText(leftText(answer + "  ", 2))));
}

// Items of the types that do not move fuel on or off a truck.
bool movesNoFuel(char type) { return type == 'P' || type == 'S' || type == 'C' || type == 'F' || type == 'B'; }

void writeTruckStart(Context& cx, Out out, int truck) {
  if (out.kind == Out::Kind::Screen) {
    clearScreen(cx);
    printItems(cx, out, {"---TRUCK-- ", truck});
  } else {
    printEnd(cx, out);
    printEnd(cx, out);
    printItems(cx, out, {"---TRUCK ", truck});
  }
}

// One truck's lines. On the printer a delivery before the truck's first load
// in the range is left out, since the printed sheet balances the loads
// against the deliveries; the screen shows every delivery, and the tank
// then runs below zero.
void listTruck(Context& cx, Out out, const OpenItemRecord& item, int itemChannel, int truck,
               const std::vector<TruckEntry>& entries) {
  const bool onScreen = out.kind == Out::Kind::Screen;
  float inTank = 0.0f;
  bool started = false;
  bool loadSeen = false;
  for (const TruckEntry& e : entries) {
    if (!started) {
      writeTruckStart(cx, out, truck);
      started = true;
    }
    readRecord(cx, itemChannel, e.itemRecord);
    char type = itemTypeOf(item.type.text());
    float gallons = item.gallons.single();
    if (movesNoFuel(type) || gallons == 0.0f) continue;
    if (type == 'L') {
      inTank += gallons;
      loadSeen = true;
      printMasked(cx, out,
                  onScreen ? "TRUCK ## LOADED \\      \\ #######.#           ######.# IN TANK"
                           : "TRUCK ## LOADED \\      \\ #######.# ######.# IN TANK ",
                  {truck, item.date.text(), gallons, inTank});
      continue;
    }
    if (!onScreen && !loadSeen) continue;
    inTank -= gallons;
    printMasked(cx, out,
                onScreen ? "#### \\      \\    DELIVERED #####.# GALLONS   ######.# IN TANK"
                         : "#### \\      \\ DELIVERED #####.# GALLONS - ######.# IN TANK",
                {item.customerRecord.int16() - 1, item.date.text(), gallons, inTank});
  }
}

}  // namespace

TruckCollection collectTruckItems(Context& cx, int itemChannel, int lastRecord, const ReportSettings& s) {
  OpenItemRecord item = defineOpenItemRecord(cx, itemChannel);
  TruckCollection c;
  for (int r = 2; r <= lastRecord; ++r) {
    readRecord(cx, itemChannel, r);
    cx.currentRecord = r;
    std::string date = item.date.text();
    checkDate(cx, date);
    if (!inDateRange(datePartsOf(date), s.first, s.last)) continue;
    TruckEntry e;
    e.truckNumber = static_cast<int>(std::lround(valueOfText(item.truck.text())));
    e.dateKey = truckDateKey(item.date.text());
    e.itemRecord = r;
    if (e.truckNumber > c.highestTruck) c.highestTruck = e.truckNumber;
    c.entries.push_back(e);
  }
  return c;
}

void listTruckQuantities(Context& cx, int itemChannel, int lastRecord, const ReportSettings& s) {
  const Out out = outputOf(s);
  int wanted = truckWanted(cx);
  TruckCollection c = collectTruckItems(cx, itemChannel, lastRecord, s);
  sortTruckEntries(c.entries);

  // Each truck's entries in sorted order; a negative truck number has no
  // place among 0 to the highest and is never listed.
  std::vector<std::vector<TruckEntry>> byTruck(static_cast<std::size_t>(c.highestTruck) + 1);
  for (const TruckEntry& e : c.entries)
    if (e.truckNumber >= 0) byTruck[static_cast<std::size_t>(e.truckNumber)].push_back(e);

  OpenItemRecord item = defineOpenItemRecord(cx, itemChannel);
  for (int t = 0; t <= c.highestTruck; ++t) {
    if (wanted != 0 && t != wanted) continue;
    listTruck(cx, out, item, itemChannel, t, byTruck[static_cast<std::size_t>(t)]);
    if (out.kind == Out::Kind::Screen && s.outputTarget == "S" && t < c.highestTruck)
      promptLine(cx, "Press ENTER to continue", true);
  }
}

}  // namespace qdx
