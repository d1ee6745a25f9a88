// Two terminals on one installation: a program in a tmux pane holds its
// files while a second program runs as a batch process on the same
// directory. Exclusive opens keep the second program out with the file
// access error report; shared opens let both work.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/office/office_fixture.h"

namespace qdx::testing {
namespace {

class SeveralTerminalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDX_NEEDS_TERMINAL_TOOLS();
    makeDemo(12);
  }
  // The program in the first terminal, on the office's day.
  std::unique_ptr<TmuxSession> firstTerminal(const std::string& program, const std::string& shown) {
    auto term = std::make_unique<TmuxSession>(dir.path(), program, onOfficeDay());
    EXPECT_TRUE(term->waitFor(shown)) << term->capture();
    return term;
  }
  static void expectAccessError(const BatchRun& run) {
    EXPECT_EQ(run.status, 1) << run.screen;
    EXPECT_NE(rowOf(run.screen, 22).find("**** FILE ACCESS ERROR"), std::string::npos) << run.screen;
  }
  ScratchDir dir;
};

TEST_F(SeveralTerminalsTest, AcctviewHoldingTheCustomerMasterStopsDelvplan) {
  auto acctview = firstTerminal("ACCTVIEW", "ENTER WHERE YOU WISH THE REPORT PRINTED");
  std::string schedule = readFile("SCHEDULE.QDX");

  expectAccessError(runBatch("DELVPLAN", ""));
  EXPECT_EQ(readFile("SCHEDULE.QDX"), schedule);

  // Once ACCTVIEW has gone back to the menu the schedule editor opens.
  acctview->sendKeys("Enter");
  acctview->sendText("END");
  acctview->sendKeys("Enter");
  ASSERT_TRUE(acctview->waitFor("MAIN MENU")) << acctview->capture();
  BatchRun second = runBatch("DELVPLAN", "");
  EXPECT_EQ(second.status, 0) << second.screen;
  EXPECT_NE(second.screen.find("SCHEDULE  EDIT"), std::string::npos) << second.screen;
}

TEST_F(SeveralTerminalsTest, ItemfixAndGoodstabWorkSideBySideOnSharedFiles) {
  auto itemfix = firstTerminal("ITEMFIX", "OPEN ITEM DETAIL EDIT");
  auto goodstab = firstTerminal("GOODSTAB", "Enter product code or END");

  // A second ITEMFIX retypes an item and a second GOODSTAB adds a product
  // while the first two hold the same files open.
  BatchRun items = runBatch("ITEMFIX",
                            "S{Enter}3{Enter}3{Enter}{Enter}3{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
                            "{Enter}{Enter}77.50{Enter}{Enter}{Enter}");
  EXPECT_EQ(items.status, 0) << items.screen;
  EXPECT_NE(dumpRecord("AROPEN.QDX", 3).find(" amount=77.5 "), std::string::npos) << dumpRecord("AROPEN.QDX", 3);
  BatchRun products = runBatch("GOODSTAB",
                               "{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}X{Enter}N{Enter}"
                               "{Enter}{Enter}{Enter}{Enter}699{Enter}TEST PRODUCT{Enter}");
  EXPECT_EQ(products.status, 0) << products.screen;
  EXPECT_NE(dumpRecord("PRODTABL.QDX", 9).find("TEST PRODUCT"), std::string::npos);

  // The first GOODSTAB reads a record again when it arrives at it: its free
  // line now holds the product the other terminal added.
  for (int i = 0; i < 8; ++i) goodstab->sendKeys("Down");
  ASSERT_TRUE(goodstab->waitFor("X  │")) << goodstab->capture();
  EXPECT_TRUE(itemfix->running());

  // A program that opens these files exclusively cannot while they are shared.
  expectAccessError(runBatch("DAYSUMM", ""));
}

TEST_F(SeveralTerminalsTest, AnOrderWaitsUntilTheScheduleEditorIsClosed) {
  auto delvplan = firstTerminal("DELVPLAN", "ENTER CUSTOMER #,PHONE, NAME ,END");
  const std::string order = "{Ctrl-O}5{Enter}150{Enter}3.49{Enter}";

  expectAccessError(runBatch("ACCTVIEW", order));
  EXPECT_EQ(dumpRecord("SCHEDULE.QDX", 6), "");

  // END saves the schedule, Enter keeps the ticket message, and the menu
  // comes up: the schedule is free.
  delvplan->sendText("END");
  delvplan->sendKeys("Enter");
  ASSERT_TRUE(delvplan->waitFor("ENTER MESSAGE FOR TICKETS")) << delvplan->capture();
  delvplan->sendKeys("Enter");
  ASSERT_TRUE(delvplan->waitFor("MAIN MENU")) << delvplan->capture();

  BatchRun run = runBatch("ACCTVIEW", order);
  EXPECT_EQ(run.status, 0) << run.screen;
  EXPECT_NE(rowOf(run.screen, 7).find("ON (S)CREEN , (P)RINTER or (F)ILE"), std::string::npos) << run.screen;
  EXPECT_EQ(dumpRecord("SCHEDULE.QDX", 6),
            "6 entry customerRecord=6 scheduleDate=\"01-15-25\" orderedAmount=\"150 \" quotedPrice=3.49");
  EXPECT_NE(dumpRecord("SCHEDULE.QDX", 1).find("nextFreeRecord=7"), std::string::npos);
}

}  // namespace
}  // namespace qdx::testing
