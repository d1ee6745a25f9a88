// ACCTVIEW in a real 80x25 terminal on the demo installation: the dialogue,
// a customer's listing with its header and item lines, and leaving.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"

namespace qdx::testing {
namespace {

std::vector<std::string> lines(const std::string& screen) {
  std::vector<std::string> out;
  std::istringstream in(screen);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(AcctviewTerminal, CustomerListingInARealTerminal) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  std::string demo = std::string(QDX_BIN_DIR) + "/qdxtool demo " + dir.path() + " > /dev/null";
  ASSERT_EQ(std::system(demo.c_str()), 0) << "the demo installation could not be made";

  TmuxSession term(dir.path(), "ACCTVIEW");
  ASSERT_TRUE(term.waitFor("ON (S)CREEN , (P)RINTER or (F)ILE   S")) << term.capture();
  EXPECT_NE(term.capture().find("CUSTOMER  STATUS"), std::string::npos) << term.capture();

  // Customer 1 on the screen, every item up to the default last date.
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("ENTER CUSTOMER #,PHONE #, NAME or 0 to EXIT")) << term.capture();
  term.sendText("1");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("ENTER FIRST DATE TO INCLUDE (ENTER FOR ALL)")) << term.capture();
  term.sendText("        ");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("ENTER LAST DATE TO INCLUDE (ENTER FOR ALL)")) << term.capture();
  term.sendText("        ");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("INV/CHK TYPE       DATE       AMOUNT     TAX   FUEL  PRICE  K-FACT PROJ DELV DD"))
      << term.capture();

  std::vector<std::string> screen = lines(term.capture());
  ASSERT_GE(screen.size(), 8u);
  EXPECT_TRUE(std::regex_search(screen[0], std::regex(R"(^   1   \S)"))) << screen[0];
  EXPECT_NE(screen[1].find("LAST PAY  "), std::string::npos) << screen[1];
  EXPECT_NE(screen[2].find("LAST DELIVERY "), std::string::npos) << screen[2];
  EXPECT_NE(screen[3].find("TANK SIZE = "), std::string::npos) << screen[3];
  // An item line: ticket, type, date and the amount with its dollar sign.
  const std::regex itemLine(R"(^.{8} \S +\d\d/\d\d/\d\d +-?\$[\d,]+\.\d\d +-?[\d.]+ +[\d.]+ +[\d.]+ +[\d.]+)");
  bool found = false;
  for (std::size_t r = 5; r < 8 && !found; ++r) found = std::regex_search(screen[r], itemLine);
  EXPECT_TRUE(found) << term.capture();

  // Through the pages to the archive question; N, then 0 leaves.
  for (int i = 0; i < 20 && !term.waitFor("DO YOU WISH TO SEE THE ARCHIVED ITEMS", std::chrono::milliseconds(300)); ++i)
    term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("DO YOU WISH TO SEE THE ARCHIVED ITEMS")) << term.capture();
  EXPECT_NE(term.capture().find("SALES="), std::string::npos) << term.capture();
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("ON (S)CREEN , (P)RINTER or (F)ILE   S")) << term.capture();
  term.sendKeys("Enter");
  term.sendText("0");
  term.sendKeys("Enter");
  EXPECT_TRUE(term.waitFor("MAIN MENU")) << term.capture();
}

}  // namespace
}  // namespace qdx::testing
