// The order of the truck quantity report: entries sorted by date key in the
// order of the office's long-standing selection sort, equal keys included.
//
// That sort, for i from 1 to n, finds the first smallest key among entries
// i to n and swaps it with entry i. The swap carries entry i far down the
// list, so entries with equal keys do not keep their collection order; the
// report's delivery order within a day depends on it, so the same order is
// kept here, in O(n log n).
#pragma once

#include <string_view>
#include <vector>

namespace qdx {

struct TruckEntry {
  int truckNumber = 0;
  float dateKey = 0.0f;
  int itemRecord = 0;
};

// The date key of a stored date text MM/DD/YY: the value of the six
// characters year, month, day (positions 7-8, 1-2, 4-5), read as a number,
// with 1,000,000 added for the years 00 to 79 so that the years 2000 on
// sort after 1999. The key stays below 2^24 and so exact as a single.
float truckDateKey(std::string_view storedDate);

// Sorts `entries` into exactly the order of the selection sort above.
void sortTruckEntries(std::vector<TruckEntry>& entries);

// The selection sort itself, O(n^2): the definition of the order, kept for
// checking sortTruckEntries against it.
void selectionSortTruckEntries(std::vector<TruckEntry>& entries);

}  // namespace qdx
