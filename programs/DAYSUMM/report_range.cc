#include "programs/DAYSUMM/report_range.h"

#include <cmath>
#include <tuple>

#include "common/foundation/dates.h"
#include "common/foundation/text_ops.h"

namespace qdx {

namespace {

int partOf(std::string_view date, int position) {
  // Two characters give at most 99 and at least -9, so rounding never
  // overflows.
  return static_cast<int>(std::lround(valueOfText(midText(date, position, 2))));
}

auto orderOf(const DateParts& d) { return std::tuple(fullYear(d.year), d.month, d.day); }

}  // namespace

DateParts datePartsOf(std::string_view date) { return DateParts{partOf(date, 1), partOf(date, 4), partOf(date, 7)}; }

bool inDateRange(const DateParts& date, const DateParts& first, const DateParts& last) {
  return !(orderOf(date) < orderOf(first)) && !(orderOf(last) < orderOf(date));
}

}  // namespace qdx
