// GOODSTAB headless: the grid, the page of 15 and its turn, editing the
// eight fields, Up and Down, END; and one run in a real terminal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/datafiles/product_table.h"
#include "common/foundation/console.h"
#include "common/foundation/number_codec.h"
#include "common/foundation/record_file.h"
#include "programs/GOODSTAB/product_grid.h"
#include "programs/GOODSTAB/product_table_edit.h"
#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"

namespace qdx {
namespace {

using testing::ScratchDir;
using testing::Session;

// A table of `count` products: product n has code A + n - 1, name
// "PRODUCT n", rate .0n and ledger 600 + n, unless `fill` says otherwise.
void writeProducts(int count, const std::function<void(const ProductRecord&, int)>& fill = {}) {
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  openProductTable(cx, 1);
  ProductRecord p = defineProductRecord(cx, 1);
  for (int n = 1; n <= count; ++n) {
    p.productCode.set(std::string(1, static_cast<char>('A' + n - 1)));
    p.stateTaxable.set("N");
    p.productName.set("PRODUCT " + std::to_string(n));
    p.taxRate1.set(".0" + std::to_string(n % 10));
    p.taxRate2.set(".35G");
    p.taxRate3.set("");
    p.taxRate4.set("");
    p.ledgerCode.setInt16(static_cast<std::int16_t>(600 + n));
    if (fill) fill(p, n);
    writeRecord(cx, 1, n);
  }
  closeAllFiles(cx);
}

std::string productBytes(int n) {
  return testing::readFile("PRODTABL.QDX").substr(static_cast<std::size_t>(n - 1) * 64, 64);
}

std::string repeated(const std::string& keys, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += keys;
  return s;
}

// Confirms all eight fields of one record unchanged.
const std::string kConfirmRecord = repeated("{Enter}", 8);

class GoodstabTest : public ::testing::Test {
 protected:
  GoodstabTest() {
    testing::writeControlFile("  0701", {"NORTHWIND FUEL OIL"});
    s.host.keepScreens = true;
  }
  ScratchDir dir;
  Session s;
};

TEST_F(GoodstabTest, EmptyTableOffersRecordOneAndMovesTheFreeLineDown) {
  s.run(maintainProductTable, "");
  const std::string expected =
      "╔══════════════════════════════════════════════════════════════════════════════╗\n"
      "║                             NORTHWIND FUEL OIL                               ║\n"
      "║                            PRODUCT TABLE                                     ║\n"
      "║CODE│STATE│  TAX1  │  TAX2  │  TAX3  │  TAX4  │G/L │PRODUCT DESCRIPTION       ║\n"
      "║    │TAX  │  RATE  │  RATE  │  RATE  │  RATE  │ACCT│                          ║\n"
      "║────┼─────┼────────┼────────┼────────┼────────┼────┼────────────────────      ║\n"
      "║ ▒  │     │        │        │        │        │   0│                          ║\n"
      "║    │     │        │        │        │        │    │                          ║\n";
  std::string screen = s.host.screens.back();
  EXPECT_EQ(screen.substr(0, expected.size()), expected) << screen;
  EXPECT_EQ(testing::rowOf(screen, 21),
            "║    │     │        │        │        │        │    │                          ║");
  // The message box covers columns 1 to 79; column 80 keeps the frame.
  EXPECT_EQ(testing::rowOf(screen, 22),
            "╔═════════════════════════════════════════════════════════════════════════════╗║");
  EXPECT_EQ(testing::rowOf(screen, 23),
            "║ Enter product code or END                                                   ║╝");

  Session next;
  next.host.keepScreens = true;
  next.run(maintainProductTable, "X{Enter}y{Enter}.05{Enter}{Enter}{Enter}{Enter}602{Enter}FUEL OIL{Enter}");
  std::string file = testing::readFile("PRODTABL.QDX");
  ASSERT_EQ(file.size(), 64u);
  EXPECT_EQ(file.substr(0, 2), "XY");
  // The typing replaced the first characters of the free line's zero bytes.
  EXPECT_EQ(file.substr(2, 20), "FUEL OIL" + std::string(12, '\0'));
  EXPECT_EQ(file.substr(22, 8), ".05" + std::string(5, '\0'));
  EXPECT_EQ(decodeInt16(file.substr(30, 2)), 602);
  // The free line is now record 2 on row 8: its code is being edited.
  std::string screen2 = next.host.screens.back();
  EXPECT_EQ(testing::rowOf(screen2, 8).rfind("║ ▒", 0), 0u) << screen2;
  // Row 7 keeps the fields as the editor left them (y as typed).
  EXPECT_EQ(testing::rowOf(screen2, 7).rfind("║ X  │ y   │.05     │", 0), 0u) << screen2;
}

TEST_F(GoodstabTest, PageOfFifteenTurnsAfterTheFourteenthProduct) {
  writeProducts(20);
  s.run(maintainProductTable, "");
  std::string first = s.host.screens.back();
  EXPECT_EQ(testing::rowOf(first, 7),
            "║ A  │ N   │.01     │.35G    │        │        │ 601│ PRODUCT 1                ║");
  EXPECT_NE(testing::rowOf(first, 21).find("│ 615│ PRODUCT 15"), std::string::npos);

  Session turn;
  turn.host.keepScreens = true;
  turn.run(maintainProductTable, repeated(kConfirmRecord, 14));
  std::string screen = turn.host.screens.back();
  EXPECT_NE(testing::rowOf(screen, 7).find("│ 615│ PRODUCT 15"), std::string::npos) << screen;
  EXPECT_EQ(testing::rowOf(screen, 7).rfind("║ O", 0), 0u) << "product 15 edited on row 7";
  EXPECT_NE(testing::rowOf(screen, 12).find("│ 620│ PRODUCT 20"), std::string::npos) << screen;
  EXPECT_EQ(testing::rowOf(screen, 13),
            "║    │     │        │        │        │        │   0│                          ║");
  // Empty grid rows blank the cells up to column 55 only, so the tail of
  // a longer name shown there before stays.
  const std::string emptyRow = "║    │     │        │        │        │        │    │  ";
  for (int row = 14; row <= 21; ++row) EXPECT_EQ(testing::rowOf(screen, row).rfind(emptyRow, 0), 0u) << row;
  EXPECT_EQ(testing::rowOf(screen, 14), emptyRow + "ODUCT 8                 ║");
  EXPECT_EQ(testing::readFile("PRODTABL.QDX").size(), 20u * 64);
}

TEST_F(GoodstabTest, FieldsAreStoredAsTheTableSays) {
  struct Case {
    const char* state;
    const char* ledger;
    std::string storedState;
    int storedLedger;
    const char* shownLedger;
  } cases[] = {
      {"y", "602", "Y", 602, " 602"},
      {"n", "9", "N", 9, "   9"},
      {"x", "abc", "x", 0, "   0"},
      {"Y", "-12", "Y", -12, "   0"},  // stored as typed, shown as no code
  };
  for (const Case& c : cases) {
    writeProducts(1);
    Session run;
    run.host.keepScreens = true;
    // The ledger field holds "601 ": End on its first character would
    // write END, so the old digits are removed with Del.
    run.run(maintainProductTable, std::string("{Enter}") + c.state + "{Enter}{Enter}{Enter}{Enter}{Enter}" +
                                      "{Del}{Del}{Del}{Del}" + c.ledger + "{Enter}{Enter}{Up}");
    std::string p = productBytes(1);
    EXPECT_EQ(p.substr(1, 1), c.storedState) << c.state;
    EXPECT_EQ(decodeInt16(p.substr(30, 2)), c.storedLedger) << c.ledger;
    EXPECT_EQ(p.substr(2, 20), "PRODUCT 1           ");
    // The next start shows the stored ledger code.
    Session again;
    again.host.keepScreens = true;
    again.run(maintainProductTable, "");
    EXPECT_NE(testing::rowOf(again.host.screens.back(), 7).find(std::string("│") + c.shownLedger + "│ PRODUCT 1"),
              std::string::npos)
        << testing::rowOf(again.host.screens.back(), 7);
  }
}

TEST_F(GoodstabTest, BlankLedgerBytesShowAsZero) {
  writeProducts(1, [](const ProductRecord& p, int) { p.ledgerCode.set("  "); });
  s.run(maintainProductTable, "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}");
  EXPECT_NE(testing::rowOf(s.host.screens.front(), 7).find("│   0│ PRODUCT 1"), std::string::npos);
  std::string screen = s.host.screens.back();
  // The ledger field offers 0.
  EXPECT_EQ(testing::rowOf(screen, 23).rfind("║ Enter GENERAL LEDGER sales code (e.g. 602)  ", 0), 0u);
  EXPECT_NE(testing::rowOf(screen, 7).find("│0   │ PRODUCT 1"), std::string::npos) << screen;
}

TEST_F(GoodstabTest, EndOnAHalfEditedRecordLeavesItUnchanged) {
  writeProducts(2);
  std::string before = testing::readFile("PRODTABL.QDX");
  // Code Q, state Y and the first rate typed, then back with ESC to the code
  // and END there.
  HeadlessResult r = s.run(maintainProductTable, "Q{Enter}Y{Enter}.99{Enter}{Esc}{Esc}{Esc}{End}");
  EXPECT_EQ(r.next, "HOUSKEEP");
  EXPECT_EQ(testing::readFile("PRODTABL.QDX"), before);
}

TEST_F(GoodstabTest, QuestionMarkConfirmsAField) {
  writeProducts(1);
  s.run(maintainProductTable, "Z?n?.07?????N?");
  std::string p = productBytes(1);
  EXPECT_EQ(p.substr(0, 2), "ZN");
  EXPECT_EQ(p.substr(22, 8), ".07     ");
  EXPECT_EQ(p.substr(2, 20), "NRODUCT 1           ");
}

TEST_F(GoodstabTest, UpAndDownMoveBetweenRecordsDroppingUnsavedChanges) {
  writeProducts(3);
  std::string before = testing::readFile("PRODTABL.QDX");
  // Down to record 2, change its code and state, back to the code, Up to
  // record 1; Down twice to record 3 and the free line; Down there confirms
  // the code like Enter.
  s.run(maintainProductTable, "{Down}K{Enter}y{Enter}{Esc}{Up}{Up}{Down}{Down}{Down}{Down}");
  EXPECT_EQ(testing::readFile("PRODTABL.QDX"), before);
  std::string screen = s.host.screens.back();
  // On the free line (row 10) the state prompt follows the confirmed code.
  EXPECT_EQ(testing::rowOf(screen, 23).rfind("║ Is product STATE TAXABLE. Y = Taxable, N=Non taxable   ", 0), 0u)
      << screen;
  EXPECT_NE(testing::rowOf(screen, 10).find("│ ▒   │"), std::string::npos) << screen;
  // Up on the first row edits the code again.
  Session top;
  top.host.keepScreens = true;
  top.run(maintainProductTable, "{Up}{Up}");
  EXPECT_EQ(testing::rowOf(top.host.screens.back(), 23).rfind("║ Enter product code or END  ", 0), 0u);
  EXPECT_EQ(testing::rowOf(top.host.screens.back(), 7).rfind("║ A  │", 0), 0u);
}

TEST_F(GoodstabTest, RecordRowEndsWithTheName) {
  writeProducts(1, [](const ProductRecord& p, int) { p.productName.set("TWENTY CHARACTERS OK"); });
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  openProductTable(cx, kProductTableChannel);
  ProductRecord p = defineProductRecord(cx, kProductTableChannel);
  readRecord(cx, kProductTableChannel, 1);
  writeAt(cx, 7, 75, "X");
  writeProductRow(cx, p, 7);
  // The name fills columns 55 to 74; what stands after it is not touched.
  EXPECT_EQ(screenCharAt(cx, 7, 55), 'T');
  EXPECT_EQ(screenCharAt(cx, 7, 74), 'K');
  EXPECT_EQ(screenCharAt(cx, 7, 75), 'X');
  EXPECT_EQ(cursorColumn(cx), 75);
  closeAllFiles(cx);
}

TEST(GoodstabTerminal, GridAndAFieldInARealTerminal) {
  if (!testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  testing::writeControlFile("  0701", {"NORTHWIND FUEL OIL"});
  writeProducts(3);
  testing::TmuxSession term(dir.path(), "GOODSTAB");
  ASSERT_TRUE(term.waitFor("Enter product code or END")) << term.capture();
  std::string screen = term.capture();
  EXPECT_NE(testing::rowOf(screen, 4).find("CODE│STATE│  TAX1  │"), std::string::npos) << screen;
  EXPECT_NE(testing::rowOf(screen, 9).find("│ 603│ PRODUCT 3"), std::string::npos) << screen;
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("Is product STATE TAXABLE")) << term.capture();
  term.sendKeys("Escape");
  ASSERT_TRUE(term.waitFor("Enter product code or END")) << term.capture();
  term.sendText("END");
  term.sendKeys("Enter");
  EXPECT_TRUE(term.waitFor("UTILITIES")) << term.capture();
}

}  // namespace
}  // namespace qdx
