/*
 * Turns date texts into integers that compare in date order, a blank date becoming an extreme of
 * int.
 */
#include "programs/ACCTVIEW/status_dates.h"

#include "common/foundation/dates.h"
#include "common/foundation/text_ops.h"

namespace qdx {

bool isBlankDate(std::string_view date) {
  return valueOfText(midText(date, 1, 2)) == 0 && valueOfText(midText(date, 4, 2)) == 0 &&
         valueOfText(midText(date, 7, 2)) == 0;
}

// An undated item gets the same code as a blank first date, INT_MIN.
int itemDateCode(std::string_view date) { return isBlankDate(date) ? kFromTheBeginning : dayCodeOfDate(date); }

int firstDateCode(std::string_view date) { return isBlankDate(date) ? kFromTheBeginning : dayCodeOfDate(date); }

int lastDateCode(std::string_view date) { return isBlankDate(date) ? kNoUpperBound : dayCodeOfDate(date); }

}  // namespace qdx
