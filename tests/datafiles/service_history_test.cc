/*
 * Checks the search for a customer's entries in SALEHIST. The header in record 1 gives the last
 * record in use; that number is read first and then bounds the scan, which starts at record 2.
 */
#include "common/datafiles/service_history.h"

#include "common/foundation/record_file.h"
#include "tests/datafiles/datafile_fixture.h"

namespace qdx::testing {
namespace {

std::string entry(int customer) {
  std::string r(64, ' ');
  // The high byte is fixed at 0, so customer must stay below 256.
  r.replace(0, 2, bytes({customer, 0}));
  r.replace(2, 8, "10/01/24");
  return r;
}

class ServiceHistory : public DataFileTest {};

TEST_F(ServiceHistory, MissingFileHasNoEntries) {
  openServiceHistory(cx, 1);
  EXPECT_EQ(readLastHistoryRecord(cx, 1), 2);
  EXPECT_TRUE(collectCustomerHistory(cx, 1, 2, 5).empty());
}

TEST_F(ServiceHistory, OnlyRecordsUpToTheHeaderAreExamined) {
  std::string f = bytes({10, 0}) + std::string(62, ' ');
  // Odd records belong to customer 5, even ones to 7.
  for (int r = 2; r <= 11; ++r) f += entry(r % 2 ? 5 : 7);
  writeFile("SALEHIST", f);
  openServiceHistory(cx, 1);
  int last = readLastHistoryRecord(cx, 1);
  EXPECT_EQ(last, 10);
  EXPECT_EQ(collectCustomerHistory(cx, 1, last, 5), (std::vector<int>{3, 5, 7, 9}));  // 11 is not examined
}

TEST_F(ServiceHistory, HeaderBelowTwoIsTwo) {
  // FF FF is -1 as a signed 16-bit number, so it is raised to 2.
  writeFile("SALEHIST", bytes({0xFF, 0xFF}) + std::string(62, ' ') + entry(5));
  openServiceHistory(cx, 1);
  EXPECT_EQ(readLastHistoryRecord(cx, 1), 2);
}

}  // namespace
}  // namespace qdx::testing
