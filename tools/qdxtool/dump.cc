/*
 * Decodes one data file of the suite, record by record, and prints the result as text, CSV or
 * JSON. A table maps each known file name to its record length and to a function that turns one
 * record into a row of named values. The dump command checks the name, enters the file's directory
 * and decodes the whole file before it prints. The row functions share one channel: each lays its
 * fields over the record just read into that channel's buffer, so reading and decoding must
 * alternate.
 */
#include "tools/qdxtool/dump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/datafiles/degree_days.h"
#include "common/datafiles/delivery_schedule.h"
#include "common/datafiles/open_items.h"
#include "common/datafiles/product_table.h"
#include "common/datafiles/service_history.h"
#include "common/foundation/cp437.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"

namespace qdx::tool {
namespace {

// The one channel for reading and for the field layouts. The row functions see the record just
// read only because they name the same channel as decodeFile, so one file is decoded at a time.
constexpr int kDumpChannel = 1;

using Fields = std::vector<std::pair<std::string, DumpValue>>;

// How one known file is decoded: its record length and, for each record
// number, the kind and values of that record (the buffer holds the record).
struct FileFormat {
  // Must be in upper case, because formatOf compares it with the upper-cased file name.
  const char* name;
  // In bytes. It is used to open the file and to test that the file holds whole records.
  int recordLength;
  std::function<DumpRow(Context&, int record, int recordCount)> decode;
};

// The double parameter converts integers and singles before the variant is built, so numbers of
// different widths all end up as its double alternative. 16-bit integers and singles convert
// without loss.
DumpValue num(double v) { return v; }
DumpValue text(const Field& f) { return f.text(); }

// Record 1 has a layout of its own with the ticket message. For the others the customer number is
// worked out from the record number, not read from a field.
DumpRow customerRow(Context& cx, int r, int) {
  if (r == 1) {
    CustomerMasterHeader h = defineCustomerMasterHeader(cx, kDumpChannel);
    return {r, "header", {{"ticketMessage", text(h.ticketMessage)}}};
  }
  CustomerMasterRecord m = defineCustomerMasterRecord(cx, kDumpChannel);
  return {r,
          "customer",
          {{"customerNumber", num(customerNumberOfRecord(r))},
           {"infoA", text(m.infoA)},
           {"infoB", text(m.infoB)},
           {"tankSize", num(m.tankSize.int16())},
           {"reserve", num(m.reserve.int16())},
           {"name", text(m.name)},
           {"street", text(m.street)},
           {"extraLine", text(m.extraLine)},
           {"city", text(m.city)},
           {"state", text(m.state)},
           {"zip", text(m.zip)},
           {"phone", text(m.phone)},
           {"infoC", text(m.infoC)},
           {"remark", text(m.remark)},
           {"kFactor", num(m.kFactor.single())},
           {"lastDelivery", text(m.lastDelivery)},
           {"lastPayment", text(m.lastPayment)},
           {"extraInt1", num(m.extraInt1.int16())},
           {"extraInt2", num(m.extraInt2.int16())},
           {"extraInt3", num(m.extraInt3.int16())},
           {"fuelType", text(m.fuelType)},
           {"budget", num(m.budget.single())}}};
}

// Record 1 is marked unused, but its fields are still decoded, so whatever it contains shows in
// the dump.
DumpRow annexRow(Context& cx, int r, int) {
  CustomerAnnexRecord a = defineCustomerAnnexRecord(cx, kDumpChannel);
  return {r,
          r == 1 ? "unused" : "customer",
          {{"balanceText", text(a.balanceText)},
           {"annexText1", text(a.annexText1)},
           {"annexText2", text(a.annexText2)},
           {"annexText3", text(a.annexText3)},
           {"annexText4", text(a.annexText4)},
           {"annexText5", text(a.annexText5)}}};
}

// Shared by the open items and the archive, so a change to the item layout or the names shows in
// both dumps. The amount is read as a double, the other money and quantity fields as singles.
Fields itemFields(Context& cx) {
  OpenItemRecord it = defineOpenItemRecord(cx, kDumpChannel);
  return {{"customerRecord", num(it.customerRecord.int16())},
          {"ticket", text(it.ticket)},
          {"date", text(it.date)},
          {"type", text(it.type)},
          {"amount", num(it.amount.dbl())},
          {"truck", text(it.truck)},
          {"price", num(it.price.single())},
          {"gallons", num(it.gallons.single())},
          {"tax", num(it.tax.single())},
          {"dieselTax", num(it.dieselTax.single())},
          {"unitCost", num(it.unitCost.single())},
          {"tankLevel", num(it.tankLevel.single())}};
}

DumpRow openItemRow(Context& cx, int r, int) {
  if (r == 1) {
    OpenItemHeader h = defineOpenItemHeader(cx, kDumpChannel);
    return {r,
            "header",
            {{"itemLimit", num(h.itemLimit.int16())},
             {"defaultCostK", num(h.defaultCostK.dbl())},
             {"defaultCostOther", num(h.defaultCostOther.single())},
             {"defaultCostD", num(h.defaultCostD.single())}}};
  }
  return {r, "item", itemFields(cx)};
}

// Unlike the open-item file, record 1 gives a row without fields. The row is kept so that the
// record numbers in the dump run on from 1.
DumpRow archiveRow(Context& cx, int r, int) {
  if (r == 1) return {r, "reserved", {}};
  return {r, "item", itemFields(cx)};
}

// Joins the two stored halves before unpacking them, then splits the slots again for display.
// Slots count from 1, the second half starting at kLinkHalfSlots + 1. Empty slots (0) are left
// out, so a list shows the order of the links but not their positions: slots 5, 0, 9 appear as 5
// 9.
DumpRow linkRow(Context& cx, int r, int) {
  ItemLinkRecord l = defineItemLinkRecord(cx, kDumpChannel);
  LinkSlots s = unpackLinks(l.firstHalf.text() + l.secondHalf.text());
  std::vector<double> first, second;
  for (int k = 1; k <= kLinkHalfSlots; ++k) {
    if (s.slot[k] != 0) first.push_back(s.slot[k]);
    if (s.slot[kLinkHalfSlots + k] != 0) second.push_back(s.slot[kLinkHalfSlots + k]);
  }
  return {r,
          r == 1 ? "unused" : "links",
          {{"highestUsed", num(s.highestUsed)}, {"firstHalf", first}, {"secondHalf", second}}};
}

DumpRow scheduleRow(Context& cx, int r, int) {
  if (r == 1)
    return {r, "header", {{"nextFreeRecord", num(defineScheduleHeader(cx, kDumpChannel).nextFreeRecord.int16())}}};
  ScheduleEntry e = defineScheduleEntry(cx, kDumpChannel);
  return {r,
          "entry",
          {{"customerRecord", num(e.customerRecord.int16())},
           {"scheduleDate", text(e.scheduleDate)},
           {"orderedAmount", text(e.orderedAmount)},
           {"quotedPrice", num(e.quotedPrice.single())}}};
}

DumpRow productRow(Context& cx, int r, int) {
  ProductRecord p = defineProductRecord(cx, kDumpChannel);
  return {r,
          "product",
          {{"productCode", text(p.productCode)},
           {"stateTaxable", text(p.stateTaxable)},
           {"productName", text(p.productName)},
           {"taxRate1", text(p.taxRate1)},
           {"ledgerCode", num(p.ledgerCode.int16())},
           {"taxRate2", text(p.taxRate2)},
           {"taxRate3", text(p.taxRate3)},
           {"taxRate4", text(p.taxRate4)}}};
}

// Lays two views over the same 64-byte record. The settings of record 1 sit in its first bytes:
// byte 1 is skipped, byte 2 is the drive letter, bytes 3 and 4 the foreground and 5 and 6 the
// background colour. Later records are shown whole, 2 to 5 as titles.
DumpRow controlRow(Context& cx, int r, int) {
  Field skip, drive, fore, back, whole;
  defineLayout(cx, kDumpChannel, {{1, &skip}, {1, &drive}, {2, &fore}, {2, &back}});
  defineLayout(cx, kDumpChannel, {{64, &whole}});
  if (r == 1)
    return {r, "settings", {{"driveLetter", text(drive)}, {"foreColor", text(fore)}, {"backgroundColor", text(back)}}};
  return {r, r <= 5 ? "title" : "record", {{"text", text(whole)}}};
}

// Serves both indexes, which differ in key width, end marker and the name of the key column.
// Record 1 counts as the header whatever its key is; after it, a key equal to the end marker makes
// the record a marker. The key is compared as stored, before any conversion to UTF-8.
DumpRow indexRow(IndexKind kind, Context& cx, int r, int) {
  Field key, customer;
  defineLayout(cx, kDumpChannel, {{indexKeyWidth(kind), &key}, {2, &customer}});
  const char* keyName = kind == IndexKind::Id ? "idKey" : "nameKey";
  const char* what = r == 1 ? "header" : key.text() == endMarkerKey(kind) ? "marker" : "entry";
  return {r, what, {{keyName, text(key)}, {"customerRecord", num(customer.int16())}}};
}

// Each year takes 13 records from 1980 on, the thirteenth being unused. Record 13 gives month 13
// of 1980, record 14 gives month 1 of 1981, and record 586 gives 585 / 13 = 45 with remainder 0,
// January 2025.
DumpRow degreeDayRow(Context& cx, int r, int) {
  std::string bytes = defineDegreeDayRecord(cx, kDumpChannel).dayValues.text();
  std::vector<double> days;
  // Unsigned, so that a day value of 128 or more does not turn negative.
  for (unsigned char b : bytes) days.push_back(b);
  int month = (r - 1) % 13 + 1;
  return {r,
          month == 13 ? "unused" : "month",
          {{"year", num(1980 + (r - 1) / 13)}, {"month", num(month)}, {"dayValues", days}}};
}

DumpRow historyRow(Context& cx, int r, int) {
  if (r == 1)
    return {r,
            "header",
            {{"lastHistoryRecord", num(defineSalesHistoryHeader(cx, kDumpChannel).lastHistoryRecord.int16())}}};
  SalesHistoryEntry e = defineSalesHistoryEntry(cx, kDumpChannel);
  return {r,
          "entry",
          {{"customerRecord", num(e.customerRecord.int16())},
           {"serviceDate", text(e.serviceDate)},
           {"serviceText", text(e.serviceText)}}};
}

// Serves two files whose records are 32 and 28 bytes long, so the layout depends on neither
// length.
DumpRow textRecordRow(Context& cx, int r, int) {
  // One field as wide as the largest record: it shows the whole buffer.
  Field whole;
  defineLayout(cx, kDumpChannel, {{512, &whole}});
  return {r, "line", {{"text", text(whole)}}};
}

// Built on the first call and not changed afterwards, so the pointers formatOf returns into it
// stay valid. A new file needs a line here, and a row function if its layout is new; lookup,
// decoding and the name check all go through this table. The lambdas fix the index kind that
// indexRow needs.
const std::vector<FileFormat>& formats() {
  static const std::vector<FileFormat> all = {
      {"CUSTOMER.QDX", kCustomerMasterRecordLength, customerRow},
      {"CUSTNEW.QDX", kCustomerMasterRecordLength, customerRow},
      {"CUSTOMER.OLD", kCustomerMasterRecordLength, customerRow},
      {"CUSTANEX.QDX", kCustomerAnnexRecordLength, annexRow},
      {"AROPEN.QDX", kOpenItemRecordLength, openItemRow},
      {"ARCHIVE.QDX", kOpenItemRecordLength, archiveRow},
      {"AROLINK.QDX", kItemLinkRecordLength, linkRow},
      {"SCHEDULE.QDX", kScheduleRecordLength, scheduleRow},
      {"PRODTABL.QDX", kProductRecordLength, productRow},
      {"CONTROL.QDX", 64, controlRow},
      {"CUSTID.QDX", kIdIndexRecordLength, [](Context& cx, int r, int n) { return indexRow(IndexKind::Id, cx, r, n); }},
      {"CUSNAME.QDX", kNameIndexRecordLength,
       [](Context& cx, int r, int n) { return indexRow(IndexKind::Name, cx, r, n); }},
      {"DEGDAYS.QDX", kDegreeDayRecordLength, degreeDayRow},
      {"SALEHIST", kServiceHistoryRecordLength, historyRow},
      {"POPAPP.EXE", 32, textRecordRow},
      {"CALENDAR.PAD", 28, textRecordRow},
  };
  return all;
}

// Ignores case but otherwise needs the exact bare name, without a directory. Returns null for an
// unknown name, which the callers turn into 0 or an error.
const FileFormat* formatOf(const std::string& fileName) {
  std::string upper = upperText(fileName);
  for (const FileFormat& f : formats())
    if (upper == f.name) return &f;
  return nullptr;
}

// Numbers that a single holds exactly (integers, MBF singles) show their 7
// significant digits; doubles show 15.
std::string numberShown(double v) {
  // The short form is used only if it reads back as the same single. A single nearest to 0.1
  // prints as 0.1 and not as 0.100000001490116. The integer 12345678 also fits a single, but 7
  // digits give 1.234568e+07, which reads back differently, so it falls through to 15 digits and
  // prints in full.
  char buf[40];
  if (static_cast<double>(static_cast<float>(v)) == v) {
    std::snprintf(buf, sizeof buf, "%.7g", v);
    if (static_cast<float>(std::strtod(buf, nullptr)) == static_cast<float>(v)) return buf;
  }
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

std::string jsonString(const std::string& utf8) {
  std::string out = "\"";
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Quotes a value only if it holds a comma, a quote or a line break, and doubles the quotes inside:
// 2" PIPE becomes "2"" PIPE".
std::string csvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string listText(const std::vector<double>& list, const char* separator) {
  std::string s;
  for (std::size_t i = 0; i < list.size(); ++i) s += (i ? separator : "") + numberShown(list[i]);
  return s;
}

// A value as text for the text and CSV forms; texts as UTF-8.
std::string shown(const DumpValue& v, bool quoteTexts) {
  // Quotes around texts make leading and trailing blanks visible in the text form. The CSV form
  // asks for none, because csvField adds its own where needed.
  if (auto* d = std::get_if<double>(&v)) return numberShown(*d);
  if (auto* s = std::get_if<std::string>(&v)) {
    std::string u = cp437ToUtf8(*s);
    return quoteTexts ? "\"" + u + "\"" : u;
  }
  return listText(std::get<std::vector<double>>(v), " ");
}

std::string jsonValue(const DumpValue& v) {
  // JSON has no notation for infinity or NaN, so such a number is written as null.
  if (auto* d = std::get_if<double>(&v)) return std::isfinite(*d) ? numberShown(*d) : "null";
  if (auto* s = std::get_if<std::string>(&v)) return jsonString(cp437ToUtf8(*s));
  return "[" + listText(std::get<std::vector<double>>(v), ",") + "]";
}

}  // namespace

// Returns 0 for a name that is not in the table, so a caller can use it as a test.
int knownRecordLength(const std::string& fileName) {
  const FileFormat* f = formatOf(fileName);
  return f ? f->recordLength : 0;
}

// Expects the bare name of a file in the current directory, which runDump has entered beforehand.
// Throws ToolError for an unknown name, a missing file or a length that does not fit the records.
std::vector<DumpRow> decodeFile(ToolSession& session, const std::string& fileName) {
  const FileFormat* format = formatOf(fileName);
  if (!format) throw ToolError(fileName + ": not a file of the suite that qdxtool knows");
  Context& cx = session.cx;
  session.currentFile = fileName;
  if (!fileExists(cx, fileName)) throw ToolError(fileName + ": file not found");
  openRecordFile(cx, kDumpChannel, fileName, format->recordLength, ShareMode::Shared);
  double length = fileLength(cx, kDumpChannel);
  // A remainder means a cut-off or foreign file: 60 bytes in 28-byte records leave 4. The channel
  // is closed before the throw, so that it does not stay open for the next use. A file of 0 bytes
  // passes this test.
  if (std::fmod(length, format->recordLength) != 0) {
    closeFile(cx, kDumpChannel);
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s: %.0f bytes is not a whole number of %d-byte records", fileName.c_str(), length,
                  format->recordLength);
    throw ToolError(buf);
  }
  int count = recordCount(cx, kDumpChannel);
  std::vector<DumpRow> rows;
  // Records are numbered from 1. Each read replaces the buffer, so the row has to be decoded, with
  // its own values, before the next read.
  for (int r = 1; r <= count; ++r) {
    readRecord(cx, kDumpChannel, r);
    rows.push_back(format->decode(cx, r, count));
  }
  closeFile(cx, kDumpChannel);
  return rows;
}

void writeRows(const std::vector<DumpRow>& rows, DumpFormat format, std::ostream& out) {
  if (format == DumpFormat::Text) {
    for (const DumpRow& row : rows) {
      out << row.record << ' ' << row.kind;
      for (const auto& [name, value] : row.fields) out << ' ' << name << '=' << shown(value, true);
      out << '\n';
    }
    return;
  }
  if (format == DumpFormat::Csv) {
    // Records of different kinds have different fields, so the columns are the union of the field
    // names in the order they first appear. For the schedule, nextFreeRecord from the header comes
    // first and the four entry fields follow.
    std::vector<std::string> columns;
    for (const DumpRow& row : rows)
      for (const auto& field : row.fields)
        if (std::find(columns.begin(), columns.end(), field.first) == columns.end()) columns.push_back(field.first);
    out << "record,kind";
    for (const std::string& c : columns) out << ',' << c;
    out << '\n';
    for (const DumpRow& row : rows) {
      out << row.record << ',' << row.kind;
      for (const std::string& c : columns) {
        // The comma is written before the field is looked up, so a field the row lacks leaves an
        // empty cell and the columns stay aligned. A schedule header with the value 25 gives
        // 1,header,25,,,, for example.
        out << ',';
        for (const auto& field : row.fields)
          if (field.first == c) out << csvField(shown(field.second, false));
      }
      out << '\n';
    }
    return;
  }
  out << "[\n";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DumpRow& row = rows[i];
    out << "  {\"record\": " << row.record << ", \"kind\": " << jsonString(row.kind);
    for (const auto& [name, value] : row.fields) out << ", " << jsonString(name) << ": " << jsonValue(value);
    // JSON allows no comma after the last element. Without rows the loop writes nothing and the
    // output is an empty array.
    out << (i + 1 < rows.size() ? "},\n" : "}\n");
  }
  out << "]\n";
}

// The name is checked before the session is created and the directory entered, so an unknown name
// fails early. All rows are decoded before the first is written, so a decoding error leaves `out`
// untouched.
void runDump(const std::string& path, DumpFormat format, std::ostream& out) {
  std::filesystem::path p(path);
  // A path without a directory part means the current directory.
  std::string dir = p.has_parent_path() ? p.parent_path().string() : ".";
  std::string name = p.filename().string();
  if (!formatOf(name)) throw ToolError(name + ": not a file of the suite that qdxtool knows");
  ToolSession session;
  // Has to come before decodeFile, which gets only the bare name that the table knows.
  InDirectory in(dir);
  std::vector<DumpRow> rows = decodeFile(session, name);
  writeRows(rows, format, out);
}

}  // namespace qdx::tool
