// Every program driven from a key file with QDX_BATCH=1 on a small demo
// installation: the screen it prints when the keys are used up, the files it
// wrote, the program it chains to reading the rest of the same input, and the
// exit status of a run that stops through the error report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/datafiles/customer_master.h"
#include "common/foundation/record_file.h"
#include "tests/office/office_fixture.h"

namespace qdx::testing {
namespace {

// The nightly report's key file as the user guide gives it, DAY standing for
// yesterday's date: a summary to the printer, then END, which goes to the
// main menu.
constexpr const char* kNightlyKeys =
    "P{Enter}\n"
    "DAY{Enter}\n"
    "DAY{Enter}\n"
    "N{Enter}\n"
    "S{Enter}\n"
    "{Enter}END{Enter}\n";

std::string withDay(std::string keys, const std::string& day) {
  for (std::size_t at; (at = keys.find("DAY")) != std::string::npos;) keys.replace(at, 3, day);
  return keys;
}

// Sets the balance text of annex record `record`, through the annex module.
void setAnnexBalance(int record, double balance) {
  static int r;
  static double b;
  r = record;
  b = balance;
  Session s;
  s.run(
      [](Context& cx) {
        openCustomerAnnex(cx, 4, FilePlace::CurrentDirectory);
        writeBalance(cx, 4, r, b);
        closeAllFiles(cx);
      },
      "");
}

class BatchRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!faketimeAvailable()) GTEST_SKIP() << "faketime is not installed";
    makeDemo(12);
  }
  ScratchDir dir;
};

TEST_F(BatchRunTest, AcctviewListsACustomerAndStoresTheBalanceShown) {
  setAnnexBalance(6, 1.0);
  BatchRun run = runBatch("ACCTVIEW", "S{Enter}5{Enter}{Enter}{Enter}");
  ASSERT_EQ(run.status, 0) << run.screen << run.errors;
  EXPECT_EQ(rowOf(run.screen, 1).substr(0, 4), "   5") << run.screen;
  EXPECT_NE(run.screen.find("INV/CHK TYPE       DATE       AMOUNT"), std::string::npos) << run.screen;
  EXPECT_NE(run.screen.find("DO YOU WISH TO SEE THE ARCHIVED ITEMS N"), std::string::npos) << run.screen;
  // The balance of the totals line (its second amount) went to the annex.
  std::size_t sales = run.screen.find(" SALES=");
  ASSERT_NE(sales, std::string::npos) << run.screen;
  std::size_t first = run.screen.find('$', sales), second = run.screen.find('$', first + 1);
  std::string shown = run.screen.substr(second + 1, run.screen.find(' ', second) - second - 1);
  std::erase(shown, ',');
  EXPECT_NE(dumpRecord("CUSTANEX.QDX", 6).find("balanceText=\" " + shown), std::string::npos)
      << shown << "\n"
      << dumpRecord("CUSTANEX.QDX", 6);
}

// Also the chained run: END in DAYSUMM starts MENUHUB, which takes the rest.
TEST_F(BatchRunTest, NightlySummaryGoesToThePrinterAndTheMenuReadsTheRestOfTheInput) {
  BatchRun run = runBatch("DAYSUMM", withDay(kNightlyKeys, "01/14/25") + "7", "QDX_PRINTER=night.prn");
  ASSERT_EQ(run.status, 0) << run.screen << run.errors;
  EXPECT_NE(run.screen.find("MAIN MENU"), std::string::npos) << run.screen;
  EXPECT_NE(run.screen.find("Your choice: 7"), std::string::npos) << run.screen;
  std::string printed = readFile("night.prn");
  EXPECT_NE(printed.find("DAYS TRANSACTION REPORT"), std::string::npos) << printed;
  EXPECT_NE(printed.find("01/14/25 - 01/14/25"), std::string::npos) << printed;
  EXPECT_NE(printed.find("GROSS PROFIT"), std::string::npos) << printed;
  EXPECT_NE(printed.find("PRODUCT SALES"), std::string::npos) << printed;
}

TEST_F(BatchRunTest, DelvplanAddsAnOrderAndTheTicketMessageAtEnd) {
  std::string before = dump("SCHEDULE.QDX");
  ASSERT_NE(before.find("nextFreeRecord=6"), std::string::npos) << before;
  // Down over the four orders to the new entry; customer 3, 150 gallons.
  BatchRun run = runBatch("DELVPLAN",
                          "{Down}{Down}{Down}{Down}3{Enter}150 {Enter}01/20/25{Enter}3.49{Enter}END{Enter}"
                          "10 CENTS OFF IF PAID BY 02/15/25{Enter}",
                          "QDX_SCREENS=1");
  ASSERT_EQ(run.status, 0) << run.screen << run.errors;
  EXPECT_NE(run.screen.find("SCHEDULE  EDIT"), std::string::npos);
  EXPECT_NE(run.screen.find("ENTER MESSAGE FOR TICKETS"), std::string::npos);
  EXPECT_NE(run.screen.rfind("MAIN MENU"), std::string::npos);
  EXPECT_NE(dumpRecord("SCHEDULE.QDX", 1).find("nextFreeRecord=7"), std::string::npos);
  EXPECT_EQ(dumpRecord("SCHEDULE.QDX", 6),
            "6 entry customerRecord=4 scheduleDate=\"01/20/25\" orderedAmount=\"150 \" quotedPrice=3.49");
  EXPECT_NE(dumpRecord("CUSTOMER.QDX", 1).find("ticketMessage=\"10 CENTS OFF IF PAID BY 02/15/25"), std::string::npos)
      << dumpRecord("CUSTOMER.QDX", 1);
}

TEST_F(BatchRunTest, ItemfixRetypesOneFieldAndKeepsTheRestOfTheRecord) {
  std::string before = dumpRecord("AROPEN.QDX", 3);
  BatchRun run = runBatch("ITEMFIX",
                          "S{Enter}2{Enter}4{Enter}{Enter}"
                          // line 3: seven fields kept, the amount retyped, two kept
                          "3{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}123.45{Enter}{Enter}{Enter}");
  ASSERT_EQ(run.status, 0) << run.screen << run.errors;
  EXPECT_NE(run.screen.find("ENTER LINE TO CHANGE"), std::string::npos) << run.screen;
  EXPECT_EQ(rowOf(run.screen, 5).substr(0, 6), "   3  ") << run.screen;
  std::string after = dumpRecord("AROPEN.QDX", 3);
  std::size_t at = before.find(" amount="), end = before.find(' ', at + 1);
  ASSERT_NE(at, std::string::npos) << before;
  EXPECT_EQ(after, before.substr(0, at) + " amount=123.45" + before.substr(end)) << before;
}

TEST_F(BatchRunTest, SvchistShowsTheHistoryAndWritesNothing) {
  std::string history = readFile("SALEHIST"), master = readFile("CUSTOMER.QDX");
  BatchRun run = runBatch("SVCHIST", "S{Enter}5{Enter}{Enter}{Enter}");
  ASSERT_EQ(run.status, 0) << run.screen << run.errors;
  EXPECT_NE(run.screen.find("LAST SALE"), std::string::npos) << run.screen;
  // The default range on the office's day, 09/01/24 to 12/31/25, holds the
  // customer's entry of 10/14/24 but not those of the seasons before.
  EXPECT_NE(run.screen.find("10/14/24 ANNUAL BURNER TUNE-UP & CLEANING"), std::string::npos) << run.screen;
  EXPECT_EQ(run.screen.find("10/14/23"), std::string::npos) << run.screen;
  ASSERT_NE(dump("SALEHIST").find("customerRecord=6 serviceDate=\"10/14/23\""), std::string::npos);
  EXPECT_NE(run.screen.find("Press ENTER for next customer"), std::string::npos) << run.screen;
  EXPECT_EQ(readFile("SALEHIST"), history);
  EXPECT_EQ(readFile("CUSTOMER.QDX"), master);
}

TEST_F(BatchRunTest, GoodstabAddsAProductOnTheFreeLine) {
  ASSERT_EQ(dumpRecord("PRODTABL.QDX", 9), "");
  BatchRun run = runBatch("GOODSTAB",
                          "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}X{Enter}n{Enter}.05{Enter}"
                          "{Enter}{Enter}{Enter}699{Enter}TEST PRODUCT{Enter}");
  ASSERT_EQ(run.status, 0) << run.screen << run.errors;
  EXPECT_NE(rowOf(run.screen, 15).find("TEST PRODUCT"), std::string::npos) << run.screen;
  EXPECT_NE(rowOf(run.screen, 23).find("Enter product code or END"), std::string::npos) << run.screen;
  EXPECT_EQ(dumpRecord("PRODTABL.QDX", 9),
            "9 product productCode=\"X\" stateTaxable=\"N\" productName=\"TEST PRODUCT        \" taxRate1=\".05     \" "
            "ledgerCode=699 taxRate2=\"        \" taxRate3=\"        \" taxRate4=\"        \"");
}

TEST_F(BatchRunTest, FilecutKeepsTheBackupAndGoesOnToCustomerMaintenance) {
  std::string old = readFile("CUSTOMER.QDX");
  ASSERT_EQ(old.size(), 13u * 256);
  BatchRun run = runBatch("FILECUT", "8{Enter}");
  ASSERT_EQ(run.status, 0) << run.screen << run.errors;
  EXPECT_NE(run.screen.find("ACCTEDIT"), std::string::npos) << run.screen;
  EXPECT_EQ(readFile("CUSTOMER.OLD"), old);
  EXPECT_EQ(readFile("CUSTOMER.QDX"), old.substr(0, 8 * 256));
  EXPECT_FALSE(fileThere("CUSTNEW.QDX"));
}

TEST_F(BatchRunTest, AnErrorReportEndsTheRunWithStatusOne) {
  // An open-item "file" that cannot be opened: the file access error report,
  // whether or not the script has a key left for its Press ENTER.
  std::filesystem::remove("AROPEN.QDX");
  std::filesystem::create_directory("AROPEN.QDX");
  for (const char* keys : {"", "{Enter}"}) {
    BatchRun run = runBatch("DAYSUMM", keys);
    EXPECT_EQ(run.status, 1) << "keys \"" << keys << "\"\n" << run.screen;
    EXPECT_NE(rowOf(run.screen, 22).find("**** FILE ACCESS ERROR"), std::string::npos) << run.screen;
    EXPECT_NE(rowOf(run.screen, 23).find("PLEASE RECORD & CALL SUPPORT,Press ENTER"), std::string::npos) << run.screen;
  }
}

}  // namespace
}  // namespace qdx::testing
