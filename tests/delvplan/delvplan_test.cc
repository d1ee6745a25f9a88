// The schedule editor run headless on small installations: listing,
// paging, changing, adding, deleting and clearing orders, the file written
// back on END, the ticket message, and the exclusive schedule file.
#include "programs/DELVPLAN/delvplan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "common/datafiles/delivery_schedule.h"
#include "common/foundation/failure.h"
#include "common/foundation/record_file.h"
#include "host/os/os_files.h"
#include "programs/DELVPLAN/schedule_screen.h"
#include "tests/delvplan/schedule_fixture.h"
#include "tests/support/installation.h"

namespace qdx::testing {
namespace {

// Customer numbers here are list positions from 1, while orders hold record numbers:
// writeCustomers stores entry i in record i + 2, so customer 2, JONES MARY, is record 3. The gaps
// are deliberate test data. SMITHSON AL has no telephone number and so gets no telephone index
// entry, and the empty balance of JONES MARY is listed as 0.00.
std::vector<FixtureCustomer> threeCustomers() {
  return {{"SMITH JOHN", 275, "#2 OIL", "12/01/24", "555-1234", " 123.45"},
          {"JONES MARY", 550, "KEROSENE", "11/15/24", "555-9876", ""},
          {"SMITHSON AL", 330, "#2 OIL", "10/30/24", "", "-7.25"}};
}

// One order per customer record, in order, with a plain amount.
std::vector<ScheduledOrder> ordersFor(std::initializer_list<int> records) {
  std::vector<ScheduledOrder> orders;
  for (int r : records) orders.push_back({r, "01/10/25", "150 ", 3.459f});
  return orders;
}

// Takes customer numbers, unlike ordersFor, which takes record numbers. The c + 1 converts them,
// since record 1 of the master is its header: (1, 20) gives orders for records 2 to 21.
std::vector<ScheduledOrder> ordersForCustomers(int first, int last) {
  std::vector<ScheduledOrder> orders;
  for (int c = first; c <= last; ++c) orders.push_back({c + 1, "01/10/25", "100 ", 2.5f});
  return orders;
}

// Reduces the loaded orders to their record numbers, so one comparison checks which entries are
// left and in what order.
std::vector<int> recordsOf(const ScheduleOnFile& on) {
  std::vector<int> records;
  for (const ScheduledOrder& o : on.orders) records.push_back(o.customerRecord);
  return records;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// With a start position of 0, rfind can match only at the very beginning, so this is a prefix test
// that does not search the rest of the text.
bool startsWith(const std::string& text, const std::string& part) { return text.rfind(part, 0) == 0; }

// Each run is a new program session over the same scratch directory. Files written by one run are
// therefore what the next run in the same test opens, while the screen and the cursor state belong
// to the latest run alone.
class DeliveryPlanner : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the scratch directory exists when the
  // control file is written. Derived fixtures add their files after that.
  DeliveryPlanner() { writeFixtureControl(); }

  // A fresh session (one program run) with `keys`.
  HeadlessResult run(std::string_view keys) {
    // Replacing the session destroys the one before it, so row(), screens() and session->cx
    // describe the latest run. A test must check one run before it starts the next.
    session = std::make_unique<Session>();
    session->host.keepScreens = true;
    // The function is copied into the new host, so a test has to set faults before it calls run.
    if (faults) session->host.faults = faults;
    return session->run(runDeliveryPlanner, keys);
  }
  // Needs an earlier run, because session is null until then.
  std::string row(int r) const { return session->row(r); }
  const std::vector<std::string>& screens() const { return session->host.screens; }

  // Declared first and so destroyed last: the session goes away while its directory is still
  // there.
  ScratchDir dir;
  std::unique_ptr<Session> session;
  std::function<int(FileOp, std::string_view)> faults;
};

// The four orders cover the display rules for amounts: 150 is shown as it is, while a blank amount
// and a 0 are both listed as FILL. Prices get four decimals, so 2.999 appears as 2.9990.
TEST_F(DeliveryPlanner, ListsEachShownEntryWithItsCustomer) {
  writeCustomers(threeCustomers(), "THANK YOU");
  writeScheduleFile({{2, "01/10/25", "150 ", 3.459f},
                     {3, "01/11/25", "    ", 0.0f},
                     {77, "01/12/25", "20  ", 1.0f},
                     {4, "01/12/25", "0   ", 2.999f}});
  // With no keys the program stops at its first wait for input, so the screen compared is the one
  // a user meets on entry.
  HeadlessResult r = run("");
  ASSERT_TRUE(r.inputEnded);
  // Row 7 holds the customer field of the first entry; customer 76 is not
  // in the master and takes no row, though it counts among the 4 entries.
  EXPECT_EQ(r.screen, R"(╔══════════════════════════════════════════════════════════════════════════════╗
║     4                         HEATING OIL CO                                 ║
║                                                                              ║
║                          SCHEDULE  EDIT                                      ║
║CUSTOMER             │ORDERED│  OWES  │   TYPE   │ TANK │ LAST DELVY│  PRICE ║║
╟─────────────────────┼───────┼────────┼──────────┼──────┼───────────┼────────╢║
║1    SMITH JOHN      │150    │ 123.45 │#2 OIL    │  275 │ 12/01/24  │  3.4590║║
║   2 JONES MARY      │FILL   │0.00    │KEROSENE  │  550 │ 11/15/24  │  0.0000║║
║   3 SMITHSON AL     │FILL   │-7.25   │#2 OIL    │  330 │ 10/30/24  │  2.9990║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
║                     │       │        │          │      │           │        ║║
╔═════════════════════════════════════════════════════════════════════════════╗║
║ ENTER CUSTOMER #,PHONE, NAME ,END , 0 TO DELETE, or ZAP to clear file       ║╝
╚═════════════════════════════════════════════════════════════════════════════╝

)");
}

// There is no schedule file at the start. The keys fill customer, amount, date and price, then END
// leads to the ticket message, which the last Enter accepts. Customer 1 is stored as record 2. The
// header takes record 1 of the schedule and the order record 2, so the next free record is 3.
TEST_F(DeliveryPlanner, EmptyScheduleTakesAFirstEntryAndEndWritesIt) {
  writeCustomers(threeCustomers(), "");
  run("");
  EXPECT_EQ(session->cx.fieldRow, 7);
  EXPECT_EQ(session->cx.fieldText, "0           ");
  EXPECT_TRUE(startsWith(row(2), "║     0"));

  HeadlessResult r = run("1{Enter}150{Enter}01/15/25{Enter}3.459{Enter}END{Enter}{Enter}");
  EXPECT_EQ(r.next, "MENUHUB");
  ScheduleOnFile on = readScheduleFile();
  EXPECT_EQ(on.nextFreeRecord, 3);
  ASSERT_EQ(on.orders.size(), 1u);
  EXPECT_EQ(on.orders[0].customerRecord, 2);
  EXPECT_EQ(on.orders[0].orderedAmount, "150 ");
  EXPECT_EQ(on.orders[0].scheduleDate, "01/15/25");
  EXPECT_FLOAT_EQ(on.orders[0].quotedPrice, 3.459f);
}

// A schedule file of one record once gave room for 101 entries; the list
// now keeps every entry added.
TEST_F(DeliveryPlanner, EntriesPastTheOldRoomAreKept) {
  writeCustomers(threeCustomers(), "");
  writeScheduleFile({});
  const int added = 130;
  std::string keys;
  // Customer numbers cycle 2, 3, 1 and the amount is the running number, so the last entry can be
  // told from the others. For i = 130, 130 % 3 + 1 is customer 2, stored as record 3, with the
  // amount 130. Date and price are accepted with a bare Enter.
  for (int i = 1; i <= added; ++i) {
    keys += std::to_string(i % 3 + 1) + "{Enter}" + std::to_string(i) + "{Enter}{Enter}{Enter}";
    // A full page brings up a prompt that takes a key of its own. Without this extra Enter the
    // keys that follow would be off by one.
    if (i % kPageEntries == 0) keys += "{Enter}";  // "Press ANY KEY to edit"
  }
  HeadlessResult r = run(keys + "END{Enter}{Enter}");
  EXPECT_EQ(r.next, "MENUHUB");
  ScheduleOnFile on = readScheduleFile();
  ASSERT_EQ(on.orders.size(), static_cast<std::size_t>(added));
  EXPECT_EQ(on.nextFreeRecord, added + 2);
  EXPECT_EQ(on.orders.back().customerRecord, added % 3 + 2);
  EXPECT_EQ(on.orders.back().orderedAmount, std::to_string(added) + " ");
}

TEST_F(DeliveryPlanner, BlankAmountIsListedAndWrittenBackAsFill) {
  writeCustomers(threeCustomers(), "");
  writeScheduleFile({{2, "01/10/25", "    ", 0.0f}});
  run("END{Enter}{Enter}");
  // The stored bytes are compared directly, so the check does not depend on what loadSchedule
  // makes of them. The offset skips the 32 bytes of the header record and then 11 bytes of the
  // first order, up to its amount.
  EXPECT_EQ(readFile("SCHEDULE.QDX").substr(32 + 11, 4), "FILL");
  EXPECT_TRUE(contains(screens().front(), "│FILL   │"));
}

// {Down} moves to customer 2 on row 8, and the 0 removes it, so customer 3 moves up from row 9.
TEST_F(DeliveryPlanner, ZeroDeletesTheEntryAndTheNextTakesItsRow) {
  writeCustomers(threeCustomers(), "");
  writeScheduleFile(ordersFor({2, 3, 4}));
  run("{Down}0{Enter}");
  // The row is caught while its customer field is being prompted: the 24 blanks cover 16 columns
  // of name, one separator and the 7 columns of the amount.
  EXPECT_EQ(row(8), "║3    " + std::string(24, ' ') + "│        │          │      │           │        ║║");
  EXPECT_EQ(session->cx.fieldRow, 8);
  EXPECT_EQ(session->cx.fieldText, "3    ");

  // The first run never reached END, so the file still holds all three orders and the same keys
  // apply again. Two entries remain, which puts the next free record at 2 + 2 = 4.
  run("{Down}0{Enter}END{Enter}{Enter}");
  ScheduleOnFile on = readScheduleFile();
  EXPECT_EQ(recordsOf(on), (std::vector<int>{2, 4}));
  EXPECT_EQ(on.nextFreeRecord, 4);
}

// With one order on file, {Down} leads to the empty row below it. END typed there, in either case,
// must not be taken for an entry: the file keeps its single order and a next free record of 3.
TEST_F(DeliveryPlanner, EndOnANewEntrySavesAtOnce) {
  for (const char* end : {"END", "end"}) {
    SCOPED_TRACE(end);
    writeCustomers(threeCustomers(), "");
    writeScheduleFile(ordersFor({3}));
    HeadlessResult r = run(std::string("{Down}") + end + "{Enter}{Enter}");
    EXPECT_EQ(r.next, "MENUHUB");
    ScheduleOnFile on = readScheduleFile();
    EXPECT_EQ(recordsOf(on), (std::vector<int>{3}));
    EXPECT_EQ(on.nextFreeRecord, 3);
  }
}

TEST_F(DeliveryPlanner, TelephoneNumberFromTheIndexOrAsCustomerNumber) {
  struct Case {
    const char* keys;
    int record;
  } cases[] = {
      // In the index: JONES MARY, then the order fields.
      {"555-9876{Enter}{Enter}{Enter}{Enter}END{Enter}{Enter}", 3},
      // Not in the index: its leading digits, customer 555, outside the
      // master, so the next entry is prompted on the same row.
      {"555-1111{Enter}END{Enter}{Enter}", 556},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    writeCustomers(threeCustomers(), "");
    // Each case starts without a schedule, so the single record read back can come only from its
    // own keys.
    std::remove("SCHEDULE.QDX");
    run(c.keys);
    EXPECT_EQ(recordsOf(readScheduleFile()), (std::vector<int>{c.record}));
  }
  // The same telephone number without the later keys shows where the lookup leaves the user: the
  // customer is filled in and the cursor waits in the amount field at column 24.
  std::remove("SCHEDULE.QDX");
  run("555-9876{Enter}");
  EXPECT_TRUE(contains(row(7), "   2 JONES MARY"));
  EXPECT_EQ(session->cx.fieldColumn, 24);
}

// The first Enter starts the search for names like JON and the second picks the listed match.
// Afterwards the schedule screen has to be back in full, with the search text gone and the cursor
// in the amount field.
TEST_F(DeliveryPlanner, NameIsPickedFromTheListOverARestoredScreen) {
  writeCustomers(threeCustomers(), "");
  run("JON{Enter}{Enter}");
  EXPECT_TRUE(contains(row(7), "   2 JONES MARY"));
  EXPECT_FALSE(contains(session->last.screen, "SEARCHING FOR"));
  EXPECT_TRUE(contains(row(4), "SCHEDULE  EDIT"));
  EXPECT_EQ(session->cx.fieldColumn, 24);
}

// ESC steps back one field and drops what was typed. In the amount, 99 is discarded and the cursor
// returns to the customer field at column 2; in the date it returns to the amount at column 24.
// The last run goes on to END to show that the file also keeps 150.
TEST_F(DeliveryPlanner, EscInTheAmountKeepsTheOldAmount) {
  writeCustomers(threeCustomers(), "");
  writeScheduleFile(ordersFor({2}));
  run("{Enter}99{Esc}");
  EXPECT_EQ(session->cx.fieldColumn, 2);  // back at the customer field
  run("{Enter}{Enter}{Esc}");
  EXPECT_EQ(session->cx.fieldColumn, 24);  // ESC in the date: back at the amount
  run("{Enter}99{Esc}END{Enter}{Enter}");
  EXPECT_EQ(readScheduleFile().orders.at(0).orderedAmount, "150 ");
}

// 20 entries: the first listing pauses once and then before editing.
class TwoPages : public DeliveryPlanner {
 protected:
  // The base constructor has already written the control file. A page holds 15 entries, so 20
  // orders fill one page and leave 5 on the second.
  TwoPages() {
    writeCustomers(numberedCustomers(20), "");
    writeScheduleFile(ordersForCustomers(1, 20));
  }
  // One key for the pause after entry 15 and one for the prompt before editing. Keys meant for the
  // editor must follow both.
  static constexpr const char* kThroughListing = "{Enter}{Enter}";
};

// The second page starts with entry 16 on row 7. Going up from there lands on entry 1, the top of
// the first page, and not on entry 15 just before it.
TEST_F(TwoPages, UpOnTheFirstRowOfTheSecondPageShowsTheFirst) {
  run(std::string(kThroughListing) + "{PgDn}");
  EXPECT_EQ(session->cx.fieldText, "16   ");
  EXPECT_TRUE(contains(row(8), "  17 CUSTOMER 17"));
  run(std::string(kThroughListing) + "{PgDn}{Up}");
  EXPECT_TRUE(startsWith(row(7), "║1    "));
  EXPECT_TRUE(contains(row(8), "   2 CUSTOMER 2"));
  EXPECT_EQ(session->cx.fieldText, "1    ");
}

TEST_F(TwoPages, UpOnTheFirstRowOfTheFirstPageDoesNothing) {
  run(std::string(kThroughListing) + "{Up}");
  // The last two kept screens are compared to show that the key changed nothing. The size check
  // comes first because size() - 2 is unsigned and would wrap round with fewer than two screens.
  ASSERT_GE(screens().size(), 2u);
  EXPECT_EQ(screens()[screens().size() - 1], screens()[screens().size() - 2]);
  EXPECT_EQ(session->cx.fieldText, "1    ");
}

TEST_F(TwoPages, PgDnOnTheLastPageBeepsAndLeavesTheScreen) {
  run(std::string(kThroughListing) + "{PgDn}{PgDn}");
  ASSERT_GE(screens().size(), 2u);
  // One beep for two {PgDn} keys: the first turns the page silently and only the second, on the
  // last page, is refused.
  EXPECT_EQ(session->host.beeps, 1);
  EXPECT_EQ(screens()[screens().size() - 1], screens()[screens().size() - 2]);
  EXPECT_TRUE(contains(row(8), "  17 CUSTOMER 17"));
  EXPECT_EQ(session->cx.fieldText, "16   ");
}

// 40 entries split into 15, 15 and 10. Rows 7 to 21 hold a page, so entry 30 ends the second page
// on row 21 and entry 40 stands on row 16 of the third.
TEST_F(DeliveryPlanner, FortyEntriesPauseTwiceInTheFirstListing) {
  writeCustomers(numberedCustomers(40), "");
  writeScheduleFile(ordersForCustomers(1, 40));
  run("{Enter}{Enter}{Enter}");
  std::vector<std::string> pauses;
  // Picks out the kept screens that show a pause prompt on row 23, so the checks do not depend on
  // how many other screens were kept.
  for (const std::string& s : screens()) {
    std::string prompt = rowOf(s, 23);
    if (contains(prompt, "Press ANY KEY")) pauses.push_back(s);
  }
  ASSERT_EQ(pauses.size(), 3u);
  EXPECT_TRUE(contains(rowOf(pauses[0], 23), "Press ANY KEY to CONTINUE or ESC to EDIT"));
  EXPECT_TRUE(contains(rowOf(pauses[0], 21), "  15 CUSTOMER 15"));
  EXPECT_TRUE(contains(rowOf(pauses[1], 23), "Press ANY KEY to CONTINUE or ESC to EDIT"));
  EXPECT_TRUE(contains(rowOf(pauses[1], 7), "  16 CUSTOMER 16"));
  EXPECT_TRUE(contains(rowOf(pauses[1], 21), "  30 CUSTOMER 30"));
  EXPECT_TRUE(contains(rowOf(pauses[2], 23), "Press ANY KEY to edit"));
  EXPECT_TRUE(contains(rowOf(pauses[2], 16), "  40 CUSTOMER 40"));
  EXPECT_EQ(rowOf(pauses[2], 17), rowOf(pauses[2], 21));  // empty rows
  EXPECT_TRUE(startsWith(row(7), "║1    "));              // editing on page one

  // ESC at the first pause starts editing on the first page at once.
  run("{Esc}");
  // ESC skips the remaining two pages of the listing as well as the prompt before editing.
  EXPECT_EQ(session->cx.fieldRow, 7);
  EXPECT_EQ(session->cx.fieldText, "1    ");
  EXPECT_TRUE(contains(row(23), "ENTER CUSTOMER #,PHONE, NAME ,END , 0 TO DELETE, or ZAP to clear file"));
}

TEST_F(DeliveryPlanner, TicketMessageShowsAndSavesBlanksForControlCharacters) {
  // The literal is split after each escape because a hex escape takes in all hex digits that
  // follow. The B of BY and the F of FRIDAY would otherwise become part of the control characters.
  writeCustomers(threeCustomers(), std::string("PAY\x01"
                                               "BY\x07"
                                               "FRIDAY"));
  run("END{Enter}");
  EXPECT_TRUE(startsWith(row(5), "║       PAY BY FRIDAY"));
  EXPECT_TRUE(contains(row(23), "ENTER MESSAGE FOR TICKETS (e.g. _____ CENTS DISCOUNT IF PAID BY __/__/__)"));

  run("END{Enter}{Enter}");
  // The message field is bytes 26 to 225 of the 256-byte header. PAY BY FRIDAY has 13 characters,
  // so 187 blanks fill up its 200, and the bytes on both sides must come through the rewrite
  // unchanged.
  std::string header = customerHeaderBytes();
  EXPECT_EQ(header.substr(0, 26), std::string(26, 'L'));
  EXPECT_EQ(header.substr(26, 200), "PAY BY FRIDAY" + std::string(187, ' '));
  EXPECT_EQ(header.substr(226), std::string(30, 'T'));
}

TEST_F(DeliveryPlanner, ZapDeletesTheFileAndStartsOverEmpty) {
  writeCustomers(threeCustomers(), "");
  writeScheduleFile(ordersFor({2, 3, 4}));
  run("ZAP{Enter}");
  EXPECT_EQ(readFile("SCHEDULE.QDX").size(), 0u);
  EXPECT_TRUE(startsWith(row(2), "║     0"));
  EXPECT_EQ(session->cx.fieldText, "0           ");

  // This run opens the schedule already cleared and zaps it again, which must work on an empty
  // list too. Customer 2 is then entered into the fresh schedule and saved as record 3.
  run("ZAP{Enter}2{Enter}{Enter}{Enter}{Enter}END{Enter}{Enter}");
  EXPECT_EQ(recordsOf(readScheduleFile()), (std::vector<int>{3}));
}

TEST_F(DeliveryPlanner, ZapWhoseDeleteFailsReopensTheFileAsItIs) {
  writeCustomers(threeCustomers(), "");
  writeScheduleFile(ordersFor({2, 3, 4}));
  // Only the delete operation fails, with code 53; the 0 returned for the others lets them go
  // ahead. The three orders must then be listed again from the untouched file.
  faults = [](FileOp op, std::string_view) { return op == FileOp::Delete ? 53 : 0; };
  HeadlessResult r = run("ZAP{Enter}");
  EXPECT_TRUE(r.inputEnded);
  EXPECT_TRUE(startsWith(row(2), "║     3"));
  EXPECT_TRUE(contains(row(9), "   3 SMITHSON AL"));
}

// Record 99 stands for customer 98, which three customers do not reach. It must not appear in the
// listing, yet the save has to write it back in its old place between the other two.
TEST_F(DeliveryPlanner, EntriesOutsideTheMasterAreKeptButNotShown) {
  writeCustomers(threeCustomers(), "");
  writeScheduleFile(ordersFor({2, 99, 3}));
  run("{Down}{Down}END{Enter}{Enter}");
  EXPECT_TRUE(contains(screens().front(), "   2 JONES MARY"));
  EXPECT_FALSE(contains(screens().front(), "  98 "));
  EXPECT_EQ(recordsOf(readScheduleFile()), (std::vector<int>{2, 99, 3}));
}

TEST_F(DeliveryPlanner, ScheduleHeldByAnotherOpenIsAFileAccessError) {
  writeCustomers(threeCustomers(), "");
  std::string path;
  ASSERT_EQ(os::resolvePath("SCHEDULE.QDX", &path), 0);
  int fd = -1;
  // The test itself holds the lock for the whole run and releases it only afterwards, so the
  // program meets error 70 when it opens the schedule. It then ends by error and names no next
  // program.
  ASSERT_EQ(os::openLocked(path, false, &fd), 0);
  HeadlessResult r = run("{Enter}");
  os::closeFd(fd);
  EXPECT_TRUE(r.byError);
  EXPECT_TRUE(r.next.empty());
  EXPECT_TRUE(contains(row(22), "**** FILE ACCESS ERROR"));
  EXPECT_TRUE(contains(row(23), " 70  AT LINE"));
}

TEST_F(DeliveryPlanner, OrderEntryCannotOpenTheScheduleWhileItIsEdited) {
  writeCustomers(threeCustomers(), "");
  int orderEntryError = 0;
  // The session is built by hand because run() would make a new one and lose the key source set
  // here.
  session = std::make_unique<Session>();
  // Called when the editor needs a key and has none, at a moment when it holds the schedule open.
  // The first call tries the second open and then supplies the keys to finish; a later call sees
  // the recorded error and reports that no keys are left.
  session->host.keySource = [&](std::deque<std::string>& keys) {
    if (orderEntryError != 0) return false;
    Context orderEntry;
    // The handler notes the code and lets the code after the failed open continue, so the attempt
    // cannot break off the editor's own run.
    installFailureHandler(orderEntry, [&](Context&, int code, int) {
      orderEntryError = code;
      return Decision::ContinueNext;
    });
    openSchedule(orderEntry, 1, FilePlace::CurrentDirectory);
    closeAllFiles(orderEntry);
    for (const char* k : {"E", "N", "D", "\r", "\r"}) keys.push_back(k);
    return true;
  };
  HeadlessResult r = session->run(runDeliveryPlanner, "");
  EXPECT_EQ(orderEntryError, 70);
  EXPECT_EQ(r.next, "MENUHUB");
}

}  // namespace
}  // namespace qdx::testing
