/*
 * Finds the customers whose index key begins with a search text and lists them in a window. A
 * binary search finds one match and steps back to the first; the listing then walks forward
 * through the index until the prefix changes, reading each customer's master record for name and
 * street. This needs an index in ascending key order and a customer master already open on its
 * channel. Search and listing share one index buffer, which holds whichever record was read last.
 */
#include "programs/SVCHIST/customer_name_list.h"

#include "common/datafiles/customer_index.h"
#include "common/datafiles/customer_master.h"
#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/frame.h"

namespace qdx::svchist {

namespace {

constexpr int kIndexChannel = 5;
constexpr int kCustomerChannel = 2;
constexpr int kWindowColumn = 19;
constexpr int kWindowWidth = 40;
constexpr int kFirstListRow = 4;
constexpr int kLastListRow = 19;
constexpr int kListColumn = 21;

// Rows 4 to 19 are written with blanks between the sides, which clears an earlier list. The right
// side of row 3 is placed by column, 19 + 40 + 1 = 60, because the text before it varies in
// length.
void drawWindow(Context& cx, const std::string& searchText) {
  const std::string rule = repeatChar(kWindowWidth, box::kHorizontal);
  const std::string side(1, box::kVertical);
  writeAt(cx, 2, kWindowColumn, box::kTopLeft + rule + box::kTopRight);
  writeAt(cx, 3, kWindowColumn, side + "  SEARCHING FOR " + searchText);
  writeAt(cx, 3, kWindowColumn + kWindowWidth + 1, side);
  for (int row = kFirstListRow; row <= kLastListRow; ++row)
    writeAt(cx, row, kWindowColumn, side + repeatChar(kWindowWidth, ' ') + side);
  writeAt(cx, 20, kWindowColumn, box::kBottomLeft + rule + box::kBottomRight);
}

// The first (length of searchText) characters of index record `probe`.
std::string keyPrefixAt(Context& cx, const NameIndexRecord& index, int probe, const std::string& searchText) {
  // This read also brings in the customerRecord of `probe`, which listFrom takes from the buffer
  // right after the call.
  readRecord(cx, kIndexChannel, probe);
  return leftText(index.nameKey.text(), static_cast<int>(searchText.size()));
}

// The name through the first blank of its first double blank (the whole
// name when it has none), then the street, cut to 35 characters.
std::string nameAndStreet(const CustomerMasterRecord& customer) {
  std::string name = customer.name.text();
  int doubleBlank = findText(name, "  ");
  // SMITH JOHN padded with blanks has its double blank at 11, so 11 characters stay and one blank
  // parts the name from the street.
  if (doubleBlank > 0) name = leftText(name, doubleBlank);
  return leftText(name + customer.street.text(), 35);
}

// The binary search of the name index between `low` and `high`, as the
// shared name look-up does it, except that record 1 (the header) never
// counts as a match. Returns the first matching record, or 0.
int firstMatch(Context& cx, const NameIndexRecord& index, int low, int high, const std::string& searchText) {
  int probe = 0;
  for (;;) {
    probe = (low + high) / 2;
    // Both bounds are exclusive. With 10 customers they start as 1 and 11 and the first probe is
    // 6; once they are neighbours, probe equals low and no record is left between them.
    if (probe < 2 || probe == high || probe == low) return 0;
    std::string key = keyPrefixAt(cx, index, probe, searchText);
    if (key < searchText)
      low = probe;
    else if (key > searchText)
      high = probe;
    else
      break;
  }
  while (probe > 2 && keyPrefixAt(cx, index, probe - 1, searchText) == searchText) --probe;
  // The search can hit anywhere in a run of equal prefixes, hence the steps back. They can leave
  // the buffer on the record before `probe`, so the caller has to read `probe` again.
  return probe;
}

void listFrom(Context& cx, const NameIndexRecord& index, int probe, int customerCount, const std::string& searchText) {
  CustomerMasterRecord customer = defineCustomerMasterRecord(cx, kCustomerChannel);
  int listRow = kFirstListRow;
  for (;; ++probe) {
    // The full page is noticed before the next entry is read, so "MORE " can appear when no match
    // is left.
    if (listRow > kLastListRow) {
      std::string answer = promptLine(cx, "MORE ", true);
      if (!answer.empty() && (answer[0] == 'N' || answer[0] == 'n')) return;
      listRow = kFirstListRow;
    }
    if (keyPrefixAt(cx, index, probe, searchText) != searchText) break;
    const int record = index.customerRecord.int16();
    // A skipped entry takes no screen row, as listRow advances only after a line is printed.
    if (record < 2 || record > customerCount) continue;
    readRecord(cx, kCustomerChannel, record);
    placeCursor(cx, listRow, kListColumn);
    printMasked(cx, kToScreen, "#### &", {customerNumberOfRecord(record), nameAndStreet(customer)});
    ++listRow;
    if (probe + 1 >= customerCount) break;
  }
  writeAt(cx, listRow, kListColumn, "DONE ");
}

}  // namespace

void listCustomersByName(Context& cx, int customerCount, const std::string& searchText) {
  if (searchText.empty()) return;
  // Frees the channel in case a file is still open on it, so that the index can be opened there.
  closeFile(cx, kIndexChannel);
  openCustomerIndex(cx, kIndexChannel, IndexKind::Name, FilePlace::CurrentDirectory, ShareMode::Shared);
  NameIndexRecord index = defineNameIndexRecord(cx, kIndexChannel);
  drawWindow(cx, searchText);
  int first = firstMatch(cx, index, 1, customerCount + 1, searchText);
  if (first > 0) listFrom(cx, index, first, customerCount, searchText);
  closeFile(cx, kIndexChannel);
}

}  // namespace qdx::svchist
