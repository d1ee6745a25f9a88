// SVCHIST in a real 80x25 terminal on a small installation: the selection
// screen, a report by telephone number, and PgDn to the next customer.
#include <gtest/gtest.h>

#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"
#include "tests/svchist/svchist_fixture.h"

namespace qdx::testing {
namespace {

TEST(SvchistTerminal, ReportAndNextCustomer) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  writeSvchistControl();
  std::vector<TestCustomer> customers(2);
  customers[0].name = "ADAMS JOHN", customers[0].street = "12 ELM ST", customers[0].phone = "555-1001";
  customers[1].name = "BAKER MARY", customers[1].street = "4 OAK AVE", customers[1].phone = "555-1002";
  writeCustomers(customers);
  writeHistory({{2, "10/01/89", "BURNER CLEANED"}, {3, "10/02/89", "NOZZLE REPLACED"}});

  TmuxSession term(dir.path(), "SVCHIST");
  ASSERT_TRUE(term.waitFor("SERVICE HISTORY")) << term.capture();
  EXPECT_NE(rowOf(term.capture(), 2).find("ITEMS IN FILE      2"), std::string::npos) << term.capture();

  term.sendKeys("Enter");
  term.sendText("555-1001");
  term.sendKeys("Enter");
  term.sendText("01/01/89");
  term.sendKeys("Enter");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("Press ENTER for next customer")) << term.capture();
  std::string report = term.capture();
  EXPECT_EQ(rowOf(report, 1).substr(0, 12), "  ADAMS JOHN") << report;
  EXPECT_EQ(rowOf(report, 6).substr(0, 23), "10/01/89 BURNER CLEANED") << report;

  // PgDn goes straight to customer 2 and asks only the dates.
  term.sendKeys("NPage");
  term.sendKeys("Enter");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("NOZZLE REPLACED")) << term.capture();
  EXPECT_EQ(rowOf(term.capture(), 1).substr(0, 12), "  BAKER MARY");

  // Back to the selection, and END leaves for invoicing.
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("SERVICE HISTORY")) << term.capture();
  term.sendKeys("Enter");
  term.sendText("END");
  term.sendKeys("Enter");
  EXPECT_TRUE(term.waitFor("INVOICER")) << term.capture();
}

}  // namespace
}  // namespace qdx::testing
