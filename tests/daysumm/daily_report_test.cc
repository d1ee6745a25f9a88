// The daily report run headless on small installations: the selection
// screen, detail and summary reports on the screen and the printer, the
// choice of items by range, customer list and type, and the printer pages.
#include "programs/DAYSUMM/daily_report.h"

#include <gtest/gtest.h>

#include "tests/daysumm/report_session.h"

namespace qdx::testing {
namespace {

// A small day: a sale with a price discount, a payment, a service call, a
// truck load and a balance entry (never listed), an item of the master's
// header record and one of a customer above record 8000.
std::vector<TestItem> smallDay() {
  return {
      {2, "12/15/91", 'D', 100.0, 100, 1.10f, 0.75f, 5.0f, 0, "01", "INV1001"},
      {3, "12/16/91", 'P', 50.0, 0, 0, 0, 0, 0, "  ", "CHK77"},
      {4, "12/16/91", 'S', 80.0, 0, 0, 0, 4.80f, 0, "  ", "SVC12"},
      {2, "12/16/91", 'L', 0.0, 2000, 0, 0, 0, 0, "01", "LOAD1"},
      {3, "12/17/91", 'B', 30.0, 0, 0, 0, 0, 0, "  ", "BAL"},
      {1, "12/16/91", 'D', 10.0, 10, 0, 0, 0, 0, "01", "HEADER"},
      {9001, "12/17/91", 'K', 60.0, 50, 0, 1.0f, 0, 0, "02", "BIGCUST"},
      {5, "01/02/92", 'D', 70.0, 70, 0, 0.8f, 0, 0, "01", "JANUARY"},
  };
}

TEST_F(DailyReportTest, SelectionScreen) {
  items(smallDay());
  run(kLeave);
  EXPECT_EQ(session->host.screens.front(), goldenScreen("selection.screen"));
  EXPECT_EQ(session->last.next, "MENUHUB");
}

TEST_F(DailyReportTest, DetailReportOnTheScreen) {
  items(smallDay());
  run(keysOf({}) + kScreenEnd + kLeave);
  EXPECT_EQ(firstScreenWith("Press ENTER to continue?"), goldenScreen("detail_report.screen"));
  std::string totals = screenWith("GROSS PROFIT");
  // Receivables: fuel 100 + 60, service 80, sales tax 5 + 4.80.
  EXPECT_TRUE(contains(totals, "RECEIVABLES       $249.80")) << totals;
  EXPECT_TRUE(contains(totals, "PAYMENTS           $50.00")) << totals;
  EXPECT_TRUE(contains(totals, " DISCOUNTS         $10.00       $40.00")) << totals;
  EXPECT_TRUE(contains(totals, "SERVICE SALES      $80.00")) << totals;
  // Fuel 160 less the costs 75 + 50 (the service's 56 is in the cost too).
  EXPECT_TRUE(contains(totals, "GROSS PROFIT      -$21.00")) << totals;
  std::string products = screenWith("FUEL OIL #2");
  EXPECT_TRUE(contains(products, "FUEL OIL #2              100.0         $100.00    5.00")) << products;
  EXPECT_TRUE(contains(products, "KEROSENE                  50.0          $60.00    1.00")) << products;
  EXPECT_FALSE(contains(products, "SERVICE  ")) << "sales without gallons are not listed";
  EXPECT_EQ(session->last.next, "MENUHUB");
}

TEST_F(DailyReportTest, ChoiceOfItemsByRange) {
  items({{2, "11/30/91", 'D', 1, 1, 0, 0, 0, 0, "01", "NOV30"},
         {2, "12/01/91", 'D', 1, 1, 0, 0, 0, 0, "01", "DEC01"},
         {2, "12/01/99", 'D', 1, 1, 0, 0, 0, 0, "01", "DEC01-99"},
         {2, "1/31/00", 'D', 1, 1, 0, 0, 0, 0, "01", "JAN31-00"},
         {2, "02/01/00", 'D', 1, 1, 0, 0, 0, 0, "01", "FEB01-00"}});
  struct Case {
    const char *start, *end;
    std::vector<std::string> tickets;
  } cases[] = {
      {"12/01/91", "11/30/91", {}},                        // an empty range
      {"12/01/91", "12/01/91", {"DEC01"}},                 // equal ends: that day
      {"113091  ", "12/01/91", {"NOV30", "DEC01"}},        // the start date normalised
      {"12/01/99", "01/31/00", {"DEC01-99", "JAN31-00"}},  // across the century
  };
  for (const Case& c : cases) {
    run(keysOf({"P", c.start, c.end}) + kLeave);
    EXPECT_EQ(printedTickets(), c.tickets) << c.start << " - " << c.end;
    std::vector<std::string> lines = printedLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(23, ' ') + "DAYS TRANSACTION REPORT");
    EXPECT_EQ(lines[2], "CUSTOMER                  INVOICE TY  GALLONS    AMOUNT     TAX   D-TAX PROFIT");
  }
  // The empty range still has its totals, all zero.
  run(keysOf({"P", "12/01/91", "11/30/91"}) + kLeave);
  std::vector<std::string> lines = printedLines();
  EXPECT_TRUE(contains(session->host.printed, "RECEIVABLES         $0.00"));
  EXPECT_EQ(lines.back(), "");  // the product table's empty line, and no product lines
}

TEST_F(DailyReportTest, HeaderRecordNeverCustomersAbove8000Always) {
  items(smallDay());
  run(keysOf({"P"}) + kLeave);
  EXPECT_EQ(printedTickets(), (std::vector<std::string>{"INV1001", "CHK77", "SVC12", "BIGCUST"}));
  // Past the end of the master: the name reads as blanks.
  EXPECT_TRUE(contains(session->host.printed, "9000" + std::string(24, ' ') + "BIGCUST")) << session->host.printed;
}

TEST_F(DailyReportTest, OutputAndReportTypeAnswers) {
  items(smallDay());
  struct Case {
    const char *output, *type;
    bool printed, detail;
  } cases[] = {
      {"s", "", false, true},  {"F", "", false, true},  {"p", "", true, true},
      {"P", "S", true, false}, {"P", "d", true, false}, {"P", "X", true, false},
  };
  for (const Case& c : cases) {
    bool toPrinter = c.printed;
    run(keysOf({c.output, "12/01/91", "12/31/91", "", c.type}) + (toPrinter ? "" : kScreenEnd) + kLeave);
    EXPECT_EQ(!session->host.printed.empty(), c.printed) << c.output << " " << c.type;
    std::string where = toPrinter ? session->host.printed : firstScreenWith("Press ENTER to continue");
    EXPECT_EQ(contains(where, "INV1001"), c.detail) << c.output << " " << c.type;
    EXPECT_TRUE(contains(where, "DAYS TRANSACTION REPORT")) << c.output << " " << c.type;
  }
}

TEST_F(DailyReportTest, CustomerList) {
  items(smallDay());
  writeFile("BEST.SRT", "3,JONES MARY\r\n4,CUSTOMER 3\r\n");
  writeFile("EMPTY.SRT", "");
  std::string longList;
  for (int r = 3; r < 3000; ++r) longList += std::to_string(r) + ",NAME\r\n";  // far more than the file's items
  longList += "9001,BIG CUSTOMER\r\n";
  writeFile("CUSTOMER.SRT", longList);
  struct Case {
    const char* list;
    std::vector<std::string> tickets;
  } cases[] = {
      {"y", {"INV1001", "CHK77", "SVC12", "BIGCUST"}},  // only "Y" asks for a list
      {"Y{Enter}BEST", {"CHK77", "SVC12"}},
      {"Y{Enter}EMPTY", {}},
      {"Y{Enter}NOSUCH", {"INV1001", "CHK77", "SVC12", "BIGCUST"}},  // cannot be opened: all customers
      {"Y{Enter}", {"CHK77", "SVC12", "BIGCUST"}},                   // CUSTOMER.SRT, read to its end
  };
  for (const Case& c : cases) {
    run(keysOf({"P", "12/01/91", "12/31/91", c.list}) + kLeave);
    EXPECT_EQ(printedTickets(), c.tickets) << c.list;
    EXPECT_EQ(session->last.next, "MENUHUB") << c.list;
  }
  run(keysOf({"", "12/01/91", "12/31/91", "Y{Enter}BEST"}) + kScreenEnd + kLeave);
  std::string asked = screenWith("ENTER SORT FILE NAME");
  EXPECT_TRUE(startsWith(rowOf(asked, 13), "\u2551DO YOU WANT TO PRINT ONLY CUSTOMERS IN A SORTED FILE ? Y ")) << asked;
  EXPECT_TRUE(startsWith(rowOf(asked, 14), "\u2551ENTER SORT FILE NAME ? BEST ")) << asked;
}

TEST_F(DailyReportTest, PrinterPagesOf55And54Lines) {
  std::vector<TestItem> many;
  for (int i = 1; i <= 120; ++i)
    many.push_back({2, "12/15/91", 'D', 10, 10, 0, 1, 0, 0, "01", "T" + std::to_string(i)});
  items(many);
  run(keysOf({"P"}) + kLeave);
  // Each page: the heading's three lines, then its detail lines.
  std::vector<std::string> lines = printedLines();
  std::vector<int> perPage;
  for (const std::string& line : lines) {
    if (line == "\f")
      perPage.push_back(0);
    else if (perPage.empty())
      perPage.push_back(0);
    if (line.size() > 40 && line.substr(0, 5) == "   1 ") ++perPage.back();
  }
  EXPECT_EQ(perPage, (std::vector<int>{55, 54, 11}));
  EXPECT_EQ(lines[0], std::string(23, ' ') + "DAYS TRANSACTION REPORT");
  EXPECT_EQ(lines[1], std::string(29, ' ') + "12/01/91 - 12/31/91");
}

TEST_F(DailyReportTest, ExactlyFiftyFiveItemsPutTheTotalsOnAFreshPage) {
  std::vector<TestItem> many;
  for (int i = 1; i <= 55; ++i) many.push_back({2, "12/15/91", 'D', 10, 10, 0, 1, 0, 0, "01", "T" + std::to_string(i)});
  items(many);
  run(keysOf({"P"}) + kLeave);
  std::vector<std::string> lines = printedLines();
  // Heading, 55 lines, the form feed, the heading again, then the totals.
  ASSERT_GT(lines.size(), 62u);
  EXPECT_EQ(lines[58], "\f");
  EXPECT_EQ(lines[59], std::string(23, ' ') + "DAYS TRANSACTION REPORT");
  EXPECT_EQ(lines[62], std::string(35, ' ') + "========== ");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
}

TEST_F(DailyReportTest, APrinterNotReadyIsRetriedAfterEnter) {
  items(smallDay());
  run(keysOf({"P"}) + "{Enter}" + kLeave, [](HeadlessHost& host) { host.printerFailures = 1; });
  EXPECT_TRUE(contains(screenWith("PROBLEM WITH YOUR PRINTER"), "*** THERE IS A PROBLEM WITH YOUR PRINTER,PLEASE FIX"));
  EXPECT_EQ(printedLines()[0], std::string(23, ' ') + "DAYS TRANSACTION REPORT");
  EXPECT_EQ(printedTickets(), (std::vector<std::string>{"INV1001", "CHK77", "SVC12", "BIGCUST"}));
  EXPECT_EQ(session->last.next, "MENUHUB");
}

TEST_F(DailyReportTest, StartDateAnswers) {
  items(smallDay());
  // A month of 13 is asked again; "end" leaves like END.
  HeadlessResult r = run("{Enter}13/01/91{Enter}end{Enter}");
  EXPECT_EQ(r.next, "MENUHUB");
  std::string again = screenWith("---INVALID MONTH");
  EXPECT_TRUE(contains(again, "---INVALID MONTH 13/01/91 at  0")) << again;
  // "End" is neither: it is a date (month 0), and a report follows.
  r = run("{Enter}End{Enter}12/31/91{Enter}{Enter}{Enter}" + kScreenEnd + kLeave);
  EXPECT_TRUE(contains(screenWith("Press ENTER"), "DAYS TRANSACTION REPORT"));
  EXPECT_EQ(r.next, "MENUHUB");
}

TEST_F(DailyReportTest, HelpInEveryField) {
  items(smallDay());
  writeFile("DAYSUMM.HLP", "THE DAILY REPORT HELP\r\n");
  // "?" in each of the five fields: help, then the same field again.
  run("?{Enter}P{Enter}?{Enter}12/15/91{Enter}?{Enter}{Enter}?{Enter}{Enter}?{Enter}{Enter}" + kLeave);
  int helpScreens = 0;
  for (const std::string& s : session->host.screens)
    if (contains(s, "Press a return to EXIT")) ++helpScreens;
  EXPECT_GE(helpScreens, 5);
  EXPECT_EQ(printedTickets(), (std::vector<std::string>{"INV1001"}));  // the answers still count
  EXPECT_EQ(session->last.next, "MENUHUB");
}

}  // namespace
}  // namespace qdx::testing
