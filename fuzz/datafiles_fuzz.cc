// Every data-file module reading files of arbitrary bytes through its own
// open and read helpers, with a handler that lets each failure go on.
//
// Input: byte 0 chooses the module (modulo the table's size), bytes 1 and 2
// are a 16-bit argument (a customer record, a day count), then the module's
// files in turn, each a 3-byte length (low byte first) and that many bytes;
// a length past the end takes the rest.
//
// To cover a new module: write a decode function that reads its files the
// way the programs do and checks what its header promises, and add a row to
// kModules. Existing rows keep their numbers, so the seed corpus stays valid.
#include <algorithm>
#include <cmath>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/datafiles/degree_days.h"
#include "common/datafiles/delivery_schedule.h"
#include "common/datafiles/open_items.h"
#include "common/datafiles/product_table.h"
#include "common/datafiles/service_history.h"
#include "common/foundation/record_file.h"
#include "common/screens/settings.h"
#include "fuzz/fuzz_support.h"

using namespace qdx;

namespace {

// Reads every view a field offers, as a report would.
void touch(const Field& f) {
  (void)f.text();
  (void)f.int16();
  (void)f.single();
  (void)f.dbl();
}

// Records 1 to the last of an open channel, but no more than a program
// would list on this data: the loops below read each one.
int lastRecord(Context& cx, int channel) { return std::min(recordCount(cx, channel), 4096); }

// Channel 1 carries four layouts over the same customer record, and channel 2 carries the annex.
// After the header check, every record from 2 on is read through all the views, and then one
// balance is written and read back.
void decodeCustomers(Context& cx, int arg) {
  openCustomerMaster(cx, 1, FilePlace::CurrentDirectory);
  openCustomerAnnex(cx, 2, FilePlace::CurrentDirectory);
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, 1);
  CustomerMasterHeader h = defineCustomerMasterHeader(cx, 1);
  CustomerReportView v = defineCustomerReportView(cx, 1);
  CustomerTrimView t = defineCustomerTrimView(cx, 1);
  CustomerAnnexRecord a = defineCustomerAnnexRecord(cx, 2);
  readRecord(cx, 1, 1);
  fuzz::require(ticketMessageOf(h).size() <= 60, "the ticket message is at most 60 characters");
  // The larger of the two counts is used, so where one file is shorter the loop also reads records
  // past its end. Each count is capped at 4096 before the comparison.
  int last = std::max(lastRecord(cx, 1), lastRecord(cx, 2));
  for (int r = 2; r <= last; ++r) {
    readCustomer(cx, 1, 2, r);
    for (const Field* f : {&m.infoA,
                           &m.infoB,
                           &m.tankSize,
                           &m.reserve,
                           &m.name,
                           &m.street,
                           &m.extraLine,
                           &m.city,
                           &m.state,
                           &m.zip,
                           &m.phone,
                           &m.infoC,
                           &m.remark,
                           &m.kFactor,
                           &m.lastDelivery,
                           &m.lastPayment,
                           &m.extraInt1,
                           &m.extraInt2,
                           &m.extraInt3,
                           &m.fuelType,
                           &m.budget,
                           &v.tankAndReserve,
                           &v.remarkAndKFactor,
                           &t.leadingBlock,
                           &a.balanceText,
                           &a.annexText1,
                           &a.annexText2,
                           &a.annexText3,
                           &a.annexText4,
                           &a.annexText5})
      touch(*f);
    // A NaN would fail both halves of this check, so usableKFactor has to turn a damaged single
    // into a number, not just limit its range.
    float k = usableKFactor(m.kFactor.single());
    fuzz::require(k == 0.0f || (k >= 0.0f && k <= 300.0f), "a usable K-factor lies in 0 to 300");
    double balance = balanceOfText(a.balanceText.text());
    fuzz::require(!std::isnan(balance), "a balance text is a number");
    fuzz::require(formatBalanceText(balance).size() == 8, "a balance text is 8 characters");
  }
  // The balance written back is the one read back; the other bytes stay.
  int r = 2 + (arg & 0xff);
  // The mask keeps the record between 2 and 257, for a negative argument too: -1 gives 255 and so
  // record 257. The record may lie past the end of the annex, so writing to a record that was not
  // there before is covered as well.
  readRecord(cx, 2, r);
  // These copies have to be taken before the write, because the fields show whatever record the
  // channel holds at the moment.
  std::string before = a.annexText1.text() + a.annexText5.text();
  // The amount is a whole number of cents: 101 gives 126.25, rounded to 126, which is 1.26. A
  // negative argument gives a negative balance.
  writeBalance(cx, 2, r, std::round(arg * 1.25) / 100.0);
  // Reading the record again makes the checks look at what the channel gives back, not at what the
  // write left in the fields.
  readRecord(cx, 2, r);
  // The texts are compared instead of the numbers, so the fixed 8-character form decides and no
  // floating-point tolerance is needed.
  fuzz::require(a.balanceText.text() == formatBalanceText(std::round(arg * 1.25) / 100.0),
                "writeBalance stores the text");
  fuzz::require(a.annexText1.text() + a.annexText5.text() == before, "writeBalance keeps the other annex bytes");
}

// Items are on channel 1, links on channel 2 and the archive on channel 3. First the item file is
// read by itself, then the argument serves as a customer number for the links and the archive, and
// last the links are written back. That number can be zero, negative or far past the end of the
// files.
void decodeOpenItems(Context& cx, int arg) {
  openOpenItems(cx, 1, FilePlace::CurrentDirectory);
  openItemLinks(cx, 2, FilePlace::CurrentDirectory);
  openArchive(cx, 3, FilePlace::CurrentDirectory);
  OpenItemHeader h = defineOpenItemHeader(cx, 1);
  readRecord(cx, 1, 1);
  for (const Field* f : {&h.itemLimit, &h.limitPadding, &h.defaultCostK, &h.defaultCostOther, &h.defaultCostD})
    touch(*f);
  OpenItemRecord item = defineOpenItemRecord(cx, 1);
  std::vector<int> all = allItemRecords(cx, 1);
  // Only the list's length is compared here; the loop below reads the records it names, at most
  // 4096 of them.
  fuzz::require(static_cast<int>(all.size()) == itemCount(cx, 1), "one record number per item");
  for (std::size_t i = 0; i < all.size() && i < 4096; ++i) {
    readRecord(cx, 1, all[i]);
    for (const Field* f :
         {&item.customerRecord, &item.extra1, &item.ticket, &item.date, &item.type, &item.amount, &item.truck,
          &item.price, &item.gallons, &item.tax, &item.dieselTax, &item.unitCost, &item.tankLevel, &item.extra2})
      touch(*f);
    char type = itemTypeOf(item.type.text());
    // The cast matters for bytes above 127: where char is signed they are negative and would
    // wrongly count as lying below the blank.
    fuzz::require(static_cast<unsigned char>(type) > ' ', "an item type is a visible character");
  }

  int customer = arg;
  LinkSlots links = readLinks(cx, 2, customer);
  fuzz::require(links.highestUsed >= 0 && links.highestUsed <= kLinkSlotCount, "highestUsed is a slot");
  std::vector<int> mine = customerOpenItems(cx, 2, 1, customer);
  // The list may be shorter than the used slots, since a slot can hold a number that leads to no
  // item of this customer.
  fuzz::require(static_cast<int>(mine.size()) <= links.highestUsed, "no more items than used slots");
  for (int rec : mine) {
    // Record 1 is the header, so a link to it must not come back as an item, nor may one past the
    // end of the file.
    fuzz::require(rec > 1 && rec <= recordCount(cx, 1), "an item of the customer lies in the file");
    readRecord(cx, 1, rec);
    // The links are arbitrary bytes and can point at another customer's item, so each record is
    // read again to confirm whose it is.
    fuzz::require(item.customerRecord.int16() == customer, "an item of the customer names the customer");
  }
  for (int rec : customerArchivedItems(cx, 3, customer))
    fuzz::require(rec > 1 && rec <= recordCount(cx, 3), "an archived item lies in the archive");

  // Links written back read back as packed.
  writeLinks(cx, 2, customer, links);
  LinkSlots again = readLinks(cx, 2, customer);
  // The expected value goes through packLinks and unpackLinks because arbitrary slots need not
  // survive packing unchanged; the check concerns what is stored, not whether packing loses
  // anything. Customer numbers below 1 are left out of it.
  fuzz::require(customer < 1 || again.slot == unpackLinks(packLinks(links)).slot, "writeLinks stores packLinks");
}

// Loads the orders, writes them back and loads them again. The first load may drop or tidy damaged
// records, so the second is compared with the first load and not with the bytes of the file.
void decodeSchedule(Context& cx, int) {
  openSchedule(cx, 1, FilePlace::CurrentDirectory);
  int next = nextFreeScheduleRecord(cx, 1);
  fuzz::require(next >= 2, "the next free record is at least 2");
  std::vector<ScheduledOrder> orders = loadSchedule(cx, 1);
  for (const auto& o : orders) {
    fuzz::require(o.customerRecord >= 2, "a loaded order names a customer record");
    fuzz::require(o.scheduleDate.size() == 8 && o.orderedAmount.size() == 4, "order field widths");
    // Applying orderedAmountOf a second time must change nothing; otherwise an amount would drift
    // with each load and rewrite.
    fuzz::require(orderedAmountOf(o.orderedAmount) == o.orderedAmount, "a loaded amount is already read");
  }
  // What the editor writes back it loads again unchanged.
  rewriteSchedule(cx, 1, orders);
  std::vector<ScheduledOrder> again = loadSchedule(cx, 1);
  // The sizes are compared before the loop, which uses one index for both lists.
  fuzz::require(again.size() == orders.size(), "rewriteSchedule keeps every order");
  for (std::size_t i = 0; i < orders.size(); ++i) {
    // A NaN is not equal to itself, so two NaN prices are accepted as the same; without that, a
    // damaged price kept correctly would be reported as changed.
    fuzz::require(again[i].customerRecord == orders[i].customerRecord &&
                      again[i].scheduleDate == orders[i].scheduleDate &&
                      again[i].orderedAmount == orders[i].orderedAmount &&
                      (again[i].quotedPrice == orders[i].quotedPrice ||
                       (std::isnan(again[i].quotedPrice) && std::isnan(orders[i].quotedPrice))),
                  "rewriteSchedule keeps each order as loaded");
  }
}

// Each product's four rate texts are turned into rates and taxes, with the argument supplying the
// amounts, so zero and negative amounts occur too.
void decodeProducts(Context& cx, int arg) {
  openProductTable(cx, 1);
  ProductRecord p = defineProductRecord(cx, 1);
  int count = std::min(productCount(cx, 1), 4096);
  for (int r = 1; r <= count; ++r) {
    readRecord(cx, 1, r);
    for (const Field* f : {&p.productCode, &p.stateTaxable, &p.productName, &p.taxRate1, &p.ledgerCode, &p.taxRate2,
                           &p.taxRate3, &p.taxRate4})
      touch(*f);
    for (const Field* f : {&p.taxRate1, &p.taxRate2, &p.taxRate3, &p.taxRate4}) {
      TaxRate rate = taxRateOf(f->text());
      // A rate of zero or below must be marked as not applying, and a NaN as well, since NaN > 0
      // is false.
      fuzz::require(rate.applies == (rate.rate > 0), "a rate applies when above 0");
      // With arguments from -32768 to 32767 the two factors reach about 3,277 and 81,920 either
      // way; the tax must still fit a single, whatever the rate text holds.
      float tax = taxFor(f->text(), arg / 10.0, arg * 2.5);
      fuzz::require(!std::isnan(tax) && std::isfinite(tax), "a tax is a finite single");
    }
    int code = ledgerCodeOf(p.ledgerCode.int16());
    fuzz::require(code >= 0 && code <= 8223, "a ledger code is 0 or 1 to 8223");
  }
}

// Runs the same checks on both indexes, each on its own channel: read all entries, check their
// widths, sort a copy and test the order of neighbours.
void decodeIndexes(Context& cx, int) {
  for (IndexKind kind : {IndexKind::Id, IndexKind::Name}) {
    const int channel = kind == IndexKind::Id ? 1 : 2;
    openCustomerIndex(cx, channel, kind, FilePlace::CurrentDirectory);
    std::vector<IndexEntry> records = readIndexRecords(cx, channel, kind);
    fuzz::require(static_cast<int>(records.size()) == recordCount(cx, channel), "one entry per record");
    for (const auto& e : records)
      fuzz::require(static_cast<int>(e.key.size()) == indexKeyWidth(kind), "a stored key is the key width");
    std::vector<IndexEntry> sorted = records;
    sortIndexEntries(kind, sorted);
    // Only the number of entries is compared; the loop below checks their order, not that they are
    // the same entries.
    fuzz::require(sorted.size() == records.size(), "sorting keeps every entry");
    for (std::size_t i = 1; i < sorted.size(); ++i) {
      // Id entries are compared by the key idKeyOf derives from the stored text, name entries by
      // the stored text itself, so the check has to follow the kind.
      std::string a = kind == IndexKind::Id ? idKeyOf(sorted[i - 1].key) : sorted[i - 1].key;
      std::string b = kind == IndexKind::Id ? idKeyOf(sorted[i].key) : sorted[i].key;
      // The later key is passed first, so the test is that it does not come before the earlier
      // one. Equal keys therefore pass: "AB" after "AB" is in order, "AB" after "AC" is not.
      fuzz::require(std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                 [](char x, char y) {
                                                   // Bytes above 127 must come after the ASCII
                                                   // characters; a plain char comparison would put them
                                                   // first where char is signed.
                                                   return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                                 }) == false,
                    "sorted entries are in key order");
    }
  }
}

// Reads each month's record with a day count that may lie outside the valid range, then tries
// recordForMonth with years and months on both sides of the usual values; that last call only has
// to return.
void decodeDegreeDays(Context& cx, int arg) {
  openDegreeDays(cx, 1);
  int count = degreeDayRecordCount(cx, 1);
  fuzz::require(count >= 0, "a record count is not negative");
  // The remainder takes the sign of the argument, so the result runs from -43 to 35. An argument
  // of 79 gives 35, for which 31 values are expected; -1 gives -5, for which none are.
  int days = arg % 40 - 4;  // around the valid 0 to 31, both sides
  for (int r = 1; r <= std::min(count, 4096); ++r) {
    std::vector<int> values = readMonthDegreeDays(cx, 1, r, days);
    fuzz::require(static_cast<int>(values.size()) == std::clamp(days, 0, 31), "one value per day");
    for (int v : values) fuzz::require(v >= 0 && v <= kHighestDegreeDayValue, "a degree-day value is 0 to 150");
  }
  (void)recordForMonth(arg % 200 - 50, arg % 15 - 1);
}

// The last record found bounds the search for the customer's entries, so the two calls must come
// in this order. The argument is the customer, and may match no entry at all.
void decodeServiceHistory(Context& cx, int arg) {
  openServiceHistory(cx, 1);
  SalesHistoryEntry e = defineSalesHistoryEntry(cx, 1);
  int last = readLastHistoryRecord(cx, 1);
  fuzz::require(last >= 2, "the last history record is at least 2");
  for (int rec : collectCustomerHistory(cx, 1, last, arg)) {
    // The bounds are checked before the read, so a bad record number is reported as such and not
    // as a failure of the read.
    fuzz::require(rec >= 2 && rec <= last, "a history record lies in 2 to the last");
    readRecord(cx, 1, rec);
    touch(e.serviceDate);
    touch(e.serviceText);
  }
}

// The control record: every program reads it first, an empty or damaged
// one included.
void decodeControlRecord(Context& cx, int) {
  loadSettings(cx);
  const ProgramSettings& st = cx.settings;
  // An empty drive is tested first, so the index 1 is used only on a text of two characters.
  fuzz::require(st.dataDrive.empty() || (st.dataDrive.size() == 2 && st.dataDrive[1] == ':'),
                "the data drive is empty or a letter and a colon", st.dataDrive);
  for (const auto& line : st.titleLines)
    fuzz::require(line.size() <= static_cast<std::size_t>(kControlRecordLength), "a title line fits its record", line);
  // Channel 1 must be free again afterwards, since loadSettings uses it only for the time of the
  // call.
  fuzz::require(cx.channels[1].kind == ChannelKind::Closed, "loadSettings closes its channel");
}

// One row of the table. The order of files is part of the input format, because the input's file
// contents are handed out in that order; changing it gives old inputs another meaning.
struct Module {
  const char* name;
  std::vector<const char*> files;
  void (*decode)(Context& cx, int arg);
};

// Byte 0 picks the row by its position, so a new row belongs at the end. With these eight rows,
// byte 1 and byte 9 both choose open_items.
const std::vector<Module> kModules = {
    {"customer_master", {kCustomerMasterFile, kCustomerAnnexFile}, decodeCustomers},
    {"open_items", {kOpenItemFile, kItemLinkFile, kArchiveFile}, decodeOpenItems},
    {"delivery_schedule", {kScheduleFile}, decodeSchedule},
    {"product_table", {kProductTableFile}, decodeProducts},
    {"customer_index", {kIdIndexFile, kNameIndexFile}, decodeIndexes},
    {"degree_days", {kDegreeDayFile}, decodeDegreeDays},
    {"service_history", {kServiceHistoryFile}, decodeServiceHistory},
    {"control_record", {"CONTROL.QDX"}, decodeControlRecord},
};

}  // namespace

// Splits the input into a module number, an argument and the module's files, writes the files, and
// then runs the module's decode function on a new session. The files have to be written first,
// because the decode function opens them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Fewer than three bytes cannot hold the module number and the argument, and data[1] and data[2]
  // would lie past the end.
  if (size < 3) return 0;
  const Module& module = kModules[data[0] % kModules.size()];
  // The two bytes are taken as a signed number, so FF FF gives -1 and the modules also meet
  // negative arguments.
  const int arg = static_cast<std::int16_t>(data[1] | data[2] << 8);
  std::string_view rest = fuzz::bytesOf(data + 3, size - 3);
  for (const char* file : module.files) {
    std::size_t length = 0;
    if (rest.size() >= 3) {
      // The bytes 05 01 00 give 5 + 256 = 261. The casts to unsigned char keep a byte of 80 hex or
      // more from extending its sign into the higher bits.
      length = static_cast<unsigned char>(rest[0]) | static_cast<unsigned char>(rest[1]) << 8 |
               static_cast<std::size_t>(static_cast<unsigned char>(rest[2])) << 16;
      rest.remove_prefix(3);
    } else {
      // One or two leftover bytes cannot form a length and are dropped; this file and those after
      // it are still written, but empty.
      rest = {};
    }
    // Without this limit remove_prefix below could be asked to go past the end of the view, which
    // is undefined.
    length = std::min(length, rest.size());
    fuzz::writeScratchFile(file, rest.substr(0, length));
    rest.remove_prefix(length);
  }
  fuzz::Session s;
  module.decode(s.cx, arg);
  return 0;
}
