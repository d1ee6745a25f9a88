// The office's day in a real 80x25 terminal: each program's main path under
// tmux on the full demo installation, dated January 15, 2025 by faketime,
// with the screens it shows and the files it writes. Every wait is bounded
// and prints the pane it saw.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/office/office_fixture.h"

namespace qdx::testing {
namespace {

// Each test gets its own installation in its own directory. Members are destroyed in reverse
// order, so `term` goes before the directory its program runs in.
class OfficeDayTerminal : public ::testing::Test {
 protected:
  // A skip in the macro returns from SetUp, so no installation is made and the test body doesn't
  // run.
  void SetUp() override {
    QDX_NEEDS_TERMINAL_TOOLS();
    makeDemo();
  }
  void start(const std::string& program, const std::string& shown) {
    term = std::make_unique<TmuxSession>(dir.path(), program, "QDX_PRINTER=office.prn " + onOfficeDay());
    ASSERT_TRUE(term->waitFor(shown)) << term->capture();
  }
  // Types `text` and presses Enter.
  void enter(const std::string& text = "") {
    // With no text only Enter is sent, which accepts the default or keeps the field as it stands.
    if (!text.empty()) term->sendText(text);
    term->sendKeys("Enter");
  }
  // A miss is recorded without ending the test, so the steps after it still run and the teardown
  // is the usual one.
  void expectShown(const std::string& text, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    EXPECT_TRUE(term->waitFor(text, timeout)) << "waiting for \"" << text << "\"\n" << term->capture();
  }
  ScratchDir dir;
  std::unique_ptr<TmuxSession> term;
};

TEST_F(OfficeDayTerminal, AcctviewStatusOfACustomerAndBackToTheMenu) {
  start("ACCTVIEW", "ENTER WHERE YOU WISH THE REPORT PRINTED");
  enter();
  expectShown("ENTER CUSTOMER #,PHONE #, NAME or 0 to EXIT");
  // A customer's record number is one above the number typed, so customer 5 is read back below as
  // annex record 6.
  enter("5");
  expectShown("ENTER FIRST DATE TO INCLUDE (ENTER FOR ALL)     09/01/24");
  enter();
  expectShown("ENTER LAST DATE TO INCLUDE (ENTER FOR ALL)      12/31/25");
  enter();
  expectShown("DO YOU WISH TO SEE THE ARCHIVED ITEMS");
  std::string screen = term->capture();
  EXPECT_EQ(rowOf(screen, 1).substr(0, 4), "   5") << screen;
  EXPECT_NE(screen.find(" BALANCE FORWARD"), std::string::npos) << screen;
  EXPECT_NE(screen.find("============"), std::string::npos) << screen;
  // The balance shown went to the annex.
  std::size_t sales = screen.find(" SALES=");
  ASSERT_NE(sales, std::string::npos) << screen;
  // The inner search finds the sales amount's dollar sign and the outer one the next, which
  // belongs to the balance.
  std::size_t second = screen.find('$', screen.find('$', sales) + 1);
  // Cuts from after the dollar sign to the next space; "$1,234.50 " gives 1,234.50, and the erase
  // below leaves 1234.50, since the annex text is compared without commas.
  std::string shown = screen.substr(second + 1, screen.find(' ', second) - second - 1);
  std::erase(shown, ',');

  enter();  // no archive: the output question again
  expectShown("ENTER WHERE YOU WISH THE REPORT PRINTED");
  enter();
  enter("END");
  expectShown("MAIN MENU");
  // The balance shown went to the annex (readable once ACCTVIEW has let go).
  EXPECT_NE(dumpRecord("CUSTANEX.QDX", 6).find("balanceText=\" " + shown), std::string::npos)
      << shown << "\n"
      << dumpRecord("CUSTANEX.QDX", 6);
}

TEST_F(OfficeDayTerminal, DaysummPrintsYesterdaysSummary) {
  start("DAYSUMM", "DAILY DELIVERY REPORT");
  enter("P");
  enter("01/14/25");
  enter("01/14/25");
  enter();
  enter("S");
  // A printed report brings the questions back at once, with "S" again.
  expectShown("ON (S)CREEN , (P)RINTER or (F)ILE   S");
  enter();
  enter("END");
  // Waiting for the menu means DAYSUMM has moved on before its printer file is read.
  expectShown("MAIN MENU");
  std::string printed = readFile("office.prn");
  EXPECT_NE(printed.find("01/14/25 - 01/14/25"), std::string::npos) << printed;
  EXPECT_NE(printed.find("GROSS PROFIT"), std::string::npos) << printed;
  EXPECT_NE(printed.find("PRODUCT SALES"), std::string::npos) << printed;
}

TEST_F(OfficeDayTerminal, DelvplanAddsAnOrderAndSavesAtEnd) {
  std::string header = dumpRecord("SCHEDULE.QDX", 1);
  ASSERT_NE(header.find("nextFreeRecord="), std::string::npos) << header;
  // The 15 skips the length of "nextFreeRecord=". Orders start at record 2, so a value of 6 means
  // records 2 to 5 are taken, and four Downs reach the new entry.
  int next = std::stoi(header.substr(header.find("nextFreeRecord=") + 15));
  start("DELVPLAN", "ENTER CUSTOMER #,PHONE, NAME ,END");
  // Down over every order to the new entry.
  for (int i = 2; i < next; ++i) term->sendKeys("Down");
  expectShown("║0                    │");  // the new entry's customer field
  enter("3");
  expectShown("Enter AMOUNT of FUEL ORDERED, or 'FILL'");
  enter("150");
  expectShown("Enter SCHEDULED DELIVERY DATE");
  enter("01/20/25");
  expectShown("Enter QUOTED PRICE/GALLON");
  enter("3.49");
  expectShown("│150    │");
  enter("END");
  expectShown("ENTER MESSAGE FOR TICKETS");
  // An empty answer gives no new ticket message; the order itself is checked once the menu shows.
  enter();
  expectShown("MAIN MENU");
  EXPECT_EQ(dumpRecord("SCHEDULE.QDX", next), std::to_string(next) +
                                                  " entry customerRecord=4 scheduleDate=\"01/20/25\" "
                                                  "orderedAmount=\"150 \" quotedPrice=3.49");
}

TEST_F(OfficeDayTerminal, ItemfixListsAndRetypesAnAmount) {
  start("ITEMFIX", "OPEN ITEM DETAIL EDIT");
  // Taken before any key is sent, so it holds the record as it was before the edit.
  std::string before = dumpRecord("AROPEN.QDX", 3);
  enter();
  enter("2");
  enter("4");
  enter();
  expectShown("ENTER LINE TO CHANGE");
  EXPECT_EQ(rowOf(term->capture(), 3).substr(0, 4), "   2") << term->capture();
  enter("3");
  // Seven Enters keep the fields ahead of the amount; after it, two more keep the remaining ones.
  for (int i = 0; i < 7; ++i) enter();
  enter("123.45");
  enter();
  enter();
  expectShown("ENTER LINE TO CHANGE");
  // Searching from `at + 1` passes the space before "amount=", so `end` is the space after the old
  // value. Everything outside that stretch must come back unchanged.
  std::size_t at = before.find(" amount="), end = before.find(' ', at + 1);
  EXPECT_EQ(dumpRecord("AROPEN.QDX", 3), before.substr(0, at) + " amount=123.45" + before.substr(end));
  enter();  // back to the first screen; S, then no first line leaves
  expectShown("ON (S)CREEN , (P)RINTER or (F)ILE   S");
  enter();
  expectShown("ENTER FIRST LINE TO DISPLAY");
  enter();
  expectShown("MAIN MENU");
}

TEST_F(OfficeDayTerminal, SvchistReportsACustomerAndGoesToInvoicing) {
  start("SVCHIST", "SERVICE HISTORY");
  std::string history = readFile("SALEHIST");
  expectShown("09/01/24");
  expectShown("12/31/25");
  enter();
  enter("5");
  // Replaces the offered 09/01/24, so that the range covers 2024 and 2025 in full.
  enter("01/01/24");
  enter();
  expectShown("Press ENTER for next customer");
  // Customer 5's entries of 2024 and 2025, and none of the years before.
  std::string all = dump("SALEHIST"), screen = term->capture();
  // Counts the entries expected on screen, so the loop can't pass merely because the customer has
  // none in range.
  int listed = 0;
  for (std::size_t at = all.find("customerRecord=6 "); at != std::string::npos;
       at = all.find("customerRecord=6 ", at + 1)) {
    std::string date = all.substr(all.find("serviceDate=\"", at) + 13, 8);
    // Whole years are in range, so the year alone decides: 10/14/24 must be shown and 10/14/23
    // must not.
    bool inRange = date.ends_with("/24") || date.ends_with("/25");
    EXPECT_EQ(screen.find(date + " ") != std::string::npos, inRange) << date << "\n" << screen;
    listed += inRange;
  }
  EXPECT_GT(listed, 0) << all;
  // PgDn reports customer 6 directly, asking only the dates.
  term->sendKeys("PgDn");
  // The old report already shows this text, so it has to vanish first, or the later wait for it
  // could succeed on the old screen.
  ASSERT_TRUE(waitForGone(*term, "Press ENTER for next customer")) << term->capture();
  expectShown("01/01/24");
  enter();
  enter();
  expectShown("Press ENTER for next customer");
  EXPECT_EQ(rowOf(term->capture(), 1).find("JOHNSON, WALTER"), std::string::npos) << term->capture();
  enter();
  expectShown("ENTER CUSTOMER #,PHONE #, NAME or 0 to EXIT");
  enter();
  enter("0");
  expectShown("INVOICER");
  EXPECT_EQ(readFile("SALEHIST"), history);
}

TEST_F(OfficeDayTerminal, GoodstabAddsAProductAndGoesToTheUtilitiesMenu) {
  start("GOODSTAB", "Enter product code or END");
  // Records are 64 bytes with no header record: a 512-byte file holds 8 products, so 8 Downs reach
  // the free line, which becomes record 9.
  int products = static_cast<int>(readFile("PRODTABL.QDX").size() / 64);
  for (int i = 0; i < products; ++i) term->sendKeys("Down");
  enter("X");
  expectShown("Is product STATE TAXABLE");
  enter("y");
  expectShown("Enter tax RATE");
  enter(".05");
  // Three empty answers leave the second to fourth tax rates blank.
  enter();
  enter();
  enter();
  expectShown("Enter GENERAL LEDGER sales code");
  enter("699");
  expectShown("Enter PRODUCT DESCRIPTION");
  enter("TEST PRODUCT");
  expectShown("Enter product code or END");
  EXPECT_NE(dumpRecord("PRODTABL.QDX", products + 1)
                .find("productCode=\"X\" stateTaxable=\"Y\" productName=\"TEST PRODUCT        \" taxRate1=\".05     \" "
                      "ledgerCode=699"),
            std::string::npos)
      << dumpRecord("PRODTABL.QDX", products + 1);
  enter("END");
  expectShown("UTILITIES");
}

TEST_F(OfficeDayTerminal, FilecutTrimsTheMasterAndKeepsTheBackup) {
  std::string old = readFile("CUSTOMER.QDX");
  start("FILECUT", "enter number of good records");
  // Customer records are 256 bytes, so the file size gives the count the program should show.
  EXPECT_NE(term->capture().find("record in file =  " + std::to_string(old.size() / 256)), std::string::npos)
      << term->capture();
  enter("100");
  expectShown("ACCTEDIT");
  EXPECT_EQ(readFile("CUSTOMER.OLD"), old);
  // The first 100 records, 25600 bytes, must stay byte for byte, while the backup holds the whole
  // old file.
  EXPECT_EQ(readFile("CUSTOMER.QDX"), old.substr(0, 100 * 256));
}

}  // namespace
}  // namespace qdx::testing
