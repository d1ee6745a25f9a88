#include "programs/GOODSTAB/product_table_edit.h"

#include <string>

#include "common/foundation/console.h"
#include "common/foundation/integer_value.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"
#include "common/screens/leave.h"
#include "common/screens/settings.h"
#include "programs/GOODSTAB/product_grid.h"

namespace qdx {

namespace {

constexpr char kRatePrompt[] = "Enter tax RATE (e.g. .02 = 2% or .35G = $.35 PER GALLON, )";

void prompt(Context& cx, const char* text) {
  openMessageBox(cx);
  writeAt(cx, 23, 3, text);
}

// Edits one cell of the record's row and tells whether it was confirmed:
// every exit code from 6 on (Enter, Right out, Down, "?" ...) confirms, the
// codes below 6 step back.
bool editCell(Context& cx, const ProductTableEdit& table, int column, const std::string& value, int width) {
  editFieldAt(cx, table.editRow, column, value, width);
  return cx.exitKey >= exitcode::kStepBackBelow;
}

// The ledger code as the field offers it: its digits, 0 for no code.
std::string ledgerText(const ProductRecord& p) { return std::to_string(ledgerCodeOf(p.ledgerCode.int16())); }

std::string stateTaxFlag(const std::string& typed) {
  if (typed == "y") return "Y";
  if (typed == "n") return "N";
  return typed;
}

enum class Outcome { Save, Up, Down };
enum class Step { Code, State, Rate1, Rate2, Rate3, Rate4, Ledger, Name };

// The eight fields of the record in the buffer, in order, until its name is
// confirmed (Save) or the code step moves to another record. END at the
// code step leaves for HOUSKEEP without writing the record.
Outcome editProduct(Context& cx, ProductTableEdit& table) {
  const ProductRecord& p = table.product;
  Step step = Step::Code;
  for (;;) {
    switch (step) {
      case Step::Code:
        prompt(cx, "Enter product code or END");
        editFieldAt(cx, table.editRow, 3, p.productCode.text() + "  ", 3);
        if (cx.fieldText == "END") leaveProgram(cx, "HOUSKEEP");
        if (cx.exitKey == exitcode::kUp) {
          // No paging back: on the first grid row Up edits the code again.
          if (table.editRow > kFirstGridRow) return Outcome::Up;
          break;
        }
        if (cx.exitKey < exitcode::kStepBackBelow) break;
        if (cx.exitKey == exitcode::kDown && table.editRecord < table.lastShown) return Outcome::Down;
        p.productCode.set(cx.fieldText);
        step = Step::State;
        break;
      case Step::State:
        prompt(cx, "Is product STATE TAXABLE. Y = Taxable, N=Non taxable");
        if (!editCell(cx, table, 8, p.stateTaxable.text(), 1)) {
          step = Step::Code;
          break;
        }
        p.stateTaxable.set(stateTaxFlag(cx.fieldText));
        step = Step::Rate1;
        break;
      case Step::Rate1:
        prompt(cx, kRatePrompt);
        if (!editCell(cx, table, 13, p.taxRate1.text(), 8)) {
          step = Step::State;
          break;
        }
        p.taxRate1.set(cx.fieldText);
        step = Step::Rate2;
        break;
      case Step::Rate2:
        // The rate prompt written for rate 1 stays.
        if (!editCell(cx, table, 22, p.taxRate2.text(), 8)) {
          step = Step::Rate1;
          break;
        }
        p.taxRate2.set(cx.fieldText);
        step = Step::Rate3;
        break;
      case Step::Rate3:
        if (!editCell(cx, table, 31, p.taxRate3.text(), 8)) {
          step = Step::Rate2;
          break;
        }
        p.taxRate3.set(cx.fieldText);
        step = Step::Rate4;
        break;
      case Step::Rate4:
        if (!editCell(cx, table, 40, p.taxRate4.text(), 8)) {
          step = Step::Rate3;
          break;
        }
        p.taxRate4.set(cx.fieldText);
        step = Step::Ledger;
        break;
      case Step::Ledger:
        prompt(cx, "Enter GENERAL LEDGER sales code (e.g. 602)");
        if (!editCell(cx, table, 49, ledgerText(p), 4)) {
          // Back to the first rate, whose prompt is written again.
          step = Step::Rate1;
          break;
        }
        p.ledgerCode.setInt16(integerValue(cx, valueOfText(cx.fieldText)));
        step = Step::Name;
        break;
      case Step::Name:
        prompt(cx, "Enter PRODUCT DESCRIPTION");
        if (!editCell(cx, table, 54, p.productName.text() + "  ", 22)) {
          step = Step::Ledger;
          break;
        }
        p.productName.set(leftText(cx.fieldText, 20));
        return Outcome::Save;
    }
  }
}

// On to the next record, after saving or with Down. A record that would
// come on the page-turn row starts the next page, so that the record being
// edited is always the one shown on its row.
void moveToNextRecord(Context& cx, ProductTableEdit& table) {
  ++table.editRecord;
  ++table.editRow;
  if (table.editRecord > table.lastShown) table.lastShown = table.editRecord;  // the free line moves down
  if (table.editRow == kPageTurnRow) {
    table.pageBase = table.editRecord - 1;
    showPage(cx, table);
    table.editRow = kFirstGridRow;
  }
}

}  // namespace

void maintainProductTable(Context& cx) {
  ProductTableEdit table;
  loadSettings(cx);
  drawMainFrame(cx);
  drawProductGrid(cx);
  openProductTable(cx, kProductTableChannel, ShareMode::Shared);
  table.product = defineProductRecord(cx, kProductTableChannel);
  table.lastShown = integerValue(cx, fileLength(cx, kProductTableChannel) / kProductRecordLength + 1);
  showPage(cx, table);
  for (;;) {
    // Arriving at a record reads it again, so that changes to a record left
    // before its name was confirmed are dropped.
    readRecord(cx, kProductTableChannel, table.editRecord);
    switch (editProduct(cx, table)) {
      case Outcome::Save:
        writeRecord(cx, kProductTableChannel, table.editRecord);
        moveToNextRecord(cx, table);
        break;
      case Outcome::Down:
        moveToNextRecord(cx, table);
        break;
      case Outcome::Up:
        --table.editRecord;
        --table.editRow;
        break;
    }
  }
}

}  // namespace qdx
