/*
 * Builds report totals and product sums from a few sales and compares the screen and printer
 * blocks written from them with exact text. Totals take the report's own path: computeItemFigures
 * for an item, rounding of its amount, then addToTotals. Product sums start from the product file,
 * collect quantities and amounts by code, and are turned into taxes only when the block is
 * written. Output is caught by a headless host or the context's screen, so a change of one blank
 * fails a test.
 */
#include "programs/DAYSUMM/report_totals.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/foundation/screen.h"
#include "common/screens/money.h"
#include "programs/DAYSUMM/product_sales.h"
#include "tests/daysumm/report_fixture.h"
#include "tests/support/installation.h"

namespace qdx::testing {
namespace {

// Price and tax keep the defaults of ItemValues, so these sales bring no price discount and no
// sales tax.
ItemValues sale(char type, double amount, float gallons, float unitCost, float dieselTax = 0.0f) {
  ItemValues v;
  v.customerRecord = 2;
  v.type = type;
  v.amount = amount;
  v.gallons = gallons;
  v.unitCost = unitCost;
  v.dieselTax = dieselTax;
  return v;
}

// The totals of `items` as the report builds them.
ReportTotals totalsOf(std::initializer_list<ItemValues> items, DefaultCosts costs = {}) {
  ReportTotals t;
  for (const ItemValues& v : items) {
    // The running discount total is handed in directly and grows during this call; the other
    // totals wait for addToTotals.
    ItemFigures f = computeItemFigures(v, "", costs, t.discountTotal);
    // Rounding comes before adding, so the total is a sum of whole cents and agrees with the
    // amounts listed line by line.
    f.lineAmount = roundToCents(f.lineAmount);
    addToTotals(t, f, v.type);
  }
  return t;
}

// The printed lines, without their line ends.
std::vector<std::string> linesOf(const std::string& printed) {
  std::vector<std::string> lines;
  std::istringstream in(printed);
  // getline splits at the line feed only, which leaves the carriage return of a printed line to be
  // removed here. Empty lines are kept, since they are part of the layout.
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Each call prints to a host of its own, so the last line is the gross profit of these totals
// alone. The totals are a copy, and printing cannot alter the case table.
std::string printedGrossProfit(ReportTotals t) {
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  writePrinterTotals(cx, t);
  return linesOf(host.printed).back();
}

// Text after these 29 blanks starts in column 30.
const std::string kAt30(29, ' ');

// The printer's floor is tested from both sides of half the fuel sales: a cost of 100.00 against
// 150.00 stands and leaves 50.00, while 40.00 against 100.00 is replaced by 70.00 and leaves
// 30.00. Service sales are not part of the profit but their cost is, hence 0.00 less 56.00.
TEST(ReportTotals, CostTotalAndGrossProfit) {
  struct Case {
    const char* what;
    ReportTotals totals;
    double costTotal;
    const char* printedProfit;
  } cases[] = {
      {"100 gallons at 1.00 for 150.00: no cost floor on the printer", totalsOf({sale('D', 150.0, 100, 1.0f)}), 100.0,
       "GROSS PROFIT       $50.00"},
      {"no unit cost and no default costs: 70 % of the amount", totalsOf({sale('D', 100.0, 100, 0.0f)}), 70.0,
       "GROSS PROFIT       $30.00"},
      {"a cost below half the fuel sales is floored at 70 % on the printer", totalsOf({sale('D', 100.0, 100, 0.4f)}),
       40.0, "GROSS PROFIT       $30.00"},
      {"a service sale without gallons costs 70 % of its amount", totalsOf({sale('S', 80.0, 0, 0.0f)}), 56.0,
       "GROSS PROFIT      -$56.00"},
      {"a payment has no cost", totalsOf({sale('P', 50.0, 10, 1.0f)}), 0.0, "GROSS PROFIT        $0.00"},
  };
  for (const Case& c : cases) {
    // The stored cost is the one before any floor: 40.00 here, although the printed profit of
    // 30.00 implies 70.00.
    EXPECT_NEAR(c.totals.costTotal, c.costTotal, 1e-5) << c.what;
    EXPECT_EQ(printedGrossProfit(c.totals), kAt30 + c.printedProfit) << c.what;
  }
  ReportTotals service = totalsOf({sale('S', 80.0, 0, 0.0f)});
  EXPECT_DOUBLE_EQ(service.serviceSales, 80.0);
  EXPECT_DOUBLE_EQ(service.fuelSales, 0.0);
  ReportTotals payment = totalsOf({sale('P', 50.0, 10, 1.0f)});
  // Payments are totalled as a positive amount, although the item's own line amount is negative.
  // The 10 gallons given with the payment are not counted.
  EXPECT_DOUBLE_EQ(payment.payments, 50.0);
  EXPECT_FLOAT_EQ(payment.reportGallons, 0.0f);
}

TEST(ReportTotals, ScreenBlockSplitsTheDieselTax) {
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  ReportTotals t = totalsOf({sale('D', 100.0, 100, 1.0f, 35.10f), sale('P', 40.0, 0, 0)});
  writeScreenTotals(cx, t);
  std::string expected;
  for (const char* line : {"RECEIVABLES       $135.10", "PAYMENTS           $40.00",
                           " DISCOUNTS          $0.00       $40.00", "FUEL SALES        $100.00",
                           "SERVICE SALES       $0.00", "SALES TAX           $0.00", "DIESEL TAX         $35.10",
                           "  FED  TAX         $15.10", "  STATE TAX        $20.00", "GROSS PROFIT        $0.00"})
    expected += kAt30 + line + "\n";
  // The ten lines above and these fifteen empty ones make up the 25 rows of the screen, so stray
  // text further down fails too.
  expected += std::string(15, '\n');
  EXPECT_EQ(screenText(cx.screen), expected);
}

// The diesel tax has no line of its own here but is still inside the receivables of 135.10.
TEST(ReportTotals, PrinterBlockHasRuleAndGallonsButNoDieselLines) {
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  ReportTotals t = totalsOf({sale('D', 100.0, 100, 1.0f, 35.10f)});
  writePrinterTotals(cx, t);
  // Trailing blanks after the rule and the payments are part of the expected text.
  std::vector<std::string> expected = {std::string(35, ' ') + "========== ",
                                       kAt30 + "GALLONS    100.0",
                                       kAt30 + "RECEIVABLES       $135.10",
                                       kAt30 + "PAYMENTS            $0.00 ",
                                       kAt30 + " DISCOUNTS          $0.00        $0.00",
                                       kAt30 + "FUEL SALES        $100.00",
                                       kAt30 + "SERVICE SALES       $0.00",
                                       kAt30 + "SALES TAX           $0.00",
                                       kAt30 + "GROSS PROFIT        $0.00"};
  EXPECT_EQ(linesOf(host.printed), expected);
}

// Product table with a second D and a tax text that is no number, to show which entry collects the
// sales and what such a rate yields.
class ProductSalesTest : public ::testing::Test {
 protected:
  ProductSalesTest() {
    cx.host = &host;
    InstallationWriter w;
    w.products({{'D', "FUEL OIL #2", ".05"},
                {'K', "KEROSENE", "0.02G", "x", "", ".01"},
                {'S', "SERVICE", ".05"},
                {'D', "DUPLICATE D", ".05"},
                {'I', "OTHER", ""}});
    // The table is read only after the writer has closed the product file.
    sums = loadProductCodes(cx, 3);
  }
  // Declared first so that it exists before the constructor writes files and goes away after the
  // other members.
  ScratchDir dir;
  HeadlessHost host;
  Context cx;
  ProductSums sums;
};

// D is taxed on its amount, 5 % of 200.00 being 10.00. K mixes both kinds: 0.02 on 500 gallons is
// 10.00 and 1 % of 600.00 is 6.00, while the "x" gives 0.00.
TEST_F(ProductSalesTest, TaxesPerAmountAndPerGallonAndOnlySoldProducts) {
  // Stops the test on a wrong size, because the lines below index into the sums.
  ASSERT_EQ(sums.size(), 5u);
  addToProductSums(sums, 'D', 100.0f, 200.0);
  addToProductSums(sums, 'K', 500.0f, 600.0);
  addToProductSums(sums, 'S', 0.0f, 80.0);  // sales but no gallons: not listed
  addToProductSums(sums, 'A', 5.0f, 7.5);   // counted under I
  addToProductSums(sums, 'Z', 9.0f, 9.0);   // not in the table
  // The service amount is collected even though the product is left out of the list.
  EXPECT_FLOAT_EQ(sums[2].productAmount, 80.0f);
  EXPECT_FLOAT_EQ(sums[3].productQuantity, 0.0f);  // only the first D counts
  writeProductSales(cx, kToPrinter, sums, 3);
  std::vector<std::string> expected = {
      kAt30 + " PRODUCT SALES",
      std::string(70, '-'),
      "PRODUCT SOLD            QUANTITY      TOTAL SALES  TAX 1  TAX 2  TAX 3  TAX 4",
      "",
      "FUEL OIL #2              100.0         $200.00   10.00    0.00    0.00    0.00",
      "KEROSENE                 500.0         $600.00   10.00    0.00    0.00    6.00",
      "OTHER                      5.0           $7.50    0.00    0.00    0.00    0.00",
  };
  EXPECT_EQ(linesOf(host.printed), expected);
}

// The quantity 0.008 becomes 0.01, so the product is still listed although one decimal shows it as
// 0.0. The tax is then taken from the rounded 200.01.
TEST_F(ProductSalesTest, ScreenRoundsQuantityAndAmountBeforeTheTaxes) {
  addToProductSums(sums, 'D', 0.004f, 100.006);
  addToProductSums(sums, 'D', 0.004f, 100.006);  // 200.012 rounds to 200.01
  writeProductSales(cx, kToScreen, sums, 3);
  // The rounded values are written back into the sums, not just shown.
  EXPECT_FLOAT_EQ(sums[0].productQuantity, 0.01f);
  EXPECT_FLOAT_EQ(sums[0].productAmount, 200.01f);
  EXPECT_EQ(rowOf(screenText(cx.screen), 3),
            "PRODUCT SOLD          QUANTITY     TOTAL SALES   TAX 1   TAX 2   TAX 3   TAX 4");
  EXPECT_EQ(rowOf(screenText(cx.screen), 5),
            "FUEL OIL #2                0.0         $200.01   10.00    0.00    0.00    0.00");
}

// The comparison is by character code: '@' stands directly before 'A' and digits lie lower still,
// while 'B' and the lower-case 'a' lie above and stay as they are.
TEST(ProductCode, AAndEverythingBeforeItCountAsI) {
  EXPECT_EQ(productCodeOf('A'), 'I');
  EXPECT_EQ(productCodeOf('@'), 'I');
  EXPECT_EQ(productCodeOf('1'), 'I');
  EXPECT_EQ(productCodeOf('B'), 'B');
  EXPECT_EQ(productCodeOf('a'), 'a');
}

}  // namespace
}  // namespace qdx::testing
