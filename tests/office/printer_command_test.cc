// Printing through a command (QDX_PRINTER="|command"): the report goes to
// the command's standard input, and a command that fails brings up the
// printer message, after which Enter tries the same print step again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/office/office_fixture.h"

namespace qdx::testing {
namespace {

TEST(PrinterCommand, TheReportArrivesThroughThePipe) {
  if (!faketimeAvailable()) GTEST_SKIP() << "faketime is not installed";
  ScratchDir dir;
  makeDemo(12);
  BatchRun run = runBatch("DAYSUMM", "P{Enter}01/14/25{Enter}01/14/25{Enter}{Enter}S{Enter}",
                          "QDX_PRINTER=" + shellQuote("|sed 's/^/> /' > piped.txt"));
  ASSERT_EQ(run.status, 0) << run.screen;
  EXPECT_FALSE(fileThere("PRINTER.PRN"));
  std::string piped = readFile("piped.txt");
  EXPECT_EQ(piped.rfind(">                        DAYS TRANSACTION REPORT\r\n", 0), 0u) << piped;
  EXPECT_NE(piped.find("> CUSTOMER                  INVOICE TY  GALLONS"), std::string::npos) << piped;
  EXPECT_NE(piped.find(">                              GROSS PROFIT"), std::string::npos) << piped;
  // Every line went through the command.
  for (std::size_t at = 0; at < piped.size(); at = piped.find('\n', at) + 1) {
    ASSERT_EQ(piped.compare(at, 1, ">"), 0) << piped.substr(at, 80);
  }
}

TEST(PrinterCommand, AFailingCommandGivesThePrinterMessageAndEnterRetries) {
  QDX_NEEDS_TERMINAL_TOOLS();
  ScratchDir dir;
  makeDemo();
  // The "printer" takes the report only once READY exists; until then the
  // command ends at once and the report (larger than a pipe holds) fails.
  TmuxSession term(dir.path(), "DAYSUMM",
                   "QDX_PRINTER=" + shellQuote("|test -f READY && cat >> piped.txt") + " " + onOfficeDay());
  ASSERT_TRUE(term.waitFor("DAILY DELIVERY REPORT")) << term.capture();
  term.sendText("P");
  term.sendKeys("Enter");
  term.sendText("09/01/23");
  term.sendKeys("Enter");
  term.sendText("01/15/25");
  term.sendKeys("Enter");
  term.sendKeys("Enter");
  term.sendText("D");
  term.sendKeys("Enter");
  ASSERT_TRUE(
      term.waitFor("*** THERE IS A PROBLEM WITH YOUR PRINTER,PLEASE FIX AND PRESS ENTER", std::chrono::seconds(10)))
      << term.capture();
  EXPECT_FALSE(fileThere("piped.txt"));

  writeFile("READY", "");
  term.sendKeys("Enter");
  // The rest of the report goes through and the selection screen returns
  // with its fixed defaults.
  ASSERT_TRUE(waitForGone(term, "PROBLEM WITH YOUR PRINTER", std::chrono::seconds(10))) << term.capture();
  ASSERT_TRUE(term.waitFor("ON (S)CREEN , (P)RINTER or (F)ILE   S")) << term.capture();
  term.sendKeys("Enter");
  term.sendText("END");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("MAIN MENU")) << term.capture();
  std::string piped = readFile("piped.txt");
  EXPECT_GT(piped.size(), 10000u);
  EXPECT_NE(piped.find("GROSS PROFIT"), std::string::npos) << piped.substr(piped.size() - 500);
  EXPECT_NE(piped.find("PRODUCT SALES"), std::string::npos);
}

}  // namespace
}  // namespace qdx::testing
