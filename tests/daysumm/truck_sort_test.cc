/*
 * Checks that sortTruckEntries leaves entries in exactly the order of a plain selection sort, ties
 * included, and that truckDateKey turns date texts into numbers that sort by time. Random lists
 * are sorted both ways and compared by item record, and a three-entry list pins the order of ties
 * by hand.
 */
#include "programs/DAYSUMM/truck_sort.h"

#include <gtest/gtest.h>

#include <random>

namespace qdx {
namespace {

// Entries with equal truck and key differ only in their record, so the records alone reveal how
// ties were ordered.
std::vector<int> recordsOf(const std::vector<TruckEntry>& entries) {
  std::vector<int> r;
  for (const TruckEntry& e : entries) r.push_back(e.itemRecord);
  return r;
}

TEST(TruckSort, SameOrderAsTheSelectionSortOnRandomListsWithManyEqualKeys) {
  // The fixed seed gives the same lists on each run, so a failing round can be repeated.
  std::mt19937 random(20240611);
  for (int round = 0; round < 400; ++round) {
    int n = static_cast<int>(random() % 300);
    int distinctKeys = 1 + static_cast<int>(random() % 12);  // few keys: long runs of equal ones
    std::vector<TruckEntry> entries;
    // Records count up from 2 and are unique within a list.
    for (int i = 0; i < n; ++i)
      entries.push_back({static_cast<int>(random() % 5), static_cast<float>(random() % distinctKeys) * 100.0f, i + 2});
    std::vector<TruckEntry> expected = entries;
    selectionSortTruckEntries(expected);
    sortTruckEntries(entries);
    ASSERT_EQ(recordsOf(entries), recordsOf(expected)) << "round " << round << ", " << n << " entries";
  }
}

TEST(TruckSort, EqualKeysTakeTheSelectionSortsOrderNotTheCollectionOrder) {
  // Step 1 swaps the first entry (key 5) with the 2; it then stands behind
  // the second 5, which came after it in the file.
  std::vector<TruckEntry> entries = {{1, 5, 10}, {1, 5, 11}, {1, 2, 12}};
  sortTruckEntries(entries);
  EXPECT_EQ(recordsOf(entries), (std::vector<int>{12, 11, 10}));
}

// Years below 80 count as 100 higher: 12/31/79 becomes 179 * 10000 + 1231 = 1791231. Such keys
// stay below 2^24, so a float holds them exactly and neighbouring days remain distinct.
TEST(TruckDateKey, YearMonthDayWithTheYears2000OnAfter1999) {
  EXPECT_FLOAT_EQ(truckDateKey("12/01/91"), 911201.0f);
  EXPECT_FLOAT_EQ(truckDateKey("01/15/00"), 1000115.0f);
  EXPECT_LT(truckDateKey("12/31/99"), truckDateKey("01/01/00"));
  EXPECT_LT(truckDateKey("01/01/81"), truckDateKey("12/31/99"));
  EXPECT_FLOAT_EQ(truckDateKey("12/31/79"), 1791231.0f);
}

}  // namespace
}  // namespace qdx
