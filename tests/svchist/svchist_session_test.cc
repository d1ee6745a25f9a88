// Whole runs of SVCHIST on a small installation: the selection screen, the
// customer choice by number, telephone and name, the date range, the screen
// paging, the printer, and stepping to the neighbouring customer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/SVCHIST/service_history_report.h"
#include "tests/support/installation.h"
#include "tests/svchist/svchist_fixture.h"

namespace qdx::testing {
namespace {

std::vector<TestCustomer> fiveCustomers() {
  std::vector<TestCustomer> c(5);
  c[0].name = "ADAMS JOHN", c[0].street = "12 ELM ST", c[0].phone = "555-1001";
  c[1].name = "BAKER MARY", c[1].street = "4 OAK AVE", c[1].phone = "555-1002";
  c[2].name = "SMITH ANN", c[2].street = "9 PINE RD", c[2].phone = "555-1003";
  c[3].name = "SMITH BOB", c[3].street = "77 MAIN ST", c[3].phone = "555-1004";
  c[4].name = "TURNER SUE", c[4].street = "1 LAKE DR", c[4].phone = "555-1005";
  c[1].tank = 1000, c[1].reserve = 1200;  // a reserve above the tank shows 0
  c[2].tank = -5;                         // a negative tank shows 0
  return c;
}

class Svchist : public ::testing::Test {
 protected:
  Svchist() {
    writeSvchistControl();
    writeCustomers(fiveCustomers());
    s.host.setClock(1989, 10, 15);
    s.host.keepScreens = true;
  }
  HeadlessResult run(std::string_view keys) { return s.run(serviceHistoryReport, keys); }
  // The first screen shown at a wait that contains `text`.
  std::string screenWith(const std::string& text) const {
    for (const std::string& screen : s.host.screens)
      if (screen.find(text) != std::string::npos) return screen;
    return {};
  }
  ScratchDir dir;
  Session s;
};

// Rows from..to of a screen, each with its trailing blanks dropped.
std::string rows(const std::string& screen, int from, int to) {
  std::string out;
  for (int r = from; r <= to; ++r) {
    std::string line = rowOf(screen, r);
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

// Target S, customer `customer`, then both dates as typed (each field ends
// with Enter).
std::string choose(const std::string& customer, const std::string& first = "", const std::string& last = "") {
  return "{Enter}" + customer + "{Enter}" + first + "{Enter}" + last + "{Enter}";
}

TEST_F(Svchist, SelectionScreen) {
  writeHistory({{2, "09/15/89", "BURNER CLEANED"}, {3, "10/01/89", "TANK INSPECTED"}});
  run("");
  EXPECT_EQ(rows(s.last.screen, 1, 14),
            "╔═════════════════════════════════════════════════════════════════════════════╗\n"
            "║    ITEMS IN FILE      2                                HEATING FUEL OFFICE  ║\n"
            "║                                                        CUSTOMER RECORDS     ║\n"
            "║                          SERVICE HISTORY                                    ║\n"
            "║                                                                             ║\n"
            "║                                                                             ║\n"
            "║ON (S)CREEN , (P)RINTER or (F)ILE   S                                        ║\n"
            "║                                                                             ║\n"
            "║ENTER CUSTOMER #,PHONE #, NAME or 0 to EXIT                                  ║\n"
            "║                                                                             ║\n"
            "║ENTER FIRST DATE TO INCLUDE (ENTER FOR ALL)     09/01/88                     ║\n"
            "║                                                                             ║\n"
            "║ENTER LAST DATE TO INCLUDE (ENTER FOR ALL)      12/31/89                     ║\n"
            "║                                                                             ║\n");
  EXPECT_EQ(rowOf(s.last.screen, 22), rowOf(s.last.screen, 14));
  EXPECT_EQ(rowOf(s.last.screen, 23), "");  // no bottom border
}

// The history header: a missing file has no entries ("ITEMS IN FILE" 1);
// a header of 10 examines records 2 to 10 and not the record 11 behind.
TEST_F(Svchist, HistoryHeaderRules) {
  run("");
  EXPECT_NE(rowOf(s.last.screen, 2).find("ITEMS IN FILE      1"), std::string::npos);

  std::vector<TestEntry> entries;
  for (int i = 2; i <= 11; ++i) entries.push_back({2, "10/01/89", "RECORD " + std::to_string(i)});
  writeHistory(entries, 10);
  run("{Enter}1{Enter}{Enter}{Enter}");
  std::string report = screenWith("Press ENTER");
  EXPECT_EQ(rowOf(report, 6 + 9 + 2), " Press ENTER for next customer   ▒") << report;
  EXPECT_NE(report.find("RECORD 10"), std::string::npos);
  EXPECT_EQ(report.find("RECORD 11"), std::string::npos);
}

// The fourth header line does not fit on one row: the reserve and the
// fuel type go on to row 5, the column titles to row 6, where the first
// history line is written over them.
TEST_F(Svchist, CustomerHeaderAndTheRangeOfDates) {
  writeHistory({{2, "08/31/89", "BEFORE THE RANGE"},
                {3, "09/05/89", "OTHER CUSTOMER"},
                {2, "9/1/89", "FIRST DAY"},
                {2, "12/31/89", "LAST DAY"},
                {2, "01/01/90", "AFTER THE RANGE"}});
  run(choose("1", "9/1/89  ", "12/31/89"));
  std::string report = screenWith("Press ENTER for next customer");
  EXPECT_EQ(rows(report, 1, 11),
            "  ADAMS JOHN                           555-1001\n"
            "  12 ELM ST                            LAST PAY  08/15/89\n"
            "  SPRINGFIELD MA 01101                 LAST SALE 11/02/89\n"
            "  NORTH ROUTE                          TANK SIZE =  275                RESRV=\n"
            " 50           #2 OIL\n"
            "9/1/89   FIRST DAY\n"
            "12/31/89 LAST DAY\n"
            "\n"
            "\n"
            " Press ENTER for next customer   ▒\n"
            "\n");
}

TEST_F(Svchist, CustomerWithoutEntries) {
  writeHistory({{3, "09/05/89", "OTHER CUSTOMER"}});
  run(choose("1"));
  std::string report = screenWith("Press ENTER for next customer");
  EXPECT_EQ(rows(report, 5, 9), " 50           #2 OIL\n  DATE  SERVICE\n\n Press ENTER for next customer   ▒\n\n");
}

TEST_F(Svchist, TankAndReserveOutOfRangeShowZero) {
  writeHistory({});
  run(choose("2") + "{Enter}" + choose("3"));
  std::string baker = screenWith("BAKER MARY");
  EXPECT_NE(rowOf(baker, 4).find("TANK SIZE =  1000 "), std::string::npos) << baker;
  EXPECT_EQ(rowOf(baker, 5).substr(0, 3), " 0 ");
  std::string smith = screenWith("SMITH ANN");
  // With one-digit numbers the line fits the row exactly, and the column
  // titles stand on row 5.
  EXPECT_EQ(rowOf(smith, 4), "  NORTH ROUTE                          TANK SIZE =  0    RESRV=  0    #2 OIL");
  EXPECT_EQ(rowOf(smith, 5), "  DATE  SERVICE");
}

TEST_F(Svchist, TwentyEntriesPageAfterFifteen) {
  std::vector<TestEntry> entries;
  for (int i = 1; i <= 20; ++i) entries.push_back({2, "10/01/89", "SERVICE " + std::to_string(i)});
  writeHistory(entries);
  run(choose("1") + "{Enter}");
  std::string wait = screenWith("\n?\n");
  EXPECT_EQ(rowOf(wait, 6), "10/01/89 SERVICE 1");
  EXPECT_EQ(rowOf(wait, 20), "10/01/89 SERVICE 15");
  EXPECT_EQ(rowOf(wait, 21), "?");
  std::string rest = screenWith("Press ENTER for next customer");
  EXPECT_EQ(rows(rest, 5, 22),
            " 50           #2 OIL\n"
            "10/01/89 SERVICE 16\n"
            "10/01/89 SERVICE 17\n"
            "10/01/89 SERVICE 18\n"
            "10/01/89 SERVICE 19\n"
            "10/01/89 SERVICE 20\n"
            "\n"
            "\n"
            " Press ENTER for next customer   ▒\n"
            "\n\n\n\n\n\n\n\n\n");
}

TEST_F(Svchist, EveryEntryIsReportedBeyondFourHundred) {
  std::vector<TestEntry> entries;
  for (int i = 1; i <= 403; ++i) entries.push_back({2, "10/01/89", "SERVICE " + std::to_string(i)});
  writeHistory(entries);
  std::string keys = choose("1");
  for (int page = 0; page < 26; ++page) keys += "{Enter}";
  run(keys);
  // 26 pages of 15, then 13 lines on rows 6 to 18.
  std::string last = screenWith("Press ENTER for next customer");
  EXPECT_EQ(rowOf(last, 6), "10/01/89 SERVICE 391");
  EXPECT_EQ(rowOf(last, 18), "10/01/89 SERVICE 403");
  EXPECT_EQ(rowOf(last, 21), " Press ENTER for next customer   ▒");
}

TEST_F(Svchist, RangeFromNinetyNineIntoTwoThousand) {
  writeHistory({{2, "11/30/99", "BEFORE"},
                {2, "12/15/99", "DECEMBER 1999"},
                {2, "01/10/00", "JANUARY 2000"},
                {2, "02/01/00", "AFTER"},
                {2, "06/01/89", "LONG AGO"}});
  s.host.setClock(2000, 2, 1);
  run(choose("1", "12/01/99", "01/31/00"));
  std::string report = screenWith("Press ENTER");
  EXPECT_EQ(rows(report, 6, 8), "12/15/99 DECEMBER 1999\n01/10/00 JANUARY 2000\n\n");
}

TEST_F(Svchist, DefaultRangeInTwoThousandAndOpenEnds) {
  writeHistory({{2, "06/01/89", "LONG AGO"}, {2, "09/02/99", "LAST SEASON"}, {2, "05/01/07", "LATER"}});
  s.host.setClock(2000, 2, 1);
  // The defaults 09/01/99 to 12/31/00; then both ends blank, which lists
  // everything in file order.
  run(choose("1") + "{Enter}" + "{Enter}1{Enter}{Esc}        {Enter}");
  std::string selection = s.host.screens.front();
  EXPECT_EQ(rowOf(selection, 11).substr(51), "09/01/99                     ║");
  EXPECT_EQ(rowOf(selection, 13).substr(51), "12/31/00                     ║");
  std::string defaults = screenWith("Press ENTER");
  EXPECT_EQ(rows(defaults, 6, 7), "09/02/99 LAST SEASON\n\n");
  EXPECT_EQ(rows(s.last.screen, 6, 9), "06/01/89 LONG AGO\n09/02/99 LAST SEASON\n05/01/07 LATER\n\n");
}

// A step back from the last date ("<" or ESC) edits the first date again.
TEST_F(Svchist, LastDateStepsBackToTheFirst) {
  writeHistory({{2, "06/01/89", "JUNE"}, {2, "10/01/89", "OCTOBER"}});
  run("{Enter}1{Enter}{Enter}<" + std::string("10/01/89{Enter}{Esc}") + "{Enter}{Enter}");
  EXPECT_EQ(rows(s.last.screen, 6, 7), "10/01/89 OCTOBER\n\n");
}

TEST_F(Svchist, TargetFShowsOnTheScreenAndPPrints) {
  writeHistory({{2, "10/01/89", "BURNER CLEANED"}});
  run("F{Enter}1{Enter}{Enter}{Enter}");
  EXPECT_NE(s.last.screen.find("Press ENTER"), std::string::npos);
  EXPECT_TRUE(s.host.printed.empty());

  run("p{Enter}1{Enter}{Enter}{Enter}");
  EXPECT_EQ(s.host.printed,
            "  ADAMS JOHN                           555-1001    \r\n"
            "  12 ELM ST                            LAST PAY  08/15/89\r\n"
            "  SPRINGFIELD MA 01101                 LAST SALE 11/02/89\r\n"
            "  NORTH ROUTE                          TANK SIZE =  275                RESRV= \r\n"
            " 50            #2 OIL    \r\n"
            "  DATE  SERVICE\r\n"
            "  10/01/89 BURNER CLEANED                          \r\n");
  // Back at the selection screen at once.
  EXPECT_EQ(rowOf(s.last.screen, 4), "║                          SERVICE HISTORY                                    ║");
}

TEST_F(Svchist, TelephoneNumberFindsTheCustomer) {
  writeHistory({});
  run(choose("555-1004"));
  EXPECT_EQ(rowOf(screenWith("Press ENTER"), 1).substr(0, 11), "  SMITH BOB");
}

// A number past the end of the master is asked again without a message.
TEST_F(Svchist, NumberPastTheEndIsAskedAgain) {
  writeHistory({});
  run("{Enter}6{Enter}5{Enter}{Enter}{Enter}");
  EXPECT_EQ(rowOf(screenWith("Press ENTER"), 1).substr(0, 12), "  TURNER SUE");
}

TEST_F(Svchist, NameListThenNumber) {
  writeHistory({});
  run("{Enter}SMI{Enter}4{Enter}");
  std::string list = screenWith("DONE");
  EXPECT_EQ(rows(list, 2, 7),
            "║    ITEMS IN FILE╔════════════════════════════════════════╗TING FUEL OFFICE  ║\n"
            "║                 ║  SEARCHING FOR SMI                   CU║TOMER RECORDS     ║\n"
            "║                 ║    3 SMITH ANN 9 PINE RD                                  ║\n"
            "║                 ║    4 SMITH BOB 77 MAIN ST                                 ║\n"
            "║                 ║ DONE                                   ║                  ║\n"
            "║ON (S)CREEN , (P)║                                        ║                  ║\n");
  EXPECT_EQ(rowOf(list, 20), "║                 ╚════════════════════════════════════════╝                  ║");
  // The prompt is asked again over the window.
  EXPECT_EQ(rowOf(list, 9), "║ENTER CUSTOMER #,PHONE #, NAME or 0 to EXIT  ▒            ║                  ║");
  // After the valid number, the selection screen again with the target and
  // the number, and the first date being asked.
  EXPECT_EQ(rowOf(s.last.screen, 3), "║                                                        CUSTOMER RECORDS     ║");
  EXPECT_EQ(rowOf(s.last.screen, 7), "║ON (S)CREEN , (P)RINTER or (F)ILE   S                                        ║");
  EXPECT_EQ(rowOf(s.last.screen, 9), "║ENTER CUSTOMER #,PHONE #, NAME or 0 to EXIT   4                              ║");
}

TEST_F(Svchist, NameListAsksMoreAfterSixteenRows) {
  std::vector<TestCustomer> many(20);
  for (int i = 0; i < 20; ++i)
    many[static_cast<std::size_t>(i)].name = "SMITH " + std::string(1, static_cast<char>('A' + i));
  writeCustomers(many);
  writeHistory({});
  run("{Enter}SMITH{Enter}N{Enter}");
  std::string more = screenWith("MORE ?");
  EXPECT_NE(rowOf(more, 19).find("║   16 SMITH P"), std::string::npos) << more;
  EXPECT_EQ(rowOf(more, 20).substr(0, 8), "MORE ?  ");
  // N ends the list without DONE; the customer is asked again.
  EXPECT_EQ(s.last.screen.find("DONE"), std::string::npos);
  EXPECT_NE(rowOf(s.last.screen, 9).find("▒"), std::string::npos);
}

// PgDn at "Press ENTER for next customer" reports customer 2 at once, asks
// only the dates on the cleared screen; PgUp goes back to customer 1.
TEST_F(Svchist, PgDnAndPgUpReportTheNeighbours) {
  writeHistory({{2, "10/01/89", "FOR ADAMS"}, {3, "10/02/89", "FOR BAKER"}});
  run(choose("1") + "{PgDn}");
  EXPECT_EQ(rows(s.last.screen, 1, 13), std::string(10, '\n') + std::string(49, ' ') + "09/01/88\n\n\n");
  run(choose("1") + "{PgDn}{Enter}{Enter}");
  std::string baker = s.last.screen;
  EXPECT_EQ(rowOf(baker, 1).substr(0, 12), "  BAKER MARY");
  EXPECT_EQ(rowOf(baker, 6), "10/02/89 FOR BAKER");
  run(choose("2") + "{PgUp}{Enter}{Enter}");
  EXPECT_EQ(rowOf(s.last.screen, 1).substr(0, 12), "  ADAMS JOHN");
}

TEST_F(Svchist, EndEndOrZeroStartsInvoicing) {
  writeHistory({});
  for (const char* leave : {"END", "end", "0", "{End}"}) {
    run(std::string("{Enter}") + leave + "{Enter}");
    EXPECT_EQ(s.last.next, "INVOICER") << leave;
  }
  run("{Enter}End{Enter}");
  EXPECT_EQ(s.last.next, "");  // only END and end
}

}  // namespace
}  // namespace qdx::testing
