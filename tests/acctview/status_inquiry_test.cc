// The customer status dialogue: output choice, customer by number,
// telephone and name, the date range, leaving, and the next customer.
#include "programs/ACCTVIEW/status_inquiry.h"

#include <gtest/gtest.h>

#include "tests/acctview/status_fixture.h"

namespace qdx::testing {
namespace {

using status::Customer;
using status::Item;

// Holds one small set of data files and one session for the tests below. Tests that need several
// runs build their own Session for each, so that screen and printer output of one run cannot
// satisfy the check of another. Members are constructed in declaration order, so dir exists before
// in and s and is destroyed after them.
class StatusInquiryTest : public ::testing::Test {
 protected:
  // The clock set here belongs to s alone. A test that makes its own Session and goes as far as
  // the dates has to set the clock again, because the default range is taken from it.
  StatusInquiryTest() {
    in.control();
    in.degreeDays({87, 88, 89}, [](int) { return 10; });
    in.customers({Customer{.number = 1, .kFactor = 4.0f},
                  Customer{.number = 2, .name = "JONES, ANN", .street = "4 ELM ST", .phone = "802-555-0202"}});
    // Seen from the default range 09/01/87 to 12/31/88, OLD lies before it, MID inside it, and NEW
    // and NEWER after it in the next century. The range cases further down rest on this spread.
    in.items({{.ticket = "OLD", .date = "06/15/87", .type = 'P', .amount = 1.0},
              {.ticket = "MID", .date = "11/01/88", .type = 'P', .amount = 2.0},
              {.ticket = "NEW", .date = "03/01/05", .type = 'P', .amount = 4.0},
              {.ticket = "NEWER", .date = "01/10/06", .type = 'P', .amount = 8.0}});
    s.host.setClock(1988, 12, 28);
  }
  HeadlessResult run(const std::string& keys) { return s.run(customerStatusInquiry, keys); }
  // The screen shown while waiting for key number `n` (0 is the first).
  const std::string& screenAtKey(std::size_t n) { return s.host.screens.at(n); }
  // The listed tickets, from row 7 on.
  std::vector<std::string> listedTickets() {
    std::vector<std::string> t;
    for (int r = 6; r <= 20; ++r) {
      std::string row = s.row(r);
      if (row.size() > 18 && row[17] == ' ' && row[9] == 'P') t.push_back(row.substr(0, row.find(' ')));
    }
    return t;
  }

  ScratchDir dir;
  status::Installation in;
  Session s;
};

// An empty or blank answer takes the default, the screen, and either case of P selects the
// printer. F and f are expected to behave like the screen: nothing is printed and the listing
// appears on the display.
TEST_F(StatusInquiryTest, OutputChoice) {
  struct Case {
    const char* answer;
    bool printer;
  } const cases[] = {{"", false}, {" ", false}, {"p", true}, {"P", true}, {"F", false}, {"f", false}, {"s", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Session one;
    one.host.setClock(1988, 12, 28);
    // After the answer come the customer number and two bare Enters, which accept both default
    // dates and so let the listing run.
    one.run(customerStatusInquiry, std::string(c.answer) + "{Enter}1{Enter}{Enter}{Enter}");
    EXPECT_EQ(!one.host.printed.empty(), c.printer);
    // Row 1 holds the customer heading only when the listing went to the screen; with the printer
    // the dialogue stays displayed.
    EXPECT_EQ(rowOf(one.last.screen, 1).starts_with("   1   SMITH"), !c.printer);
  }
}

// Stops after the output choice, so the screen is the one waiting for a customer. The item count
// shows 5 for the four items of the fixture, and the shaded cell marks the cursor.
TEST_F(StatusInquiryTest, TitleAndQuestions) {
  s.host.keepScreens = true;
  run("{Enter}");
  EXPECT_EQ(status::screenRows(s.last.screen, 2, 9),
            "║ITEMS      5                   DEMO FUEL CO.                                  ║\n"
            "║                              CUSTOMER  STATUS                                ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║ON (S)CREEN , (P)RINTER or (F)ILE   S                                         ║\n"
            "║                                                                              ║\n"
            "║ENTER CUSTOMER #,PHONE #, NAME or 0 to EXIT  ▒                                ║\n");
  EXPECT_TRUE(s.row(23).starts_with("║ ENTER CUSTOMER WANTED")) << s.row(23);
}

// The word counts in all capitals or all small letters, and the End key alone does the same. These
// runs leave before any date is asked, so their sessions need no clock.
TEST_F(StatusInquiryTest, ZeroOrEndLeavesToTheMenu) {
  for (const char* keys : {"{Enter}0{Enter}", "{Enter}END{Enter}", "{Enter}end{Enter}", "{Enter}{End}"}) {
    SCOPED_TRACE(keys);
    Session one;
    HeadlessResult r = one.run(customerStatusInquiry, keys);
    EXPECT_EQ(r.next, "MENUHUB");
  }
  // In mixed case the word is a name to search for.
  HeadlessResult r = run("{Enter}End{Enter}");
  // An empty next program means the dialogue is still running and has not handed over to the menu.
  EXPECT_EQ(r.next, "");
  EXPECT_NE(s.row(3).find("SEARCHING FOR End"), std::string::npos) << s.row(3);
}

// Both ways must arrive at customer 2, whose heading then stands on row 1 of the listing.
TEST_F(StatusInquiryTest, CustomerByTelephoneAndByName) {
  run("{Enter}802-555-0202{Enter}{Enter}{Enter}");
  EXPECT_TRUE(s.row(1).starts_with("   2   JONES, ANN")) << s.row(1);

  Session byName;
  byName.host.setClock(1988, 12, 28);
  // This takes one Enter more than the telephone path, as a name search needs a further key before
  // the two date questions.
  byName.run(customerStatusInquiry, "{Enter}JON{Enter}{Enter}{Enter}{Enter}");
  EXPECT_TRUE(byName.row(1).starts_with("   2   JONES, ANN")) << byName.row(1);
}

TEST_F(StatusInquiryTest, NumberAfterAFailedNameSearchRedrawsTheTitle) {
  // Has the host keep the screen of each wait for a key, which the check of the earlier prompt at
  // the end needs.
  s.host.keepScreens = true;
  run("{Enter}XYZ{Enter}1{Enter}");
  // At the first date: the name window is gone; the redrawn title holds
  // only the choice and the customer number of the dialogue so far.
  const std::string& atFirstDate = s.last.screen;
  EXPECT_EQ(status::screenRows(atFirstDate, 3, 11),
            "║                              CUSTOMER  STATUS                                ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                                                              ║\n"
            "║                                    S                                         ║\n"
            "║                                                                              ║\n"
            "║                                              1                               ║\n"
            "║                                                                              ║\n"
            "║ENTER FIRST DATE TO INCLUDE (ENTER FOR ALL)     09/01/87                      ║\n");
  // While the search found nothing, its window stayed and the prompt came
  // again.
  const std::string& again = screenAtKey(s.host.screens.size() - 3);
  // The run sends seven keys, numbered 0 to 6, and the screen left when they run out is number 7.
  // Three from the end of these eight is number 5, the wait for the digit 1 just after the search
  // failed.
  EXPECT_NE(rowOf(again, 3).find("SEARCHING FOR XYZ"), std::string::npos);
}

// An empty answer keeps the default date, while eight blanks overwrite the field and lift that
// bound. For example, an empty first date with a blank last one drops OLD, which is before
// 09/01/87, but lists everything later, up to NEWER in 2006.
TEST_F(StatusInquiryTest, DateRange) {
  struct Case {
    const char* first;
    const char* last;
    std::vector<std::string> tickets;
  } const cases[] = {
      {"", "", {"MID"}},                           // defaults 09/01/87 to 12/31/88
      {"        ", "", {"OLD", "MID"}},            // blank first: from the beginning
      {"09/01/80", "", {"OLD", "MID"}},            // 1980 is before every item
      {"", "        ", {"MID", "NEW", "NEWER"}},   // blank last: no upper bound
      {"", "12/31/05", {"MID", "NEW"}},            // years after 1999 in order
      {"01/01/00", "        ", {"NEW", "NEWER"}},  // a first date in 2000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " to " + c.last);
    Session one;
    one.host.setClock(1988, 12, 28);
    one.run(customerStatusInquiry, std::string("{Enter}1{Enter}") + c.first + "{Enter}" + c.last + "{Enter}");
    std::vector<std::string> tickets;
    for (int r = 6; r <= 12; ++r) {
      std::string row = one.row(r);
      // Column 9, counted from 0, holds the type letter of an item line. The balance forward line
      // has an F there and the totals a blank, so only payments are collected.
      if (row.size() > 10 && row[9] == 'P') tickets.push_back(row.substr(0, row.find(' ')));
    }
    EXPECT_EQ(tickets, c.tickets);
  }
}

// The default is September 1 of the year before the clock's year, shown with two digits: March
// 2000 gives 99 and March 2001 gives 00, so the step across the century must keep its leading
// zero.
TEST_F(StatusInquiryTest, DefaultFirstDateFollowsTheSeasonYear) {
  for (auto [year, shown] : {std::pair{1988, "09/01/87"}, std::pair{2000, "09/01/99"}, std::pair{2001, "09/01/00"}}) {
    SCOPED_TRACE(year);
    Session one;
    one.host.setClock(year, 3, 10);
    one.run(customerStatusInquiry, "{Enter}1{Enter}");
    // The frame character takes three bytes in UTF-8, so a date at screen column 49 starts at byte
    // 51, and byte 52 is its second character.
    EXPECT_EQ(one.row(11).substr(52, 7), std::string(shown).substr(1));  // after the cursor cell
  }
}

TEST_F(StatusInquiryTest, EscOnTheLastDateGoesBackToTheFirstWithItsDefault) {
  // The typed 01/01/88 must not survive the step back; the first date is offered with its default
  // again.
  run("{Enter}1{Enter}01/01/88{Enter}{Esc}");
  EXPECT_TRUE(s.row(11).starts_with("║ENTER FIRST DATE TO INCLUDE (ENTER FOR ALL)     09/01/87")) << s.row(11);
}

TEST_F(StatusInquiryTest, FebruaryHasTwentyNineDaysInEveryFourthYear) {
  // Deliveries on 02/01 and 02/20 at 10 degree days a day: K = 1, and the
  // next delivery is ten days after the 20th.
  struct Case {
    // K is 19 days at 10 degree days over 190 gallons, which is 1. Ten days after 02/20 is 3/01
    // with a February of 29 days and 3/02 with one of 28. The years 2000 and 2100 both appear as
    // 00 in the items and expect the same date.
    int year;
    const char* projected;
  } const cases[] = {{1988, " 3/01/88"}, {1989, " 3/02/89"}, {2000, " 3/01/00"}, {2100, " 3/01/00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    ScratchDir fresh;
    status::Installation inst;
    inst.control();
    // Covers the year of each case and the one before it, including the change from 99 to 0.
    inst.degreeDays({87, 88, 89, 99, 0}, [](int) { return 10; });
    inst.customers({Customer{.number = 1, .kFactor = 4.0f}});
    // Adding 100 before cutting the first digit keeps the leading zero: 2000 gives 100 and then
    // "00", 1988 gives 188 and then "88".
    const std::string yy = std::to_string(c.year % 100 + 100).substr(1);
    inst.items({{.ticket = "A", .date = "02/01/" + yy, .amount = 10, .gallons = 100},
                {.ticket = "B", .date = "02/20/" + yy, .amount = 10, .gallons = 190}});
    Session one;
    one.host.setClock(c.year, 2, 25);
    // Blank dates lift both bounds, so both deliveries are listed; the second one, on row 8,
    // carries the projection.
    one.run(customerStatusInquiry, "{Enter}1{Enter}        {Enter}        {Enter}");
    EXPECT_EQ(one.row(8).substr(66, 8), c.projected) << one.row(8);
  }
}

// The y at the archive question leads to the next customer prompt, where each key in the list must
// have the same effect.
TEST_F(StatusInquiryTest, AnyKeyAtNextCustomerStartsANewCycle) {
  for (const char* key : {"{Enter}", "{PgUp}", "{PgDn}", "{Esc}", "{Up}"}) {
    SCOPED_TRACE(key);
    Session one;
    one.host.setClock(1988, 12, 28);
    one.run(customerStatusInquiry, std::string("{Enter}1{Enter}{Enter}{Enter}y{Enter}") + key);
    EXPECT_TRUE(one.row(7).starts_with("║ON (S)CREEN , (P)RINTER or (F)ILE   S ")) << one.row(7);
    // Row 9 is where the customer question appears, so a blank start shows that the new cycle is
    // still at the output choice.
    EXPECT_TRUE(one.row(9).starts_with("║     ")) << one.row(9);
  }
}

}  // namespace
}  // namespace qdx::testing
