/*
 * Checks degree-day storage at two levels: pure functions that turn a month into a record number
 * and a byte into a value, then DEGDAYS.QDX itself, built in a scratch directory. A record is 32
 * bytes, with one byte for each of 31 days.
 */
#include "common/datafiles/degree_days.h"

#include "common/foundation/record_file.h"
#include "tests/datafiles/datafile_fixture.h"

namespace qdx::testing {
namespace {

// Year 0 counts as twenty years after 80, so January gives 13 * 20 + 1 = 261. Months stop at 12,
// which leaves each year's thirteenth record unused by them.
TEST(RecordForMonth, ThirteenRecordsAYearFrom1980) {
  EXPECT_EQ(recordForMonth(80, 1), 1);
  EXPECT_EQ(recordForMonth(80, 12), 12);
  EXPECT_EQ(recordForMonth(81, 1), 14);
  EXPECT_EQ(recordForMonth(99, 12), 13 * 19 + 12);
  EXPECT_EQ(recordForMonth(0, 1), 13 * 20 + 1);  // January 2000 follows 1999
  EXPECT_EQ(recordForMonth(24, 9), 13 * 44 + 9);
}

TEST(DegreeDayValue, AboveOneHundredFiftyIsNoValue) {
  EXPECT_EQ(degreeDayValue(150), 150);
  EXPECT_EQ(degreeDayValue(151), 0);
  EXPECT_EQ(degreeDayValue(255), 0);
  EXPECT_EQ(degreeDayValue(32), 32);  // a blank byte is 32 degree days
  EXPECT_EQ(degreeDayValue(0), 0);
}

class DegreeDayFile : public DataFileTest {};

TEST_F(DegreeDayFile, OnlyTheMonthsDaysAreRead) {
  std::string rec;
  for (int d = 1; d <= 31; ++d) rec += static_cast<char>(d == 3 ? 200 : d);
  rec += '\xff';
  // The zero bytes form record 1, which makes rec record 2; its last byte, 0xFF, lies behind the
  // 31 days.
  writeFile("DEGDAYS.QDX", std::string(32, '\0') + rec);
  openDegreeDays(cx, 1);
  EXPECT_EQ(degreeDayRecordCount(cx, 1), 2);
  std::vector<int> feb = readMonthDegreeDays(cx, 1, 2, 28);
  ASSERT_EQ(feb.size(), 28u);
  EXPECT_EQ(feb[0], 1);
  EXPECT_EQ(feb[2], 0);  // 200 reads as 0
  EXPECT_EQ(feb[27], 28);
  EXPECT_EQ(readMonthDegreeDays(cx, 1, 2, 29).size(), 29u);
  EXPECT_EQ(readMonthDegreeDays(cx, 1, 2, 40).size(), 31u);  // never past the 31 day bytes
  EXPECT_TRUE(readMonthDegreeDays(cx, 1, 2, -3).empty());
  // Record 9 is past this two-record file, yet the result keeps its full length, all zeros.
  std::vector<int> beyond = readMonthDegreeDays(cx, 1, 9, 31);
  EXPECT_EQ(beyond, std::vector<int>(31, 0));
}

TEST_F(DegreeDayFile, RecordCountRoundsToTheNearest) {
  // 112 bytes are 3.5 records, and the half rounds up to 4.
  writeFile("DEGDAYS.QDX", std::string(32 * 3 + 16, '\0'));
  openDegreeDays(cx, 1);
  EXPECT_EQ(degreeDayRecordCount(cx, 1), 4);
}

TEST_F(DegreeDayFile, WrittenMonthReadsBack) {
  openDegreeDays(cx, 1);
  std::vector<int> v(30);
  for (int d = 0; d < 30; ++d) v[static_cast<std::size_t>(d)] = 10 + d;
  writeMonthDegreeDays(cx, 1, recordForMonth(24, 11), v);
  EXPECT_EQ(readMonthDegreeDays(cx, 1, recordForMonth(24, 11), 30), v);
}

}  // namespace
}  // namespace qdx::testing
