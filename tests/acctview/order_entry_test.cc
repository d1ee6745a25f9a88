// Order entry on Ctrl-O, run from the output question of the status
// inquiry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/foundation/number_codec.h"
#include "programs/ACCTVIEW/status_inquiry.h"
#include "tests/acctview/status_fixture.h"

namespace qdx::testing {
namespace {

using status::Customer;

// Fixture with one customer, number 1 in master record 2, and the clock set to 28 December 1988.
// The scratch directory is declared first because members are built in order and the installation
// writes its files into the current directory.
class OrderEntryTest : public ::testing::Test {
 protected:
  OrderEntryTest() {
    in.control();
    in.customers({Customer{.number = 1, .balanceText = " 1234.50"}});
    s.host.setClock(1988, 12, 28);
  }
  HeadlessResult run(const std::string& keys) { return s.run(customerStatusInquiry, keys); }
  // A missing schedule reads as an empty text, so a test can state "no order was written" by
  // comparing with "".
  std::string schedule() { return fileThere("SCHEDULE.QDX") ? readFile("SCHEDULE.QDX") : std::string(); }

  ScratchDir dir;
  status::Installation in;
  Session s;
};

// The stored quantity is always four characters: F is padded with three blanks and 1234567 is cut
// to 1234. Every case gets its own directory and installation, so each order is the first one in
// its schedule.
TEST_F(OrderEntryTest, QuantityDecidesWhetherTheOrderIsTaken) {
  struct Case {
    const char* typed;
    const char* stored;  // nullptr: cancelled
  } const cases[] = {{"FILL", "FILL"},    {"fill", "fill"}, {"F", "F   "}, {"FUEL", "FUEL"}, {"150", "150 "},
                     {"1234567", "1234"}, {"0", nullptr},   {"", nullptr}, {"XYZ", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ScratchDir fresh;
    status::Installation inst;
    inst.control();
    inst.customers({Customer{.number = 1}});
    Session one;
    one.host.setClock(1988, 12, 28);
    std::string keys = std::string("{Ctrl-O}1{Enter}") + c.typed + "{Enter}";
    // The price is typed only for an accepted quantity; a refused one cancels the order before a
    // price is asked.
    if (c.stored) keys += "1.25{Enter}";
    one.run(customerStatusInquiry, keys);
    std::string f = fileThere("SCHEDULE.QDX") ? readFile("SCHEDULE.QDX") : "";
    if (!c.stored) {
      EXPECT_EQ(f, "");
      continue;
    }
    // The first order of an empty schedule: record 2, and record 1 then
    // names record 3 as the next free one.
    ASSERT_EQ(f.size(), 64u);
    // Records are 32 bytes, so offset 32 starts record 2. It holds the customer's master record (2
    // for customer 1) as a low-byte-first integer, the date from offset 34, the quantity from 43
    // and the price from 47. The explicit length 2 keeps the NUL byte, at which a plain literal
    // would end.
    EXPECT_EQ(f.substr(0, 2), std::string("\x03\x00", 2));
    EXPECT_EQ(f.substr(32, 2), std::string("\x02\x00", 2));
    EXPECT_EQ(f.substr(34, 8), "12-28-88");
    EXPECT_EQ(f.substr(43, 4), c.stored);
    EXPECT_FLOAT_EQ(decodeMbfSingle(f.substr(47, 4)), 1.25f);
  }
}

TEST_F(OrderEntryTest, WindowShowsTheCustomerAndGivesTheFieldBack) {
  s.host.keepScreens = true;
  // The keys stop while the order quantity is being asked, so the last screen still shows the
  // window.
  run("P{Ctrl-O}1{Enter}");
  EXPECT_EQ(status::screenRows(s.last.screen, 3, 11),
            "║        ╔════════════════════════════════════════════════════════════╗        ║\n"
            "║        ║  CUSTOMER:  1                                              ║        ║\n"
            "║        ║  SMITH, JOHN                                               ║        ║\n"
            "║        ║  12 MAIN ST                     FUEL: #2 OIL               ║        ║\n"
            "║ON (S)CR║                                 OPEN BALANCE               ║        ║\n"
            "║        ║  BURLINGTON VT 05401              1234.50                  ║        ║\n"
            "║        ║  802-555-0101 12/20/88                                     ║        ║\n"
            "║        ║                                 ORDER: ▒                   ║        ║\n"
            "║        ╚════════════════════════════════════════════════════════════╝        ║\n");
  EXPECT_TRUE(s.row(23).starts_with("║ Enter FILL  or quantity ordered, Press ENTER  to cancel")) << s.row(23);

  // Cancelled: the screen comes back and the output field, with the P
  // typed before Ctrl-O, is edited again.
  Session again;
  again.host.setClock(1988, 12, 28);
  // After the customer number, one Enter cancels the order and the next accepts the output field;
  // the rest answers the customer and both dates. Printed output proves that the P survived the
  // window.
  again.run(customerStatusInquiry, "P{Ctrl-O}1{Enter}{Enter}{Enter}1{Enter}{Enter}{Enter}");
  EXPECT_EQ(schedule(), "");
  EXPECT_FALSE(again.host.printed.empty());
}

TEST_F(OrderEntryTest, EscOnQuantityOrPriceDoesNotCancel) {
  // Each ESC here accepts what was typed before it, so both FILL and 2.5 reach the schedule.
  run("{Ctrl-O}1{Enter}FILL{Esc}2.5{Esc}");
  std::string f = schedule();
  ASSERT_EQ(f.size(), 64u);
  EXPECT_EQ(f.substr(43, 4), "FILL");
  EXPECT_FLOAT_EQ(decodeMbfSingle(f.substr(47, 4)), 2.5f);

  // ESC on the customer cancels; a price that is no number is 0.
  ScratchDir fresh;
  status::Installation inst;
  inst.control();
  inst.customers({Customer{.number = 1}});
  Session one;
  // The first window is cancelled and the second takes the order. A length of 64 bytes, one order
  // behind the first record, shows that the cancelled round wrote nothing.
  one.run(customerStatusInquiry, "{Ctrl-O}{Esc}{Ctrl-O}1{Enter}150{Enter}ABC{Enter}");
  f = readFile("SCHEDULE.QDX");
  ASSERT_EQ(f.size(), 64u);
  EXPECT_EQ(decodeMbfSingle(f.substr(47, 4)), 0.0f);
}

TEST_F(OrderEntryTest, ShortNumberIsNotLookedUp) {
  // "12" is record 13, past the end of the master: blanks and 0.00.
  run("{Ctrl-O}12{Enter}");
  // Row 5 is the window's name line and row 8 carries the open balance, where customer 1 would
  // show 1234.50.
  EXPECT_TRUE(s.row(5).starts_with("║        ║                                  ")) << s.row(5);
  EXPECT_NE(s.row(8).find("     0.00"), std::string::npos) << s.row(8);
}

// The first run stops after the unknown number: the shaded cursor is back in the customer field
// and the name line is blank. The second run goes on with a number on file to show that the
// repeated question still finds a customer.
TEST_F(OrderEntryTest, UnknownTelephoneNumberAsksAgain) {
  run("{Ctrl-O}802-555-9999{Enter}");
  EXPECT_EQ(s.last.report, "");
  EXPECT_TRUE(s.row(4).starts_with("║        ║  CUSTOMER:  ▒           ")) << s.row(4);
  EXPECT_TRUE(s.row(5).starts_with("║        ║                ")) << s.row(5);

  Session found;
  found.run(customerStatusInquiry, "{Ctrl-O}802-555-9999{Enter}802-555-0101{Enter}");
  EXPECT_TRUE(found.row(5).starts_with("║        ║  SMITH, JOHN")) << found.row(5);
}

// The fixture has already written its files to the current directory, so they are moved to data
// and the control file is rewritten to name drive C. The order must then follow the customer files
// and leave no schedule behind in the current directory.
TEST_F(OrderEntryTest, OrderGoesToTheScheduleOnTheDataDrive) {
  std::filesystem::create_directory("data");
  for (const char* name : {"CUSTOMER.QDX", "CUSTANEX.QDX", "CUSTID.QDX", "CUSNAME.QDX"})
    std::filesystem::rename(name, std::string("data/") + name);
  writeControlFile(" C", {"DEMO FUEL CO."});
  // The variable maps drive C to the moved files and has to be set before the run. It belongs to
  // the whole process, so it is removed afterwards to keep later tests from using this directory.
  setenv("QDX_DRIVE_C", (dir.path() + "/data").c_str(), 1);
  run("{Ctrl-O}1{Enter}FILL{Enter}{Enter}");
  unsetenv("QDX_DRIVE_C");
  EXPECT_FALSE(fileThere("SCHEDULE.QDX"));
  EXPECT_EQ(readFile("data/SCHEDULE.QDX").size(), 64u);
}

}  // namespace
}  // namespace qdx::testing
