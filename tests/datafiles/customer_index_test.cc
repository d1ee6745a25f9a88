/*
 * Checks how customer index keys are padded and ordered, then writes small index files and
 * compares their bytes. A file starts with a header record holding the number of the first unused
 * record, followed by the sorted entries and then marker records filled with tildes. The files are
 * closed before their bytes are read.
 */
#include "common/datafiles/customer_index.h"

#include "common/foundation/record_file.h"
#include "tests/datafiles/datafile_fixture.h"

namespace qdx::testing {
namespace {

TEST(IdKey, BlankFilledToTwelveWithZeroBytesAsBlanks) {
  EXPECT_EQ(idKeyOf("555-0101"), "555-0101    ");
  EXPECT_EQ(idKeyOf("555-0101   "), "555-0101    ");
  // The explicit length keeps the zero byte, at which a plain literal would end.
  EXPECT_EQ(idKeyOf(std::string("55\0", 3)), "55          ");
  EXPECT_EQ(idKeyOf("802-555-0101-99"), "802-555-0101");
}

TEST(SortIndexEntries, ByteOrderAndEqualKeysKeepTheirOrder) {
  // Code 233 must sort last, so bytes compare as unsigned. Record 5 stays before 3 because equal
  // keys keep the given order.
  std::vector<IndexEntry> e = {
      {"SMITH, JOHN", 5}, {"ADAMS, AL", 9}, {"SMITH, JOHN", 3}, {"\xe9TIENNE", 4}, {"Smith", 7}};
  sortIndexEntries(IndexKind::Name, e);
  std::vector<int> order;
  for (auto& x : e) order.push_back(x.customerRecord);
  // Upper case before lower case before code 233; the two SMITHs as given.
  EXPECT_EQ(order, (std::vector<int>{9, 5, 3, 7, 4}));
}

class CustomerIndex : public DataFileTest {};

TEST_F(CustomerIndex, WrittenFileHasHeaderEntriesAndMarkers) {
  openCustomerIndex(cx, 5, IndexKind::Id, FilePlace::CurrentDirectory);
  // The entries are passed unsorted and come out in key order. Header, two entries and two markers
  // make five records of 16 bytes.
  writeCustomerIndex(cx, 5, IndexKind::Id, {{"555-0202", 3}, {"555-0101", 2}}, 2);
  closeFile(cx, 5);
  std::string f = readFile("CUSTID.QDX");
  ASSERT_EQ(f.size(), 5u * 16);
  EXPECT_EQ(f.substr(0, 12), std::string(12, ' '));
  EXPECT_EQ(f.substr(12, 2), bytes({4, 0}));  // first unused record
  EXPECT_EQ(f.substr(16, 14), "555-0101    " + bytes({2, 0}));
  EXPECT_EQ(f.substr(32, 14), "555-0202    " + bytes({3, 0}));
  EXPECT_EQ(f.substr(48, 14), "~~~~~~~~~~  " + bytes({0, 0}));
  EXPECT_EQ(f.substr(64, 14), "~~~~~~~~~~  " + bytes({0, 0}));

  openCustomerIndex(cx, 5, IndexKind::Id, FilePlace::CurrentDirectory);
  std::vector<IndexEntry> all = readIndexRecords(cx, 5, IndexKind::Id);
  ASSERT_EQ(all.size(), 5u);
  // The header is returned as the first element, its record field holding the first unused number.
  EXPECT_EQ(all[0].customerRecord, 4);
  EXPECT_EQ(all[2].key, "555-0202    ");
}

TEST_F(CustomerIndex, NameIndexAlwaysEndsWithAMarker) {
  openCustomerIndex(cx, 5, IndexKind::Name, FilePlace::CurrentDirectory);
  // No markers are asked for, yet one follows the entry.
  writeCustomerIndex(cx, 5, IndexKind::Name, {{"ZZYZX, ZED", 2}}, 0);
  closeFile(cx, 5);
  std::string f = readFile("CUSNAME.QDX");
  ASSERT_EQ(f.size(), 3u * 32);
  EXPECT_EQ(f.substr(64, 32), std::string(30, '~') + bytes({0, 0}));
}

}  // namespace
}  // namespace qdx::testing
