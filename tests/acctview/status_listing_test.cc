// The customer status listing, run headless through the whole program on
// small installations.
#include <gtest/gtest.h>

#include "common/datafiles/customer_master.h"
#include "programs/ACCTVIEW/status_inquiry.h"
#include "tests/acctview/status_fixture.h"

namespace qdx::testing {
namespace {

using status::Customer;
using status::Item;

// Keys up to the archive question for customer 1 with the default dates
// (09/01/87 to 12/31/88 on the clock of 12/28/88): screen or printer.
constexpr char kListOnScreen[] = "{Enter}1{Enter}{Enter}{Enter}";
constexpr char kListOnPrinter[] = "P{Enter}1{Enter}{Enter}{Enter}";

class StatusListingTest : public ::testing::Test {
 protected:
  StatusListingTest() {
    in.control();
    in.degreeDays({87, 88, 89}, [](int) { return 10; });
    s.host.setClock(1988, 12, 28);
  }
  Customer customer() {
    Customer c;
    c.kFactor = 4.0f;
    c.budget = 100;
    return c;
  }
  HeadlessResult run(const std::string& keys) { return s.run(customerStatusInquiry, keys); }
  std::string annexBalance(int record) {
    return readFile("CUSTANEX.QDX").substr(static_cast<std::size_t>(record - 1) * 128, 8);
  }

  ScratchDir dir;
  status::Installation in;
  Session s;
};

// One of everything: an item before the first date, a first delivery, a
// truck load, a payment, a B entry, a service call and a delivery that is
// projected. Degree days are 10 a day.
std::vector<Item> mixedItems() {
  return {{.ticket = "T100", .date = "06/15/87", .amount = 100.0, .gallons = 80, .price = 1.25f},
          {.ticket = "T101", .date = "10/05/88", .amount = 120.0, .gallons = 100, .price = 1.2f, .unitCost = 0.9f},
          {.ticket = "LOAD", .date = "10/20/88", .type = 'L', .amount = 600.0, .gallons = 500},
          {.ticket = "CHK1", .date = "11/01/88", .type = 'P', .amount = 50.0},
          {.ticket = "BUD", .date = "11/15/88", .type = 'B', .amount = 30.0, .tankLevel = 40},
          {.ticket = "SVC7", .date = "12/01/88", .type = 'S', .amount = 45.0},
          {.ticket = "T102", .date = "12/20/88", .amount = 150.0, .gallons = 150, .price = 1.0f, .tax = 5.0f}};
}

TEST_F(StatusListingTest, ScreenListingWithBalanceForwardProjectionAndTotals) {
  in.customers({customer()});
  in.items(mixedItems());
  run(std::string(kListOnScreen));
  // The balance forward is the June 1987 sale plus the B entry; the load is
  // left out; the payment is negated with a blank projection column; the
  // service call (no gallons, no K) is projected to its own date at its
  // level; the last delivery gives K = 190 / 150 and 13 days of 16 degree
  // days to 1/02/89. Sales 100 + 120 + 40 + 45 + 150; profit 30 + 30 + 12 +
  // 13.50 + 45 (cost 70 % without a unit cost, 90 with it).
  EXPECT_EQ(status::screenRows(s.last.screen, 1, 13),
            R"(   1   SMITH, JOHN                             802-555-0101
       12 MAIN ST                              LAST PAY  12/01/88 BUDGET = 100
       BURLINGTON VT 05401                     LAST DELIVERY 12/20/88
                  TANK SIZE =  275  RESRV=  50           #2 OIL
INV/CHK TYPE       DATE       AMOUNT     TAX   FUEL  PRICE  K-FACT PROJ DELV DD
 BALANCE FORWARD              $130.00
T101     D        10/05/88    $120.00    0.00  100.0 1.200  4.000
CHK1     P        11/01/88    -$50.00    0.00    0.0 0.000  4.000
SVC7     S        12/01/88     $45.00    0.00    0.0 0.000  4.000 12/01/88 920
T102     D        12/20/88    $155.00    5.00  150.0 1.000  1.267  1/02/89 1309
                         ============
 SALES=      $455.00          $400.00          330.0    PROFIT    130.50

)");
  EXPECT_EQ(s.row(23), " DO YOU WISH TO SEE THE ARCHIVED ITEMS N");
  EXPECT_EQ(annexBalance(2), " 400.00 ");
  EXPECT_EQ(readFile("CUSTANEX.QDX").substr(128 + 8, 15), "ANNEX TEXT KEPT");
}

TEST_F(StatusListingTest, PrinterListingHasNoProjectionTotalsOrAnnex) {
  in.customers({customer()});
  in.items(mixedItems());
  run(std::string(kListOnPrinter));
  EXPECT_EQ(status::printedLines(s.host.printed),
            (std::vector<std::string>{
                "   1 SMITH, JOHN                               802-555-0101",
                "       12 MAIN ST                              LAST PAY  12/01/88 BUDGET = 100",
                "       BURLINGTON VT 05401                     LAST DELIVERY 12/20/88",
                "                  TANK SIZE =  275  RESRV=  50             #2 OIL",
                "INV/CHK TYPE       DATE       AMOUNT  TAX    FUEL   PRICE  K-FACT PROJ DELV DD",
                " BALANCE FORWARD               $130.00",
                "  T101     D       10/05/88     $120.00    0.00  100.0 1.200  4.000",
                "  CHK1     P       11/01/88     -$50.00    0.00    0.0 0.000  4.000",
                "  SVC7     S       12/01/88      $45.00    0.00    0.0 0.000  4.000",
                "  T102     D       12/20/88     $155.00    5.00  150.0 1.000  1.267",
                "                           ============", "                                $400.00         330.0"}));
  // The dialogue stays on the screen; the annex keeps its balance.
  EXPECT_TRUE(s.row(7).starts_with("║ON (S)CREEN , (P)RINTER or (F)ILE   P")) << s.row(7);
  EXPECT_TRUE(s.row(23).starts_with("║DO YOU WISH TO SEE THE ARCHIVED ITEMS N")) << s.row(23);
  EXPECT_EQ(annexBalance(2), "        ");
}

TEST_F(StatusListingTest, CustomerWithoutItemsShowsZeroTotals) {
  in.customers({customer()});
  in.items({});
  run(std::string(kListOnScreen));
  // No line was written, so the rule takes row 6.
  EXPECT_EQ(status::screenRows(s.last.screen, 6, 7), R"(                         ============
 SALES=        $0.00            $0.00            0.0    PROFIT      0.00
)");
  EXPECT_EQ(annexBalance(2), " 0.00   ");
}

TEST_F(StatusListingTest, ProfitOverSalesIsCappedAtSeventyPercent) {
  in.customers({customer()});
  // A credit: cost is 70 % of -100 (no unit cost: 100 x 0.00005 is below
  // 0.01), so the profit -30 exceeds the sales -100 and shows as -70.
  in.items(
      {{.ticket = "CR1", .date = "11/01/88", .type = 'C', .amount = -100.0, .gallons = 100, .unitCost = 0.00005f}});
  run(std::string(kListOnScreen));
  EXPECT_EQ(s.row(9), " SALES=     -$100.00         -$100.00          100.0    PROFIT    -70.00");
}

TEST_F(StatusListingTest, ItemBeforeTheFirstDateIsShownOnceALineIsWritten) {
  in.customers({customer()});
  in.items({{.ticket = "A", .date = "11/01/88", .type = 'P', .amount = 10.0},
            {.ticket = "B", .date = "06/01/87", .type = 'P', .amount = 20.0},
            {.ticket = "C", .date = "12/31/89", .type = 'P', .amount = 40.0}});
  run(std::string(kListOnScreen));
  // Pass 1 had no line yet, so B is in the balance forward as well.
  EXPECT_EQ(status::screenRows(s.last.screen, 6, 9), R"( BALANCE FORWARD              -$20.00
A        P        11/01/88    -$10.00    0.00    0.0 0.000  4.000
B        P        06/01/87    -$20.00    0.00    0.0 0.000  4.000
                         ============
)");
  EXPECT_EQ(annexBalance(2), "-30.00  ");  // C lies after the last date
}

TEST_F(StatusListingTest, ScreenPagesAfterTheFourteenthLine) {
  in.customers({customer()});
  std::vector<Item> items = {{.ticket = "OLD", .date = "01/01/87", .type = 'P', .amount = 1.0}};
  for (int i = 1; i <= 30; ++i)
    items.push_back({.ticket = "P" + std::to_string(i), .date = "11/01/88", .type = 'P', .amount = 1.0 * i});
  in.items(items);
  s.host.keepScreens = true;
  run(std::string(kListOnScreen) + "{Enter}{Enter}");
  // The screen at "Press ENTER to continue": balance forward on row 6, item
  // lines 1 to 14 on rows 7 to 20, the prompt on row 21.
  const std::string& first = s.host.screens[s.host.screens.size() - 3];
  EXPECT_EQ(rowOf(first, 6).substr(0, 37), " BALANCE FORWARD               -$1.00");
  EXPECT_EQ(rowOf(first, 7).substr(0, 3), "P1 ");
  EXPECT_EQ(rowOf(first, 20).substr(0, 3), "P14");
  EXPECT_EQ(rowOf(first, 21).substr(0, 23), "Press ENTER to continue");
  // After Enter: rows 6 to 22 cleared, 15 lines from row 6.
  const std::string& second = s.host.screens[s.host.screens.size() - 2];
  EXPECT_EQ(rowOf(second, 6).substr(0, 3), "P15");
  EXPECT_EQ(rowOf(second, 20).substr(0, 3), "P29");
  EXPECT_EQ(rowOf(second, 21).substr(0, 23), "Press ENTER to continue");
  EXPECT_EQ(status::screenRows(s.last.screen, 6, 8),
            R"(P30      P        11/01/88    -$30.00    0.00    0.0 0.000  4.000
                         ============
 SALES=        $0.00         -$466.00            0.0    PROFIT      0.00
)");
}

TEST_F(StatusListingTest, PrinterPagesAfterTheFiftyFifthLineThenEveryFiftySixth) {
  in.customers({customer()});
  std::vector<Item> items;
  for (int i = 1; i <= 120; ++i)
    items.push_back({.ticket = "P" + std::to_string(i), .date = "11/01/88", .type = 'P', .amount = 1.0});
  in.items(items);
  run(std::string(kListOnPrinter));
  std::vector<std::string> lines = status::printedLines(s.host.printed);
  std::vector<std::size_t> ejects;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == "\f") ejects.push_back(i);
  ASSERT_EQ(ejects.size(), 2u);
  // Five header lines, 55 items, the eject, the five-line page header, 56
  // items, the eject, the page header, the last 9 items and the totals.
  EXPECT_EQ(ejects[0], 5u + 55u);
  EXPECT_EQ(lines[ejects[0] - 1].substr(0, 6), "  P55 ");
  EXPECT_EQ(lines[ejects[0] + 1], "  SMITH, JOHN                          802-555-0101");
  EXPECT_EQ(lines[ejects[0] + 2], "  12 MAIN ST                           LAST PAY  12/01/88");
  EXPECT_EQ(lines[ejects[0] + 3], "  BURLINGTON VT 05401                  LAST SALE 12/20/88");
  EXPECT_EQ(lines[ejects[0] + 4], "             TANK SIZE =  275  RESRV=  50            #2 OIL");
  EXPECT_EQ(lines[ejects[0] + 5].substr(0, 12), "INV/CHK TYPE");
  EXPECT_EQ(lines[ejects[0] + 6].substr(0, 6), "  P56 ");
  EXPECT_EQ(ejects[1] - ejects[0], 1u + 5u + 56u);
  EXPECT_EQ(lines.back(), "                               -$120.00           0.0");
}

TEST_F(StatusListingTest, ArchivedItemsFollowWithoutTotals) {
  in.customers({customer(), Customer{.number = 2, .name = "JONES, ANN", .phone = "802-555-0202"}});
  in.items({{.ticket = "OPEN", .date = "11/01/88", .type = 'P', .amount = 10.0}});
  in.archive({{.ticket = "ARC1", .date = "10/01/88", .type = 'P', .amount = 5.0},
              {.customer = 2, .ticket = "OTHER", .date = "10/02/88", .type = 'P', .amount = 7.0},
              {.ticket = "ARC2", .date = "10/03/88", .type = 'P', .amount = 6.0}});
  run(std::string(kListOnScreen) + "y{Enter}");
  // Totals on rows 8 and 9 end the open items; the archived ones start
  // three rows below the row counter (8 + 3), and the prompt for the next
  // customer (its field holding the cursor) is two rows below the row
  // after the last of them.
  EXPECT_EQ(status::screenRows(s.last.screen, 7, 15),
            R"(OPEN     P        11/01/88    -$10.00    0.00    0.0 0.000  4.000
                         ============
 SALES=        $0.00          -$10.00            0.0    PROFIT      0.00

ARC1     P        10/01/88     -$5.00    0.00    0.0 0.000  4.000
ARC2     P        10/03/88     -$6.00    0.00    0.0 0.000  4.000


 Press ENTER for next customer   ▒
)");
  EXPECT_EQ(annexBalance(2), "-10.00  ");  // the archive listing stores nothing
}

TEST_F(StatusListingTest, AfterAPrinterListingTheNextCustomerPromptIsOnRow21) {
  in.customers({customer()});
  in.items({{.ticket = "OPEN", .date = "11/01/88", .type = 'P', .amount = 10.0}});
  in.archive({});
  run(std::string(kListOnPrinter) + "y{Enter}");
  EXPECT_TRUE(s.row(21).starts_with("║Press ENTER for next customer")) << s.row(21);
}

TEST_F(StatusListingTest, FirstDeliveryNeverShowsAnotherCustomersTarget) {
  in.customers({customer(), Customer{.number = 2, .name = "JONES, ANN", .phone = "802-555-0202", .kFactor = 3.0f}});
  in.items({{.ticket = "A1", .date = "11/01/88", .amount = 100.0, .gallons = 100},
            {.ticket = "A2", .date = "12/01/88", .amount = 100.0, .gallons = 150},
            {.customer = 2, .ticket = "B1", .date = "12/05/88", .amount = 80.0, .gallons = 80}});
  // Customer 1 (projection made), no archive, then customer 2.
  run(std::string(kListOnScreen) + "{Enter}{Enter}2{Enter}{Enter}{Enter}");
  EXPECT_EQ(s.row(7), "B1       D        12/05/88     $80.00    0.00   80.0 0.000  3.000");
}

TEST_F(StatusListingTest, SlotOfAnotherCustomerIsDroppedBeforeItsDateIsChecked) {
  in.customers({customer(), Customer{.number = 2, .name = "JONES, ANN", .phone = "802-555-0202"}});
  in.items({{.ticket = "A1", .date = "11/01/88", .type = 'P', .amount = 10.0},
            {.customer = 2, .ticket = "B1", .date = "13/05/88", .type = 'P', .amount = 7.0}});
  in.links(1, {2, 3});
  run(std::string(kListOnScreen));
  // The balance-forward pass reads every slot and reports the bad month
  // once; the item pass skips the other customer's item unread.
  EXPECT_EQ(s.host.beeps, 1);
  EXPECT_EQ(s.row(7), "A1       P        11/01/88    -$10.00    0.00    0.0 0.000  4.000");
  EXPECT_EQ(s.row(8).substr(0, 37), "                         ============");
}

TEST_F(StatusListingTest, CustomerPastTheMasterIsEmptyAndNotStored) {
  in.customers({customer()});
  in.items({});
  const std::size_t annexSize = readFile("CUSTANEX.QDX").size();
  run("{Enter}9{Enter}{Enter}{Enter}");
  EXPECT_EQ(rowOf(s.last.screen, 1).substr(0, 5), "   9 ");
  EXPECT_EQ(s.row(7).substr(0, 8), " SALES= ");
  EXPECT_EQ(readFile("CUSTANEX.QDX").size(), annexSize);
}

}  // namespace
}  // namespace qdx::testing
