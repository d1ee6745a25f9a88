#include "common/foundation/dates.h"

#include <cmath>
#include <cstddef>

#include "common/foundation/text_ops.h"

namespace qdx {
namespace {

// The numeric value of the two-character part at `from` (0-based), as the
// programs take it: the text-to-number rule, rounded to an integer; a part
// that is missing or not a number is 0.
int partValue(std::string_view text, std::size_t from) {
  if (from >= text.size()) return 0;
  double v = valueOfText(text.substr(from, 2));
  return static_cast<int>(std::lround(v));
}

}  // namespace

int fullYear(int yy) { return yy >= 80 ? 1900 + yy : 2000 + yy; }

int yearsSince1980(int yy) { return fullYear(yy) - 1980; }

int dayCode(int month, int day, int yy) { return yearsSince1980(yy) * 500 + month * 32 + day; }

int dayCodeOfDate(std::string_view mmddyy) {
  return dayCode(partValue(mmddyy, 0), partValue(mmddyy, 3), partValue(mmddyy, 6));
}

int previousSeasonYear(int yy) { return yy <= 0 ? 99 : yy - 1; }

int nextSeasonYear(int yy) { return yy >= 99 ? 0 : yy + 1; }

}  // namespace qdx
