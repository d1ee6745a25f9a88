/*
 * Lays out the product table on the screen and fills it a page at a time. gridRow builds the
 * headings, the ruling and the empty rows from one set of cell widths, while product rows come
 * from a mask that has to match them. showPage reads each record into the channel's buffer, from
 * which the fields of table.product take their text, and passes it to writeProductRow.
 */
#include "programs/GOODSTAB/product_grid.h"

#include <array>
#include <string>

#include "common/foundation/console.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "common/screens/frame.h"

namespace qdx {

namespace {

// The cells from column 2: code, state tax, the four tax rates, ledger;
// each is followed by a separator (columns 6, 12, 21, 30, 39, 48 and 53).
// The name cell starts at column 54.
constexpr std::array<int, 7> kCellWidths = {4, 5, 8, 8, 8, 8, 4};
// Seven cells of 45 columns in all plus 7 separators, starting at column 2, put the name at 54, so
// this ruling ends at column 73.
constexpr int kNameCellRuling = 20;

using Cells = std::array<std::string, 8>;

std::string gridRow(const Cells& cells, char separator) {
  std::string row;
  for (std::size_t i = 0; i < kCellWidths.size(); ++i) {
    std::string cell = cells[i];
    // Pads a short cell and cuts a long one; the name, cells[7], is added as it stands.
    cell.resize(static_cast<std::size_t>(kCellWidths[i]), ' ');
    row += cell;
    row += separator;
  }
  return row + cells[7];
}

std::string ruling() {
  Cells cells;
  for (std::size_t i = 0; i < kCellWidths.size(); ++i)
    cells[i] = std::string(static_cast<std::size_t>(kCellWidths[i]), box::kSingleHorizontal);
  cells[7] = std::string(kNameCellRuling, box::kSingleHorizontal);
  return gridRow(cells, box::kCross);
}

// " &  " | " &   " | four 8-character rates | "####" | " &": code, state
// tax, the rates, ledger code and name; the row ends with the name.
std::string productRowMask() {
  // Counting one column for each &, the cells match kCellWidths: 4, 5, four of 8, and 4.
  const std::string bar(1, box::kSingleVertical);
  std::string mask = " &  " + bar + " &   " + bar;
  for (int i = 0; i < 4; ++i) mask += "\\      \\" + bar;
  return mask + "####" + bar + " &";
}

}  // namespace

void writeEmptyGridRow(Context& cx, int row) {
  writeAt(cx, row, 2, gridRow({"", "", "", "", "", "", "", "  "}, box::kSingleVertical));
}

void drawProductGrid(Context& cx) {
  writeAt(cx, 3, 30, "PRODUCT TABLE");
  writeAt(cx, 4, 2,
          gridRow({"CODE", "STATE", "  TAX1  ", "  TAX2  ", "  TAX3  ", "  TAX4  ", "G/L ", "PRODUCT DESCRIPTION"},
                  box::kSingleVertical));
  writeAt(cx, 5, 2,
          gridRow({"", "TAX", "  RATE  ", "  RATE  ", "  RATE  ", "  RATE  ", "ACCT", ""}, box::kSingleVertical));
  writeAt(cx, 6, 2, ruling());
  for (int row = 7; row <= 22; ++row) writeEmptyGridRow(cx, row);
}

void writeProductRow(Context& cx, const ProductRecord& p, int row) {
  placeCursor(cx, row, 2);
  printMasked(cx, kToScreen, productRowMask(),
              {p.productCode.text(), p.stateTaxable.text(), p.taxRate1.text(), p.taxRate2.text(), p.taxRate3.text(),
               p.taxRate4.text(), ledgerCodeOf(p.ledgerCode.int16()), p.productName.text()},
              true);
}

void showPage(Context& cx, ProductTableEdit& table) {
  for (int i = 1; i <= 15; ++i) {
    // With pageBase 15, i = 1 to 15 puts records 16 to 30 on rows 7 to 21.
    int row = 6 + i;
    if (table.pageBase + i > table.lastShown) {
      // row goes on from the first free row, and the return keeps records past lastShown from
      // being read.
      for (; row <= kPageTurnRow; ++row) writeEmptyGridRow(cx, row);
      return;
    }
    readRecord(cx, kProductTableChannel, table.pageBase + i);
    writeProductRow(cx, table.product, row);
  }
}

}  // namespace qdx
