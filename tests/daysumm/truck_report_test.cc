// The truck quantity report run headless: the truck asked for, the pause
// between trucks, loads and deliveries in date order on the screen and the
// printer, the truck numbers of blank and negative truck texts, and the
// order of equal dates.
#include "programs/DAYSUMM/truck_report.h"

#include <gtest/gtest.h>

#include "tests/daysumm/report_session.h"

namespace qdx::testing {
namespace {

TestItem load(const char* truck, const char* date, float gallons) {
  return {2, date, 'L', 0.0, gallons, 0, 0, 0, 0, truck, "LOAD"};
}
TestItem delivery(const char* truck, const char* date, float gallons, int customerRecord = 2, char type = 'D') {
  return {customerRecord, date, type, gallons * 1.0, gallons, 0, 0, 0, 0, truck, "DEL"};
}

std::string truckKeys(const std::string& output, const std::string& truck, const std::string& start = "12/01/91",
                      const std::string& end = "12/31/91") {
  return keysOf({output, start, end, "", "T"}) + truck + "{Enter}";
}

class TruckReportTest : public DailyReportTest {
 protected:
  // The printed lines from the first truck's two empty lines on, up to the
  // totals' rule.
  std::vector<std::string> printedTruckLines() const {
    std::vector<std::string> lines = printedLines();
    auto rule = std::find(lines.begin(), lines.end(), std::string(35, ' ') + "========== ");
    return std::vector<std::string>(lines.begin(), rule);
  }
};

TEST_F(TruckReportTest, OneTruckAskedForIsListedAloneAndPausedAfter) {
  std::vector<TestItem> list;
  for (int t = 0; t <= 20; ++t) {
    char text[3];
    std::snprintf(text, sizeof text, "%02d", t);
    list.push_back(load(text, "12/10/91", 100.0f + t));
  }
  items(list);
  run(truckKeys("", "12") + "{Enter}" + kScreenEnd + kLeave);
  std::string listed = firstScreenWith("---TRUCK--");
  EXPECT_EQ(rowOf(listed, 1), "---TRUCK--  12");
  EXPECT_EQ(rowOf(listed, 2), "TRUCK 12 LOADED 12/10/91     112.0              112.0 IN TANK");
  EXPECT_EQ(rowOf(listed, 3), "Press ENTER to continue?");
  for (const std::string& s : session->host.screens) EXPECT_FALSE(contains(s, "---TRUCK--  11")) << s;
  // After the pause, the report's ending: its own pause, then the totals.
  std::string ending = screenWith("GROSS PROFIT");
  EXPECT_EQ(rowOf(ending, 4), "Press ENTER to continue?");
  EXPECT_TRUE(contains(ending, "RECEIVABLES         $0.00"));
  EXPECT_EQ(session->last.next, "MENUHUB");

  // With "s" there is no pause after the truck.
  run(truckKeys("s", "12") + kScreenEnd + kLeave);
  EXPECT_EQ(rowOf(firstScreenWith("---TRUCK--"), 3), "Press ENTER to continue?");
  EXPECT_EQ(rowOf(screenWith("GROSS PROFIT"), 4), "                             RECEIVABLES         $0.00");
}

TEST_F(TruckReportTest, TheTruckAnswerIsATextAnswer) {
  // Blanks around the number are dropped and a comma ends the answer before
  // its first two characters are read.
  items({load("01", "12/10/91", 100), load("12", "12/10/91", 1200)});
  struct Case {
    const char* answer;
    std::vector<std::string> trucks;
  } cases[] = {
      {"12", {"---TRUCK  12 "}},
      {"  12", {"---TRUCK  12 "}},
      {"12  ", {"---TRUCK  12 "}},
      {" 1,2", {"---TRUCK  1 "}},
      {"ALL", {"---TRUCK  1 ", "---TRUCK  12 "}},
  };
  for (const Case& c : cases) {
    run(truckKeys("P", c.answer) + kLeave);
    std::vector<std::string> trucks;
    for (const std::string& line : printedTruckLines())
      if (startsWith(line, "---TRUCK")) trucks.push_back(line);
    EXPECT_EQ(trucks, c.trucks) << '"' << c.answer << '"';
  }
}

TEST_F(TruckReportTest, AllTrucksPauseAfterEachButTheHighest) {
  items({load("01", "12/10/91", 100), load("03", "12/10/91", 300)});
  run(truckKeys("", "ALL") + "{Enter}{Enter}{Enter}" + kScreenEnd + kLeave);
  // Trucks 0 to 2 pause (0 and 2 have no items and write nothing), 3 does not.
  int pauses = 0;
  for (const std::string& s : session->host.screens)
    if (contains(s, "---TRUCK--  3") && !contains(s, "GROSS PROFIT")) ++pauses;
  EXPECT_EQ(pauses, 1) << "only the report's ending waits after the highest truck";
  EXPECT_TRUE(contains(firstScreenWith("---TRUCK--  1"), "TRUCK  1 LOADED 12/10/91     100.0"));
  EXPECT_EQ(session->last.next, "MENUHUB");
}

TEST_F(TruckReportTest, DeliveriesBeforeTheFirstLoadShowOnlyOnTheScreen) {
  items({delivery("03", "12/01/91", 50, 2), load("03", "12/02/91", 1000), delivery("03", "12/03/91", 200, 3),
         delivery("03", "12/03/91", 10, 4, 'P'), delivery("03", "12/03/91", 10, 4, 'S'),
         delivery("03", "12/03/91", 10, 4, 'C'), delivery("03", "12/03/91", 10, 4, 'F'),
         delivery("03", "12/03/91", 10, 4, 'B'), delivery("03", "12/04/91", 0, 4),
         delivery("03", "12/05/91", 25, 9001, 'K'), delivery("03", "01/05/92", 99, 2)});
  run(truckKeys("", "3") + kScreenEnd + kLeave);
  std::string screen = firstScreenWith("---TRUCK--");
  EXPECT_EQ(screen.substr(0, screen.find("Press")),
            "---TRUCK--  3\n"
            "   1 12/01/91    DELIVERED    50.0 GALLONS      -50.0 IN TANK\n"
            "TRUCK  3 LOADED 12/02/91    1000.0              950.0 IN TANK\n"
            "   2 12/03/91    DELIVERED   200.0 GALLONS      750.0 IN TANK\n"
            "9000 12/05/91    DELIVERED    25.0 GALLONS      725.0 IN TANK\n");

  run(truckKeys("P", "3") + kLeave);
  EXPECT_EQ(printedTruckLines(), (std::vector<std::string>{
                                     "",
                                     "",
                                     "---TRUCK  3 ",
                                     "TRUCK  3 LOADED 12/02/91    1000.0   1000.0 IN TANK ",
                                     "   2 12/03/91 DELIVERED   200.0 GALLONS -    800.0 IN TANK",
                                     "9000 12/05/91 DELIVERED    25.0 GALLONS -    775.0 IN TANK",
                                 }));
  // The printed gallons are the report's total, which a truck report leaves
  // at 0, not what is left on the last truck.
  EXPECT_TRUE(contains(session->host.printed, std::string(29, ' ') + "GALLONS      0.0\r\n"));
}

TEST_F(TruckReportTest, BlankAndZeroTruckTextsAreTruckZeroNegativeOnesNeverListed) {
  items({load("  ", "12/10/91", 100), load("00", "12/11/91", 200), load("-1", "12/12/91", 300),
         load(" 2", "12/12/91", 400)});
  run(truckKeys("P", "") + kLeave);
  EXPECT_EQ(printedTruckLines(), (std::vector<std::string>{
                                     "",
                                     "",
                                     "---TRUCK  0 ",
                                     "TRUCK  0 LOADED 12/10/91     100.0    100.0 IN TANK ",
                                     "TRUCK  0 LOADED 12/11/91     200.0    300.0 IN TANK ",
                                     "",
                                     "",
                                     "---TRUCK  2 ",
                                     "TRUCK  2 LOADED 12/12/91     400.0    400.0 IN TANK ",
                                 }));
}

TEST_F(TruckReportTest, EqualDatesInTheSelectionSortsOrder) {
  // The load (record 4) is swapped to the front; the first delivery goes
  // to its place, behind the second.
  items({delivery("05", "12/10/91", 10, 2), delivery("05", "12/10/91", 20, 3), delivery("05", "12/10/91", 30, 4),
         load("05", "12/09/91", 500)});
  run(truckKeys("P", "5") + kLeave);
  std::vector<std::string> lines = printedTruckLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "TRUCK  5 LOADED 12/09/91     500.0    500.0 IN TANK ");
  EXPECT_EQ(lines[4], "   2 12/10/91 DELIVERED    20.0 GALLONS -    480.0 IN TANK");
  EXPECT_EQ(lines[5], "   3 12/10/91 DELIVERED    30.0 GALLONS -    450.0 IN TANK");
  EXPECT_EQ(lines[6], "   1 12/10/91 DELIVERED    10.0 GALLONS -    440.0 IN TANK");
}

TEST_F(TruckReportTest, TheYear2000SortsAfter1999) {
  items({delivery("01", "01/05/00", 100, 2), load("01", "12/30/99", 900)});
  run(truckKeys("P", "1", "12/01/99", "01/31/00") + kLeave);
  EXPECT_EQ(printedTruckLines(), (std::vector<std::string>{
                                     "",
                                     "",
                                     "---TRUCK  1 ",
                                     "TRUCK  1 LOADED 12/30/99     900.0    900.0 IN TANK ",
                                     "   1 01/05/00 DELIVERED   100.0 GALLONS -    800.0 IN TANK",
                                 }));
}

}  // namespace
}  // namespace qdx::testing
