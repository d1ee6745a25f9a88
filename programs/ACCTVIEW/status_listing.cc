#include "programs/ACCTVIEW/status_listing.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/datafiles/customer_master.h"
#include "common/datafiles/data_location.h"
#include "common/datafiles/open_items.h"
#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/number_text.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/screens/check_date.h"
#include "common/screens/money.h"
#include "programs/ACCTVIEW/status_dates.h"
#include "programs/ACCTVIEW/status_header.h"

namespace qdx {

namespace {

using namespace acctview;

constexpr char kScreenBalanceForward[] = " BALANCE FORWARD         $$###,###.##";
constexpr char kPrinterBalanceForward[] = " BALANCE FORWARD          $$###,###.##";
constexpr char kScreenItemLine[] = "$$##,###.## ####.## ####.# #.### ##.### &";
constexpr char kPrinterItemLine[] = "$$###,###.## ####.## ####.# #.### ##.###";
constexpr char kScreenTotals[] = " SALES= $$###,###.##     $$###,###.##        #####.#    PROFIT ######.## ";
constexpr char kPrinterTotals[] = "$$###,###.##       #####.# ";
constexpr char kTotalsRule[] = "============";

// The cost of a sale that has no unit cost, and the profit shown when the
// period's profit exceeds its sales: 70 % of the amount.
constexpr double kCostShare = singleConstant(0.7f);
constexpr float kCostShareSingle = 0.7f;
constexpr float kNoUnitCost = 0.01f;

// The last screen row of item lines, and the printer line count after
// which a new page starts.
constexpr int kLastScreenRow = 20;
constexpr int kLastPrinterLine = 60;

// What a slot's item adds to the balance: a payment lowers it, a truck
// load is no customer transaction, everything else adds its amount and
// its two taxes.
double balanceValue(const OpenItemRecord& item, char type) {
  if (type == 'P') return -item.amount.dbl();
  if (type == 'L') return 0.0;
  return item.amount.dbl() + item.tax.single() + item.dieselTax.single();
}

// Reads the item of `slot` with its date normalised; gives the date.
std::string readItem(Context& cx, int slot, const OpenItemRecord& item) {
  readRecord(cx, kItemChannel, slot);
  std::string date = item.date.text();
  checkDate(cx, date);
  return date;
}

// Pass 1: the items before the first date make the balance forward (until
// the customer's first line is written), and B items, never listed, count
// their sales value here.
void sumBalanceForward(Context& cx, StatusInquiry& q, const std::vector<int>& slots, const OpenItemRecord& item) {
  StatusListing& L = q.listing;
  for (int slot : slots) {
    if (slot <= 1) continue;
    std::string date = readItem(cx, slot, item);
    char type = itemTypeOf(item.type.text());
    if (itemDateCode(date) < q.fromCode && !L.linePrinted) {
      L.balanceForward += balanceValue(item, type);
      continue;
    }
    if (type == 'B') {
      float s = item.tankLevel.single();
      L.profitTotal = L.profitTotal - kCostShareSingle * s + s;
      L.balanceForward += balanceValue(item, type);
      L.salesTotal += s;
    }
  }
}

void writeBalanceForward(Context& cx, const StatusInquiry& q) {
  if (q.listing.balanceForward == 0.0) return;
  if (q.toPrinter())
    printMasked(cx, kToPrinter, kPrinterBalanceForward, {q.listing.balanceForward}, true);
  else
    printMasked(cx, kToScreen, kScreenBalanceForward, {q.listing.balanceForward}, true);
}

// One item's line as the listing writes it.
struct ItemLine {
  std::string ticket, date;
  char type = 'I';
  double amount = 0.0;
  float tax = 0.0f, gallons = 0.0f, price = 0.0f;
  std::string projection;  // the projection column (screen only)
};

void writeScreenLine(Context& cx, StatusInquiry& q, const ItemLine& line) {
  StatusListing& L = q.listing;
  if (!L.linePrinted) {
    L.linePrinted = true;
    L.statusRow += 1;  // the row left free holds the balance forward
  }
  placeCursor(cx, L.statusRow, L.statusColumn);
  printItems(cx, kToScreen,
             {line.ticket, " ", std::string(1, line.type), Item::tab(L.statusColumn + 18), line.date, Item::stay()});
  printMasked(cx, kToScreen, kScreenItemLine,
              {line.amount + line.tax, line.tax, line.gallons, line.price, q.projection.kFactor, line.projection});
  L.statusRow += 1;
  if (L.statusRow > kLastScreenRow) {
    promptLine(cx, "Press ENTER to continue", false);
    for (int row = 6; row <= 22; ++row) writeAt(cx, row, 1, std::string(80, ' '));
    L.statusRow = 6;
    L.statusColumn = 1;
  }
}

void writePrinterLine(Context& cx, StatusInquiry& q, const ItemLine& line) {
  StatusListing& L = q.listing;
  L.linePrinted = true;
  printItems(cx, kToPrinter,
             {Item::tab(3), line.ticket, " ", std::string(1, line.type), Item::tab(20), line.date, Item::stay()});
  printMasked(cx, kToPrinter, kPrinterItemLine,
              {line.amount + line.tax, line.tax, line.gallons, line.price, q.projection.kFactor}, true);
  L.statusRow += 1;
  if (L.statusRow > kLastPrinterLine) {
    printPageEject(cx, kToPrinter);
    printPageHeader(cx, q.customer);
    L.statusRow = 5;
  }
}

// The projection column: the projected date and the target's integer
// part, or blanks for a payment, an unknown K-factor and a delivery that
// made no projection.
std::string projectionColumn(const StatusInquiry& q, bool payment, const ProjectedDelivery& projected) {
  if (payment || q.projection.kFactor == 0.0f || !projected.made) return std::string(8, ' ');
  return projected.text + numberText(Num(std::floor(static_cast<double>(projected.target))));
}

// Pass 2: one line per item of the customer up to the last date.
void listItemLines(Context& cx, StatusInquiry& q, const std::vector<int>& slots, const OpenItemRecord& item) {
  StatusListing& L = q.listing;
  const StatusCustomer& customer = q.customer;
  for (int slot : slots) {
    if (slot <= 1) continue;
    // Another customer's item is dropped before its date is checked, so
    // a bad date of it is not reported a second time.
    readRecord(cx, kItemChannel, slot);
    if (item.customerRecord.int16() != customer.record) continue;
    std::string date = item.date.text();
    checkDate(cx, date);
    const int code = itemDateCode(date);
    if (code > q.toCode) continue;

    ItemLine line;
    line.ticket = item.ticket.text();
    line.date = date;
    line.type = itemTypeOf(item.type.text());
    line.amount = item.amount.dbl();
    line.tax = item.tax.single() + item.dieselTax.single();
    line.gallons = item.gallons.single();
    line.price = item.price.single();

    if (line.type == 'L') continue;
    const bool payment = line.type == 'P';
    ProjectedDelivery projected;
    if (payment) {
      line.amount = -line.amount;
      line.tax = line.gallons = line.price = 0.0f;
    } else if (line.type != 'B') {
      const double sales = line.amount;
      double cost;
      if (line.type == 'S') {
        cost = kCostShare * line.amount;
      } else {
        cost = line.gallons * item.unitCost.single();
        if (cost < kNoUnitCost) cost = kCostShare * line.amount;
      }
      L.profitTotal = static_cast<float>(L.profitTotal - cost + sales);
      L.salesTotal += sales;
      projected = projectItem(cx, q.projection, date, line.gallons, customer.tankSize, customer.reserve);
    }

    if (line.type != 'B' && !(code < q.fromCode && !L.linePrinted)) {
      line.projection = projectionColumn(q, payment, projected);
      if (q.toPrinter())
        writePrinterLine(cx, q, line);
      else
        writeScreenLine(cx, q, line);
    }

    line.amount = roundToCents(line.amount);
    L.runningBalance = L.runningBalance + line.tax + line.amount;
    L.gallonsTotal += line.gallons;
    L.runningBalance = roundToCents(L.runningBalance);
  }
}

// The totals after the open items; the archive listing ends without them.
// Gives false in archive mode.
bool writeTotals(Context& cx, StatusInquiry& q) {
  StatusListing& L = q.listing;
  L.runningBalance = roundToCents(L.runningBalance);
  if (L.archiveMode) return false;
  if (q.toPrinter()) {
    printItems(cx, kToPrinter, {Item::tab(28), kTotalsRule});
    printItems(cx, kToPrinter, {Item::tab(28), Item::stay()});
    printMasked(cx, kToPrinter, kPrinterTotals, {L.runningBalance, L.gallonsTotal}, true);
    return true;
  }
  placeCursor(cx, L.statusRow, 1);
  printItems(cx, kToScreen, {Item::tab(26), kTotalsRule});
  if (L.profitTotal > L.salesTotal) L.profitTotal = static_cast<float>(kCostShare * L.salesTotal);
  placeCursor(cx, L.statusRow + 1, 1);
  printMasked(cx, kToScreen, kScreenTotals, {L.salesTotal, L.runningBalance, L.gallonsTotal, L.profitTotal}, true);
  L.salesTotal = 0.0;
  L.profitTotal = 0.0f;
  // The annex keeps record for record beside the master: a customer number
  // past the master's end gets no annex record.
  if (q.customer.inMaster) writeBalance(cx, kAnnexChannel, q.customer.record, L.runningBalance);
  return true;
}

// The archive in place of the open items: the customer's records in
// record order.
std::vector<int> openArchiveForCustomer(Context& cx, const StatusInquiry& q) {
  closeFile(cx, kItemChannel);
  openArchive(cx, kItemChannel, FilePlace::DataDrive);
  readRecord(cx, kItemChannel, 1);
  return customerArchivedItems(cx, kItemChannel, q.customer.record);
}

}  // namespace

void listItems(Context& cx, StatusInquiry& q, const std::vector<int>& slots) {
  OpenItemRecord item = defineOpenItemRecord(cx, kItemChannel);
  sumBalanceForward(cx, q, slots, item);
  writeBalanceForward(cx, q);
  listItemLines(cx, q, slots, item);
}

ListingEnd listCustomerStatus(Context& cx, StatusInquiry& q) {
  StatusListing& L = q.listing;
  LinkSlots links = readLinks(cx, kLinkChannel, q.customer.record);
  std::vector<int> slots(links.slot.begin() + 1, links.slot.begin() + 1 + links.highestUsed);
  L.statusRow = 6;
  L.statusColumn = 1;
  q.projection.kFactor = usableKFactor(q.customer.kFactor);

  listItems(cx, q, slots);
  if (!writeTotals(cx, q)) return ListingEnd::NextCustomer;

  writeAt(cx, 23, 2, "DO YOU WISH TO SEE THE ARCHIVED ITEMS ");
  std::string answer = editStatusField(cx, q, 23, 40, "N") + "N";
  if (answer[0] == 'N' || answer[0] == 'n') return ListingEnd::NewDialogue;

  L.archiveMode = true;
  std::vector<int> archived = openArchiveForCustomer(cx, q);
  L.statusRow += 3;
  listItems(cx, q, archived);
  writeTotals(cx, q);
  return ListingEnd::NextCustomer;
}

}  // namespace qdx
