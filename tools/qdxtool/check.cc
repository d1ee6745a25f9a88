/*
 * Checks an installation's data files against one another and reports what disagrees, without
 * repairing anything. The steps share a Checker and build on one another: the master's record
 * count bounds the customer numbers found elsewhere, the item file fills a table of facts, and the
 * link records mark the items they name and add up balances for the annex check. The order in
 * checkInstallation is therefore part of the logic. Problems are grouped by file in a fixed order,
 * and their total decides the exit status.
 */
#include "tools/qdxtool/check.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/datafiles/degree_days.h"
#include "common/datafiles/delivery_schedule.h"
#include "common/datafiles/open_items.h"
#include "common/datafiles/product_table.h"
#include "common/datafiles/service_history.h"
#include "common/foundation/record_file.h"
#include "common/screens/check_date.h"
#include "common/screens/money.h"
#include "common/screens/settings.h"

namespace qdx::tool {
namespace {

// Channel numbers. kOther serves several files in turn, so a step that opens it must close it
// before the next one starts.
constexpr int kMaster = 1;
constexpr int kAnnex = 2;
constexpr int kItems = 3;
constexpr int kLinks = 4;
constexpr int kOther = 5;

// The files checked, in the order of the report, with their record lengths.
struct KnownFile {
  const char* name;
  int recordLength;
};
// problem() finds its group through these names and known() throws for any other, so a file must
// be listed here before a check can use it. The archive shares the open items' record length and
// layout.
constexpr KnownFile kFiles[] = {
    {"CONTROL.QDX", kControlRecordLength},
    {kCustomerMasterFile, kCustomerMasterRecordLength},
    {kCustomerAnnexFile, kCustomerAnnexRecordLength},
    {kIdIndexFile, kIdIndexRecordLength},
    {kNameIndexFile, kNameIndexRecordLength},
    {kOpenItemFile, kOpenItemRecordLength},
    {kItemLinkFile, kItemLinkRecordLength},
    {kArchiveFile, kOpenItemRecordLength},
    {kScheduleFile, kScheduleRecordLength},
    {kProductTableFile, kProductRecordLength},
    {kDegreeDayFile, kDegreeDayRecordLength},
    {kServiceHistoryFile, kServiceHistoryRecordLength},
};

// A stored text as the report shows it: quoted, with control bytes and
// bytes above 126 as \xNN, so that damage is visible.
std::string shown(const std::string& text) {
  std::string out = "\"";
  // The bytes are taken as unsigned so that 0xE9 becomes \xE9. A negative char would be widened to
  // FFFFFFE9 and cut off by the buffer.
  for (unsigned char c : text) {
    if (c < 32 || c > 126) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Link and annex records have the same number as the customer's master record, so one number gives
// both; record 2 is customer 1.
std::string customerOf(int record) {
  return "record " + std::to_string(record) + " (customer " + std::to_string(customerNumberOfRecord(record)) + ")";
}

// One open item as far as the checks need it.
struct ItemFacts {
  int customerRecord = 0;
  char type = 'I';
  double amount = 0.0;
  float tax = 0.0f;
  // Set by links() when the item's own customer names it, and read by unnamedItems().
  bool named = false;
};

// The state that one step leaves for the next. The steps don't check that the earlier ones have
// run: without master() each customer number would look wrong, and without itemFile() each link
// would look past the end.
struct Checker {
  ToolSession& session;
  Context& cx;
  CheckReport report;
  // Stays 0 when the master is missing, so that any customer number is then reported as not a
  // record.
  int masterRecords = 0;
  // Also the bound for indexing items. It stays 0 when the item file is missing, so links() never
  // reaches into the empty table.
  int itemRecords = 0;
  std::vector<ItemFacts> items;         // indexed by record number
  std::map<int, double> linkedBalance;  // link record -> balance of its items

  // A text for a file without a group is dropped silently, which is why checkInstallation creates
  // all the groups first.
  void problem(const std::string& file, std::string text) {
    for (FileProblems& f : report.files)
      if (f.file == file) {
        f.problems.push_back(std::move(text));
        return;
      }
  }

  // Opens `file` shared on `channel` when it is there (nothing is created)
  // and reports a length that is not a whole number of records. Gives the
  // whole records, or -1 when the file is absent.
  int open(int channel, const KnownFile& file) {
    session.currentFile = file.name;
    // Leaving before openRecordFile is what keeps the check from creating an absent file.
    if (!fileExists(cx, file.name)) return -1;
    openRecordFile(cx, channel, file.name, file.recordLength, ShareMode::Shared);
    double length = fileLength(cx, channel);
    // Lengths come as double, hence fmod. A file of 620 bytes with 64-byte records has 9 whole
    // records and 44 bytes over.
    double rest = std::fmod(length, file.recordLength);
    if (rest != 0)
      problem(file.name, "length " + std::to_string(static_cast<long long>(length)) +
                             " bytes is not a whole number of " + std::to_string(file.recordLength) +
                             "-byte records (" + std::to_string(static_cast<long long>(rest)) + " bytes over)");
    return recordCount(cx, channel);
  }

  const KnownFile& known(const char* name) {
    for (const KnownFile& f : kFiles)
      if (std::string(f.name) == name) return f;
    throw ToolError(std::string(name) + ": not a file the check knows");
  }

  // The result of open() is ignored, so an absent file among these four is not a problem; just a
  // broken length is.
  void lengthsOnly() {
    for (const char* name : {"CONTROL.QDX", kProductTableFile, kDegreeDayFile, kServiceHistoryFile}) {
      open(kOther, known(name));
      closeFile(cx, kOther);
    }
  }

  void master() {
    masterRecords = open(kMaster, known(kCustomerMasterFile));
    if (masterRecords < 0) {
      problem(kCustomerMasterFile, "missing");
      masterRecords = 0;
    }
    closeFile(cx, kMaster);
  }

  // Finds the end of the entries from the markers, not from the header, then tests the header
  // against it. A wrong header thus gives one message and the entries are still checked.
  void index(IndexKind kind) {
    const char* name = indexFileName(kind);
    int n = open(kOther, known(name));
    if (n < 0) {
      problem(name, "missing");
      return;
    }
    // Record r is records[r - 1]. The loops below run to n, so they rely on one element for each
    // whole record.
    std::vector<IndexEntry> records = readIndexRecords(cx, kOther, kind);
    closeFile(cx, kOther);
    if (records.empty()) {
      problem(name, "holds no header record");
      return;
    }
    const std::string marker = endMarkerKey(kind);
    // Telephone keys are compared in the form idKeyOf gives them, names exactly as stored.
    auto keyOf = [&](const IndexEntry& e) { return kind == IndexKind::Id ? idKeyOf(e.key) : e.key; };
    // The first end marker ends the entries whatever the header says.
    int firstMarker = n + 1;
    // When no marker is found, firstMarker stays n + 1. The later tests read that as missing, and
    // the last loop then has nothing to do.
    for (int r = 2; r <= n; ++r)
      if (records[static_cast<std::size_t>(r - 1)].key == marker) {
        firstMarker = r;
        break;
      }
    const int header = records[0].customerRecord;
    // The header should name the first end marker: entries in records 2 to 4 make it 5. A value
    // outside 2 to n + 1 gets its own message and is not compared further.
    if (header < 2 || header > n + 1)
      problem(name,
              "header count " + std::to_string(header) + " is outside the file (" + std::to_string(n) + " records)");
    else if (header != firstMarker)
      problem(name, "header count " + std::to_string(header) +
                        " disagrees with the entries: the first end marker is record " +
                        (firstMarker > n ? std::string("missing") : std::to_string(firstMarker)));
    if (firstMarker > n) problem(name, "no end marker after the entries");
    for (int r = 2; r < firstMarker; ++r) {
      const IndexEntry& e = records[static_cast<std::size_t>(r - 1)];
      // Record 2 has just the header before it, so comparing starts at record 3. Equal keys are in
      // order.
      if (r > 2 && keyOf(e) < keyOf(records[static_cast<std::size_t>(r - 2)]))
        problem(name, "record " + std::to_string(r) + " is out of order: " + shown(e.key) + " after " +
                          shown(records[static_cast<std::size_t>(r - 2)].key));
      // Record 1 of the master is its header, so customers start at 2.
      if (e.customerRecord < 2 || e.customerRecord > masterRecords)
        problem(name, "record " + std::to_string(r) + " names customer record " + std::to_string(e.customerRecord) +
                          ", not a record of " + kCustomerMasterFile);
    }
    for (int r = firstMarker + 1; r <= n; ++r)
      if (records[static_cast<std::size_t>(r - 1)].key != marker)
        problem(name, "record " + std::to_string(r) + " after the first end marker is not an end marker");
  }

  // Reports the item dates checkDate rejects; the facts of each item go to
  // `facts` when given.
  void itemFile(const char* name, std::vector<ItemFacts>* facts) {
    // A null facts marks the archive: its absence is no problem, and only its dates are checked.
    int n = open(kItems, known(name));
    if (n < 0) {
      if (facts) problem(name, "missing");
      return;
    }
    OpenItemRecord item = defineOpenItemRecord(cx, kItems);
    // One element more than the records, so that the record number is the index: 10 records give
    // elements 0 to 10, with 0 and 1 unused.
    if (facts) facts->assign(static_cast<std::size_t>(std::max(n, 1) + 1), ItemFacts{});
    for (int r = 2; r <= n; ++r) {
      readRecord(cx, kItems, r);
      std::string date = item.date.text();
      // Kept apart from the string handed to checkDate, so that the message shows the bytes as
      // they are in the file.
      const std::string stored = date;
      checkDate(cx, date);
      if (cx.dateError) problem(name, "record " + std::to_string(r) + ": date " + shown(stored) + " is not a date");
      if (!facts) continue;
      ItemFacts& f = (*facts)[static_cast<std::size_t>(r)];
      f.customerRecord = item.customerRecord.int16();
      f.type = itemTypeOf(item.type.text());
      f.amount = item.amount.dbl();
      f.tax = item.tax.single() + item.dieselTax.single();
    }
    // Clears the flag, so that the last date's result doesn't stay in the session's context.
    cx.dateError = 0;
    closeFile(cx, kItems);
    // Set for the open items alone. The archive is read afterwards through the same code, and its
    // count would no longer match the items table.
    if (facts) itemRecords = n;
  }

  // Each link record's slots, and the balance of the items they name, the
  // way the status listing adds it up.
  void links() {
    int n = open(kLinks, known(kItemLinkFile));
    if (n < 0) {
      problem(kItemLinkFile, "missing");
      return;
    }
    ItemLinkRecord link = defineItemLinkRecord(cx, kLinks);
    for (int r = 2; r <= n; ++r) {
      readRecord(cx, kLinks, r);
      // The 512-byte record is kept as two text fields. Joined in this order they give the 256
      // two-byte slots.
      LinkSlots slots = unpackLinks(link.firstHalf.text() + link.secondHalf.text());
      double balance = 0.0;
      for (int k = 1; k <= kLinkSlotCount; ++k) {
        const int v = slots.slot[static_cast<std::size_t>(k)];
        // An empty slot doesn't end the list, so slots after a gap are checked too.
        if (v == 0) continue;
        std::string at = customerOf(r) + ", slot " + std::to_string(k) + ": ";
        // Catches negative numbers and 1, the header of the item file.
        if (v < 2) {
          problem(kItemLinkFile, at + std::to_string(v) + " is not an item record");
          continue;
        }
        // Must stay ahead of the table lookup below, since v comes straight from the file.
        if (v > itemRecords) {
          problem(kItemLinkFile, at + "item " + std::to_string(v) + " is past the end of " + kOpenItemFile + " (" +
                                     std::to_string(itemRecords) + " records)");
          continue;
        }
        ItemFacts& f = items[static_cast<std::size_t>(v)];
        // The item must point back to this record. One named just by a wrong customer isn't
        // marked, so unnamedItems() reports it a second time under the item file.
        if (f.customerRecord != r) {
          problem(kItemLinkFile,
                  at + "item " + std::to_string(v) + " belongs to customer record " + std::to_string(f.customerRecord));
          continue;
        }
        f.named = true;
        // A load counts as named but adds nothing to the balance.
        if (f.type == 'L') continue;
        double amount = f.type == 'P' ? -f.amount : f.amount;
        float tax = f.type == 'P' ? 0.0f : f.tax;
        // The amount is rounded first, then the sum, item by item. A charge of 100.00 with 5.25
        // tax gives 105.25, and a payment of 60.00 then leaves 45.25. The annex check compares
        // texts exactly, so a change in the rounding can show up there as false problems.
        balance = roundToCents(balance + tax + roundToCents(amount));
      }
      linkedBalance[r] = balance;
    }
    closeFile(cx, kLinks);
  }

  // Has to run after links(). When the link file is missing nothing is marked, so each item with a
  // customer is listed, apart from loads.
  void unnamedItems() {
    for (int r = 2; r <= itemRecords; ++r) {
      const ItemFacts& f = items[static_cast<std::size_t>(r)];
      if (f.named || f.type == 'L' || f.customerRecord < 2) continue;
      problem(kOpenItemFile, "item " + std::to_string(r) + " of customer record " + std::to_string(f.customerRecord) +
                                 " is named by no link record");
    }
  }

  void annex() {
    int n = open(kAnnex, known(kCustomerAnnexFile));
    if (n < 0) {
      problem(kCustomerAnnexFile, "missing");
      return;
    }
    CustomerAnnexRecord a = defineCustomerAnnexRecord(cx, kAnnex);
    // Annex records beyond the end of the master have no customer and are not compared.
    for (int r = 2; r <= std::min(n, masterRecords); ++r) {
      readRecord(cx, kAnnex, r);
      const std::string stored = a.balanceText.text();
      // A customer without a link record has no entry in the map and is expected to owe 0.
      const double balance = linkedBalance.count(r) ? linkedBalance[r] : 0.0;
      // The comparison is on the formatted text, so the right amount in another layout is also a
      // problem.
      const std::string expected = formatBalanceText(balance);
      if (stored == expected) continue;
      if (balance == 0.0 && stored.find_first_not_of(' ') == std::string::npos) continue;  // a deleted customer
      problem(kCustomerAnnexFile,
              customerOf(r) + ": balance text " + shown(stored) + " but the open items make " + shown(expected));
    }
    closeFile(cx, kAnnex);
  }

  void schedule() {
    int n = open(kOther, known(kScheduleFile));
    // An absent or empty schedule is accepted without a message.
    if (n <= 0) {
      closeFile(cx, kOther);
      return;
    }
    ScheduleHeader h = defineScheduleHeader(cx, kOther);
    ScheduleEntry e = defineScheduleEntry(cx, kOther);
    readRecord(cx, kOther, 1);
    // Header and entries are read through the same channel, so the value is copied before the loop
    // reads other records.
    const int next = h.nextFreeRecord.int16();
    // The next free record may be one past the end: a file of 6 records allows 2 to 7.
    if (next < 2 || next > n + 1) {
      problem(kScheduleFile, "header's next free record " + std::to_string(next) + " disagrees with the " +
                                 std::to_string(n - 1) + " entry records of the file");
    }
    // The smaller bound keeps a header of 40 in a short file from reading past its end. Records
    // from the next free one on are not looked at.
    for (int r = 2; r <= std::min(next - 1, n); ++r) {
      readRecord(cx, kOther, r);
      const int customer = e.customerRecord.int16();
      if (customer < 2 || customer > masterRecords)
        problem(kScheduleFile, "entry " + std::to_string(r) +
                                   " before the header's next free record names customer record " +
                                   std::to_string(customer) + ", not a customer");
    }
    closeFile(cx, kOther);
  }
};

}  // namespace

int CheckReport::problemCount() const {
  int n = 0;
  for (const FileProblems& f : files) n += static_cast<int>(f.problems.size());
  return n;
}

// master() comes before both indexes, the annex and the schedule; the open items before links();
// links() before unnamedItems() and annex().
CheckReport checkInstallation(ToolSession& session) {
  Checker c{session, session.cx, {}, 0, 0, {}, {}};
  // Groups are created for all files up front, which fixes their order whatever the order of the
  // checks. The empty ones are removed at the end.
  for (const KnownFile& f : kFiles) c.report.files.push_back({f.name, {}});
  c.lengthsOnly();
  c.master();
  c.index(IndexKind::Id);
  c.index(IndexKind::Name);
  c.itemFile(kOpenItemFile, &c.items);
  c.itemFile(kArchiveFile, nullptr);
  c.links();
  c.unnamedItems();
  c.annex();
  c.schedule();
  session.currentFile.clear();
  std::erase_if(c.report.files, [](const FileProblems& f) { return f.problems.empty(); });
  return c.report;
}

void writeCheckReport(const CheckReport& report, std::ostream& out, std::size_t linesPerFile) {
  for (const FileProblems& f : report.files) {
    out << f.file << "\n";
    for (std::size_t i = 0; i < f.problems.size() && i < linesPerFile; ++i) out << "  " << f.problems[i] << "\n";
    // With 5 problems and a limit of 3, three lines are followed by "... and 2 more". The total at
    // the end still counts all 5.
    if (f.problems.size() > linesPerFile) out << "  ... and " << f.problems.size() - linesPerFile << " more\n";
  }
  const int n = report.problemCount();
  if (n == 0)
    out << "no problems found\n";
  else
    out << n << (n == 1 ? " problem" : " problems") << " found\n";
}

// Returns the exit status: 0 without problems, 1 with any. A ToolError is not caught here and goes
// on to the caller.
int runCheck(const std::string& dir, std::ostream& out) {
  ToolSession session;
  InDirectory in(dir);
  CheckReport report = checkInstallation(session);
  writeCheckReport(report, out);
  return report.problemCount() == 0 ? 0 : 1;
}

}  // namespace qdx::tool
