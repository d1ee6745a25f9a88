// DAYSUMM in a real 80x25 terminal on the demo installation: the selection
// screen, help on "?", a summary report on the screen and END to the menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"

namespace qdx::testing {
namespace {

TEST(DaysummTerminal, SummaryReportInARealTerminal) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  std::string demo = std::string(QDX_BIN_DIR) + "/qdxtool demo " + dir.path() + " > /dev/null";
  ASSERT_EQ(std::system(demo.c_str()), 0) << "the demo installation could not be made";

  TmuxSession term(dir.path(), "DAYSUMM");
  ASSERT_TRUE(term.waitFor("DAILY DELIVERY REPORT")) << term.capture();
  std::string screen = term.capture();
  EXPECT_NE(screen.find("ITEMS IN FILE"), std::string::npos) << screen;
  EXPECT_NE(screen.find("ON (S)CREEN , (P)RINTER or (F)ILE   S"), std::string::npos) << screen;

  // Help in the first field; ESC leaves it after its first page.
  term.sendText("?");
  ASSERT_TRUE(term.waitFor("DAILY TRANSACTION REPORT")) << term.capture();
  term.sendKeys("Escape");
  ASSERT_TRUE(term.waitFor("ENTER REPORT TYPE")) << term.capture();

  // A summary of October 2025 on the screen.
  term.sendKeys("Enter");
  term.sendText("10/01/25");
  term.sendKeys("Enter");
  term.sendText("10/31/25");
  term.sendKeys("Enter");
  term.sendKeys("Enter");
  term.sendText("S");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("Press ENTER to continue?")) << term.capture();
  EXPECT_NE(term.capture().find("10/01/25 - 10/31/25"), std::string::npos) << term.capture();
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("PRODUCT SALES")) << term.capture();
  screen = term.capture();
  EXPECT_NE(screen.find("GROSS PROFIT"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("FUEL SALES          $0.00"), std::string::npos) << "October has sales: " << screen;
  term.sendKeys("Enter");

  // Back at the selection screen; END leaves for the menu.
  ASSERT_TRUE(term.waitFor("DAILY DELIVERY REPORT")) << term.capture();
  term.sendKeys("Enter");
  term.sendKeys("End");
  EXPECT_TRUE(term.waitFor("MAIN MENU")) << term.capture();
}

}  // namespace
}  // namespace qdx::testing
