/*
 * Checks the order schedule in SCHEDULE.QDX, whose first 32-byte record is a header holding the
 * next free record number; orders start at record 2. Tests write raw bytes, run load, append,
 * rewrite or clear through an open channel, and compare the file byte by byte. Where raw contents
 * are compared after a write, the channel is closed first.
 */
#include "common/datafiles/delivery_schedule.h"

#include "common/foundation/record_file.h"
#include "tests/datafiles/datafile_fixture.h"

namespace qdx::testing {
namespace {

// Low byte first: 32767 becomes FF 7F.
std::string le16(int v) { return bytes({v & 0xFF, (v >> 8) & 0xFF}); }

// A 32-byte schedule record: customer, date, the odd byte, amount, and a tail.
std::string entry(int customer, const std::string& amount = "FILL", char fill = '.') {
  // The fill character marks the bytes no field covers, 10 and 19 to 31, so a test can tell
  // whether they were touched.
  std::string r(32, fill);
  r.replace(0, 2, le16(customer));
  r.replace(2, 8, "01-10-25");
  r.replace(11, 4, amount);
  r.replace(15, 4, std::string(4, '\0'));
  return r;
}

// The H bytes make it visible when header contents turn up in another record.
std::string header(int next) { return le16(next) + std::string(30, 'H'); }

class Schedule : public DataFileTest {
 protected:
  void open() { openSchedule(cx, 1, FilePlace::CurrentDirectory); }
};

TEST_F(Schedule, FirstOrderInANewFileGoesToRecordTwo) {
  open();
  EXPECT_EQ(appendOrder(cx, 1, {5, "01-10-25", "150", 3.459f}), 2);
  closeFile(cx, 1);
  std::string f = readFile("SCHEDULE.QDX");
  ASSERT_EQ(f.size(), 64u);
  EXPECT_EQ(f.substr(0, 2), le16(3));
  EXPECT_EQ(f.substr(32, 2), le16(5));
  EXPECT_EQ(f.substr(34, 8), "01-10-25");
  // The three-character amount is padded with a space to its four-byte field.
  EXPECT_EQ(f.substr(43, 4), "150 ");
}

TEST_F(Schedule, AppendCarriesRecordOneBytesIntoTheEntry) {
  writeFile("SCHEDULE.QDX", header(6) + entry(2) + entry(3) + entry(4) + entry(5) + entry(9) + entry(9) + entry(9));
  open();
  EXPECT_EQ(loadSchedule(cx, 1).size(), 4u);  // records 2 to 5; 6 to 8 are free
  EXPECT_EQ(appendOrder(cx, 1, {7, "02-01-25", "FILL", 0.0f}), 6);
  closeFile(cx, 1);
  std::string f = readFile("SCHEDULE.QDX");
  std::string six = f.substr(5 * 32, 32);
  // An appended order sets bytes 0 to 9 and 11 to 18 only; byte 10 and the 13 from 19 on keep what
  // record 1 held.
  EXPECT_EQ(six[10], 'H');
  EXPECT_EQ(six.substr(19), std::string(13, 'H'));
  EXPECT_EQ(f.substr(0, 2), le16(7));
  EXPECT_EQ(f.substr(2, 30), std::string(30, 'H'));
}

TEST_F(Schedule, HeaderBelowTwoMeansPastTheEnd) {
  writeFile("SCHEDULE.QDX", header(0) + entry(2) + entry(3));
  open();
  // The file has three records, so the next free one is 3 + 1 = 4.
  EXPECT_EQ(nextFreeScheduleRecord(cx, 1), 4);
  // An empty file would give 0 + 1 = 1, the header's own place, so the result is held at 2.
  writeFile("SCHEDULE.QDX", "");
  EXPECT_EQ(nextFreeScheduleRecord(cx, 1), 2);
}

TEST_F(Schedule, LoadSkipsEmptySlotsAndRewriteClosesTheGap) {
  // Header 5 covers records 2 to 4; the middle one has customer 0 and counts as empty.
  writeFile("SCHEDULE.QDX", header(5) + entry(4, "200 ") + entry(0) + entry(6, "    "));
  open();
  std::vector<ScheduledOrder> orders = loadSchedule(cx, 1);
  ASSERT_EQ(orders.size(), 2u);
  EXPECT_EQ(orders[0].customerRecord, 4);
  EXPECT_EQ(orders[0].orderedAmount, "200 ");
  EXPECT_EQ(orders[1].customerRecord, 6);
  EXPECT_EQ(orders[1].orderedAmount, "FILL");  // a blank amount reads as FILL
  rewriteSchedule(cx, 1, orders);
  closeFile(cx, 1);
  std::string f = readFile("SCHEDULE.QDX");
  EXPECT_EQ(f.substr(0, 2), le16(4));
  EXPECT_EQ(f.substr(32, 2), le16(4));
  EXPECT_EQ(f.substr(64, 2), le16(6));
  EXPECT_EQ(f.substr(64 + 11, 4), "FILL");
  EXPECT_EQ(f.substr(96), entry(6, "    "));  // past the last written: old contents stay
}

TEST_F(Schedule, DeletingThreeOfFiveLeavesOldRecordsBehindTheHeader) {
  writeFile("SCHEDULE.QDX", header(7) + entry(2) + entry(3) + entry(4) + entry(5) + entry(6));
  open();
  std::vector<ScheduledOrder> orders = loadSchedule(cx, 1);
  // Customer 0 marks an order as deleted, and the rewrite drops it. Customers 3 and 5 remain, move
  // to records 2 and 3, and the header becomes 4.
  orders[0].customerRecord = 0;  // the editor's delete
  orders[2].customerRecord = 0;
  orders[4].customerRecord = 0;
  rewriteSchedule(cx, 1, orders);
  std::vector<ScheduledOrder> again = loadSchedule(cx, 1);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].customerRecord, 3);
  EXPECT_EQ(again[1].customerRecord, 5);
  closeFile(cx, 1);
  std::string f = readFile("SCHEDULE.QDX");
  EXPECT_EQ(f.substr(0, 2), le16(4));
  // Records 5 and 6 are not erased; only the header keeps them from being loaded again.
  EXPECT_EQ(f.substr(4 * 32, 64), entry(5) + entry(6));
}

TEST_F(Schedule, RewritingNothingSetsTheHeaderToTwo) {
  writeFile("SCHEDULE.QDX", header(3) + entry(2));
  open();
  rewriteSchedule(cx, 1, {});
  EXPECT_EQ(nextFreeScheduleRecord(cx, 1), 2);
}

TEST_F(Schedule, ClearDeletesTheFile) {
  writeFile("SCHEDULE.QDX", header(3) + entry(2));
  open();
  clearSchedule(cx, 1, FilePlace::CurrentDirectory);
  EXPECT_FALSE(fileThere("SCHEDULE.QDX"));
  // Opening again after the delete must work and start from an empty schedule.
  open();
  EXPECT_TRUE(loadSchedule(cx, 1).empty());
}

TEST_F(Schedule, AHugeHeaderReadsZeroRecordsPastTheEnd) {
  // 32767 is the largest signed 16-bit number. Records past the end read as zeros, hence as
  // customer 0, and are skipped, leaving the one real order.
  writeFile("SCHEDULE.QDX", header(32767) + entry(2));
  open();
  EXPECT_EQ(loadSchedule(cx, 1).size(), 1u);
}

}  // namespace
}  // namespace qdx::testing
