#include "programs/DAYSUMM/truck_sort.h"

#include <cmath>
#include <queue>
#include <utility>

#include "common/foundation/text_ops.h"

namespace qdx {

float truckDateKey(std::string_view storedDate) {
  std::string yymmdd = midText(storedDate, 7, 2) + midText(storedDate, 1, 2) + midText(storedDate, 4, 2);
  double key = valueOfText(yymmdd);
  double year = std::round(valueOfText(midText(storedDate, 7, 2)));
  if (year >= 0 && year < 80) key += 1000000.0;
  return static_cast<float>(key);
}

void sortTruckEntries(std::vector<TruckEntry>& entries) {
  // Step i of the selection sort picks the entry with the smallest key and,
  // among equal keys, the lowest position in i..n; it then moves the entry
  // that stood at i to the picked position. A heap of (key, position) over
  // positions i..n answers the first question in O(log n); the move is one
  // new heap element, because every other position keeps its entry. An
  // element whose position lies before i belongs to a finished step and is
  // dropped when it surfaces.
  using Slot = std::pair<float, std::size_t>;
  std::priority_queue<Slot, std::vector<Slot>, std::greater<Slot>> heap;
  {
    std::vector<Slot> all;
    all.reserve(entries.size());
    for (std::size_t p = 0; p < entries.size(); ++p) all.emplace_back(entries[p].dateKey, p);
    heap = decltype(heap)(std::greater<Slot>(), std::move(all));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Slot smallest = heap.top();
    heap.pop();
    while (smallest.second < i) {
      smallest = heap.top();
      heap.pop();
    }
    std::size_t m = smallest.second;
    if (m != i) {
      std::swap(entries[i], entries[m]);
      heap.emplace(entries[m].dateKey, m);
    }
  }
}

void selectionSortTruckEntries(std::vector<TruckEntry>& entries) {
  const std::size_t n = entries.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t m = i;
    for (std::size_t j = i + 1; j < n; ++j)
      if (entries[m].dateKey > entries[j].dateKey) m = j;
    if (m != i) std::swap(entries[i], entries[m]);
  }
}

}  // namespace qdx
