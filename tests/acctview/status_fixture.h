// Small installations for the customer status inquiry: customers with
// annex and index records, open items with their links, archived items and
// degree days, written through the data-file modules into the current
// directory. Header-only so that the listing benchmark can use it too.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/datafiles/degree_days.h"
#include "common/datafiles/open_items.h"
#include "common/foundation/context.h"
#include "common/foundation/record_file.h"
#include "host/headless_backend.h"
#include "tests/support/installation.h"

namespace qdx::testing::status {

struct Customer {
  int number = 1;  // record number + 1
  std::string name = "SMITH, JOHN";
  std::string street = "12 MAIN ST";
  std::string city = "BURLINGTON";
  std::string state = "VT";
  std::string zip = "05401";
  std::string phone = "802-555-0101";
  std::string infoA = "", infoB = "", infoC = "";
  int tankSize = 275;
  int reserve = 50;
  float kFactor = 0.0f;
  std::string lastDelivery = "12/20/88";
  std::string lastPayment = "12/01/88";
  std::string fuelType = "#2 OIL";
  float budget = 0.0f;
  std::string balanceText = "";
};

struct Item {
  int customer = 1;  // customer number
  std::string ticket = "T1";
  std::string date = "12/20/88";
  char type = 'D';
  double amount = 0.0;
  float gallons = 0.0f;
  float price = 0.0f;
  float tax = 0.0f;
  float dieselTax = 0.0f;
  float unitCost = 0.0f;
  float tankLevel = 0.0f;
};

// Writes files with a context of its own.
class Installation {
 public:
  Installation() { cx_.host = &host_; }

  void control() { writeControlFile(" ", {"DEMO FUEL CO."}); }

  void customers(const std::vector<Customer>& list) {
    openCustomerMaster(cx_, 2, FilePlace::CurrentDirectory);
    openCustomerAnnex(cx_, 3, FilePlace::CurrentDirectory);
    writeRecord(cx_, 2, 1);
    writeRecord(cx_, 3, 1);
    std::vector<IndexEntry> ids, names;
    for (const Customer& c : list) {
      CustomerMasterRecord m = defineCustomerMasterRecord(cx_, 2);
      m.name.set(c.name);
      m.street.set(c.street);
      m.city.set(c.city);
      m.state.set(c.state);
      m.zip.set(c.zip);
      m.phone.set(c.phone);
      m.infoA.set(c.infoA);
      m.infoB.set(c.infoB);
      m.infoC.set(c.infoC);
      m.tankSize.setInt16(static_cast<std::int16_t>(c.tankSize));
      m.reserve.setInt16(static_cast<std::int16_t>(c.reserve));
      m.kFactor.setSingle(cx_, c.kFactor);
      m.lastDelivery.set(c.lastDelivery);
      m.lastPayment.set(c.lastPayment);
      m.fuelType.set(c.fuelType);
      m.budget.setSingle(cx_, c.budget);
      m.extraLine.set("");
      m.remark.set("");
      writeRecord(cx_, 2, c.number + 1);
      CustomerAnnexRecord a = defineCustomerAnnexRecord(cx_, 3);
      a.balanceText.set(c.balanceText);
      a.annexText1.set("ANNEX TEXT KEPT");
      writeRecord(cx_, 3, c.number + 1);
      ids.push_back({c.phone, c.number + 1});
      names.push_back({c.name, c.number + 1});
    }
    closeFile(cx_, 2);
    closeFile(cx_, 3);
    openCustomerIndex(cx_, 5, IndexKind::Id, FilePlace::CurrentDirectory);
    writeCustomerIndex(cx_, 5, IndexKind::Id, ids);
    closeFile(cx_, 5);
    openCustomerIndex(cx_, 5, IndexKind::Name, FilePlace::CurrentDirectory);
    writeCustomerIndex(cx_, 5, IndexKind::Name, names);
    closeFile(cx_, 5);
  }

  // Open items from record 2 on, in the order given, each linked into its
  // customer's next slot.
  void items(const std::vector<Item>& list) {
    openOpenItems(cx_, 1, FilePlace::CurrentDirectory);
    openItemLinks(cx_, 4, FilePlace::CurrentDirectory);
    writeRecord(cx_, 1, 1);
    std::map<int, LinkSlots> links;
    int r = 2;
    for (const Item& item : list) {
      writeItem(item, r);
      LinkSlots& s = links[item.customer + 1];
      s.slot[static_cast<std::size_t>(++s.highestUsed)] = r;
      ++r;
    }
    for (auto& [record, slots] : links) writeLinks(cx_, 4, record, slots);
    closeFile(cx_, 1);
    closeFile(cx_, 4);
  }

  // Sets the link record of customer `number` to `records`, slot 1 first
  // (for slots that name records of other customers).
  void links(int number, const std::vector<int>& records) {
    openItemLinks(cx_, 4, FilePlace::CurrentDirectory);
    LinkSlots s;
    for (int r : records) s.slot[static_cast<std::size_t>(++s.highestUsed)] = r;
    writeLinks(cx_, 4, number + 1, s);
    closeFile(cx_, 4);
  }

  void archive(const std::vector<Item>& list) {
    openArchive(cx_, 1, FilePlace::CurrentDirectory);
    writeRecord(cx_, 1, 1);
    int r = 2;
    for (const Item& item : list) writeItem(item, r++);
    closeFile(cx_, 1);
  }

  // Every day of month m of the years given holds `value(m)` degree days.
  template <typename Value>
  void degreeDays(const std::vector<int>& years, Value value) {
    openDegreeDays(cx_, 6);
    int last = 0;
    for (int yy : years) {
      for (int m = 1; m <= 12; ++m) {
        writeMonthDegreeDays(cx_, 6, recordForMonth(yy, m), std::vector<int>(31, value(m)));
        last = std::max(last, recordForMonth(yy, m));
      }
    }
    writeMonthDegreeDays(cx_, 6, last + 2, {});
    closeFile(cx_, 6);
  }

 private:
  void writeItem(const Item& item, int r) {
    OpenItemRecord o = defineOpenItemRecord(cx_, 1);
    o.customerRecord.setInt16(static_cast<std::int16_t>(item.customer + 1));
    o.ticket.set(item.ticket);
    o.date.set(item.date);
    o.type.set(std::string(1, item.type));
    o.amount.setDouble(cx_, item.amount);
    o.truck.set("01");
    o.price.setSingle(cx_, item.price);
    o.gallons.setSingle(cx_, item.gallons);
    o.tax.setSingle(cx_, item.tax);
    o.dieselTax.setSingle(cx_, item.dieselTax);
    o.unitCost.setSingle(cx_, item.unitCost);
    o.tankLevel.setSingle(cx_, item.tankLevel);
    writeRecord(cx_, 1, r);
  }

  HeadlessHost host_;
  Context cx_;
};

// Rows `from` to `to` of a screen dump, each without its trailing blanks,
// joined by line ends: the part of a screen a golden text states.
inline std::string screenRows(const std::string& screen, int from, int to) {
  std::string out;
  for (int r = from; r <= to; ++r) {
    std::string row = rowOf(screen, r);
    while (!row.empty() && row.back() == ' ') row.pop_back();
    out += row + "\n";
  }
  return out;
}

// The printer output as lines (CR LF ends), each without trailing blanks.
inline std::vector<std::string> printedLines(const std::string& printed) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : printed) {
    if (c == '\r') continue;
    if (c == '\n') {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace qdx::testing::status
