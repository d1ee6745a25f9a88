/*
 * Finds a customer record through one of two sorted index files, by binary search. The telephone
 * search ends on an exact key; the name search goes back to the first entry with the typed prefix
 * and pages through the entries from there. Index records arrive in a buffer that each read
 * overwrites, so a comparison concerns the record read last. In the name list, probe carries the
 * reading position from one page to the next, while the row arrays tie screen rows to customers.
 */
#include "common/screens/customer_lookup.h"

#include <array>
#include <string>

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/foundation/console.h"
#include "common/foundation/number_text.h"
#include "common/foundation/print_mask.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/frame.h"

namespace qdx {

int findCustomerById(Context& cx, std::string_view key, FilePlace place, ShareMode share) {
  const std::string wanted = idKeyOf(key);
  closeFile(cx, kLookUpChannel);
  // A blank key would meet the header, whose blank key stands below every
  // telephone number and whose record number is the index's record count,
  // not a customer.
  if (wanted == std::string(kIdKeyWidth, ' ')) return 0;
  openCustomerIndex(cx, kLookUpChannel, IndexKind::Id, place, share);
  IdIndexRecord rec = defineIdIndexRecord(cx, kLookUpChannel);
  // Both bounds lie outside the records still in question: 0 below the first, count + 1 above the
  // last. With 3 records the probes can run 2, then 3, and then (3 + 4) / 2 = 3 equals low, which
  // ends the search. An empty file stops at probe 0 without a read.
  int n = recordCount(cx, kLookUpChannel) + 1;
  int low = 0, high = n, result = 0;
  for (;;) {
    int probe = (low + high) / 2;
    if (probe == high || probe == low) break;
    readRecord(cx, kLookUpChannel, probe);
    std::string stored = idKeyOf(rec.idKey.text());
    if (wanted < stored) {
      high = probe;
    } else if (wanted > stored) {
      low = probe;
    } else {
      result = rec.customerRecord.int16();
      break;
    }
  }
  closeFile(cx, kLookUpChannel);
  return result;
}

namespace {

constexpr int kWindowColumn = 10;
constexpr int kListColumn = 11;
constexpr int kFirstRow = 4;
constexpr int kLastRow = 19;
constexpr int kPageRows = kLastRow - kFirstRow + 1;

// The state of one name list.
struct NameList {
  Context& cx;
  const NameLookUp& how;
  std::string searchText;
  NameIndexRecord rec;
  CustomerMasterRecord customer;
  int indexCount = 0;
  int low = 0, high = 0, probe = 0;
  int pageFirst = 0;
  int listRow = kFirstRow;
  int lastListed = 0;
  // Both arrays are indexed by screen row, so entries 0 to 3 stay unused.
  std::array<std::string, kLastRow + 1> rowNumberText{};
  std::array<int, kLastRow + 1> rowRecord{};

  void read(int record) { readRecord(cx, kLookUpChannel, record); }

  // The first (length of searchText) characters of the record in the buffer.
  std::string prefix() const { return rec.nameKey.text().substr(0, searchText.size()); }
  bool matches() const { return prefix() == searchText; }

  // Rows 2 to 20 from column kWindowColumn, the search text on row 3.
  void drawWindow() {
    drawBoxAt(cx, 2, kWindowColumn, 60, 20 - 2 - 1);
    writeAt(cx, 3, kWindowColumn + 1, ("  SEARCHING FOR " + searchText).substr(0, 60));
  }

  // Binary search for a record that begins with searchText; false when none does.
  bool search() {
    for (;;) {
      probe = (low + high) / 2;
      if (probe < 1 || probe == high || probe == low) return false;
      read(probe);
      std::string p = prefix();
      if (p < searchText) {
        low = probe;
      } else if (p > searchText) {
        high = probe;
      } else {
        break;
      }
    }
    // The binary search may land anywhere among equal prefixes, so this steps back to the first of
    // them. Its last read can leave a non-matching record in the buffer, which is why listPage
    // reads probe again.
    while (probe > 1) {
      read(probe - 1);
      if (!matches()) break;
      --probe;
    }
    pageFirst = probe;
    return true;
  }

  void blankRemainingRows() {
    for (; listRow <= kLastRow; ++listRow) {
      writeAt(cx, listRow, kListColumn, std::string(60, ' '));
      // Five blanks keep the selection bar at its width on an empty row, and record 0 makes Enter
      // there do nothing.
      rowNumberText[static_cast<std::size_t>(listRow)] = std::string(5, ' ');
      rowRecord[static_cast<std::size_t>(listRow)] = 0;
    }
  }

  // The listed text: the name up to its first two consecutive blanks and
  // the three characters from there, then the street; 58 characters.
  std::string listedText() const {
    std::string name = customer.name.text();
    int doubleBlank = findText(name, "  ");
    std::string shown = doubleBlank > 0 ? leftText(name, doubleBlank + 2) : name;
    return leftText(shown + customer.street.text(), 58);
  }

  // Lists one page from record `probe` on rows 4 to 19.
  void listPage() {
    listRow = kFirstRow;
    read(probe);
    while (listRow <= kLastRow) {
      if (!matches()) break;
      int record = rec.customerRecord.int16();
      // Consecutive entries that lead to the same customer take one row only; a skipped entry
      // still advances probe.
      if (record > 0 && record != lastListed) {
        // The master record must be in its buffer before listedText runs, since that takes name
        // and street from it.
        readRecord(cx, how.customerFile, record);
        writeAt(cx, listRow, kListColumn, formatMask("#### &", {record - 1, listedText()}));
        std::string number = trimLeft(numberText(record - 1));
        rowNumberText[static_cast<std::size_t>(listRow)] = leftText(number + "     ", 5);
        rowRecord[static_cast<std::size_t>(listRow)] = record;
        lastListed = record;
        ++listRow;
      }
      // Once the page is full, probe already stands on the first entry not shown, where the next
      // page begins.
      ++probe;
      if (probe > indexCount) break;
      read(probe);
    }
    blankRemainingRows();
  }
};

}  // namespace

int lookUpCustomerByName(Context& cx, std::string_view searchText, const NameLookUp& how) {
  if (searchText.empty()) return 0;
  closeFile(cx, kLookUpChannel);
  openCustomerIndex(cx, kLookUpChannel, IndexKind::Name, how.place, how.share);
  NameList list{cx, how, std::string(searchText), defineNameIndexRecord(cx, kLookUpChannel),
                defineCustomerMasterRecord(cx, how.customerFile)};
  list.indexCount = recordCount(cx, kLookUpChannel);
  list.high = list.indexCount;
  list.drawWindow();
  if (!list.search()) {
    closeFile(cx, kLookUpChannel);
    return 0;
  }
  list.listPage();

  int selectedRow = kFirstRow;
  for (;;) {
    cx.fieldRow = selectedRow;
    cx.fieldColumn = kListColumn;
    // The text is fetched afresh on each pass, so whatever was typed over the number is dropped;
    // the choice depends on the row alone.
    cx.fieldText = list.rowNumberText[static_cast<std::size_t>(selectedRow)];
    how.editor(cx);
    int key = cx.exitKey;
    // Tested before plain Down, so that selectedRow cannot pass kLastRow, the last index of the
    // row arrays.
    bool pageDown = key == exitcode::kPgDn || (key == exitcode::kDown && selectedRow == kLastRow);
    if (pageDown) {
      list.pageFirst = list.probe;
      list.listPage();
      selectedRow = kFirstRow;
    } else if (key == exitcode::kDown) {
      ++selectedRow;
    } else if (key == exitcode::kUp) {
      if (selectedRow > kFirstRow) --selectedRow;
    } else if (key == exitcode::kPgUp) {
      list.probe = list.pageFirst - kPageRows;
      if (list.probe < 1) {
        // Back before the first page: the first page of matches again.
        list.low = 1;
        if (!list.search()) {
          closeFile(cx, kLookUpChannel);
          return 0;
        }
      } else {
        list.pageFirst = list.probe;
      }
      list.listPage();
      selectedRow = kFirstRow;
    } else if (key == exitcode::kEnter) {
      int record = list.rowRecord[static_cast<std::size_t>(selectedRow)];
      if (record > 0) {
        closeFile(cx, kLookUpChannel);
        return record;
      }
    } else {
      // Other exit codes, Escape among them, just send the bar back to the first row.
      selectedRow = kFirstRow;
    }
  }
}

}  // namespace qdx
