// DELVPLAN in a real 80x25 terminal on a small installation: the schedule
// screen, a move down, END and the ticket message, then the menu.
#include <gtest/gtest.h>

#include "tests/delvplan/schedule_fixture.h"
#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"

namespace qdx::testing {
namespace {

TEST(DelvplanTerminal, PagesSavesAndLeavesToTheMenu) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  writeControlFile("  1401", {"NORTHWIND FUEL OIL"});
  writeCustomers({{"SMITH JOHN", 275, "#2 OIL", "12/01/24", "555-1234", " 123.45"},
                  {"JONES MARY", 550, "KEROSENE", "11/15/24", "555-9876", ""}},
                 "10 CENTS OFF");
  writeScheduleFile({{2, "01/10/25", "150 ", 3.459f}, {3, "01/11/25", "FILL", 0.0f}});

  TmuxSession term(dir.path(), "DELVPLAN");
  ASSERT_TRUE(term.waitFor("ENTER CUSTOMER #,PHONE, NAME ,END")) << term.capture();
  std::string screen = term.capture();
  EXPECT_EQ(rowOf(screen, 4).find("SCHEDULE  EDIT"), std::string("║").size() + 26) << screen;
  EXPECT_NE(rowOf(screen, 5).find("CUSTOMER             │ORDERED│  OWES  │"), std::string::npos) << screen;
  EXPECT_NE(rowOf(screen, 8).find("   2 JONES MARY      │FILL   │0.00    │KEROSENE  │  550 │ 11/15/24"),
            std::string::npos)
      << screen;

  // Down moves to the second entry; END there saves and asks for the
  // ticket message, which Enter keeps.
  term.sendKeys("Down");
  term.sendText("END");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("ENTER MESSAGE FOR TICKETS")) << term.capture();
  EXPECT_NE(rowOf(term.capture(), 5).find("10 CENTS OFF"), std::string::npos) << term.capture();
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("MAIN MENU")) << term.capture();

  ScheduleOnFile on = readScheduleFile();
  EXPECT_EQ(on.nextFreeRecord, 4);
  ASSERT_EQ(on.orders.size(), 2u);
  EXPECT_EQ(on.orders[1].customerRecord, 3);
}

}  // namespace
}  // namespace qdx::testing
