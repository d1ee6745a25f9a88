// checkDate: what the clerk typed as a date, normalised to MM/DD/YY.
#pragma once

#include <string>

#include "common/foundation/context.h"

namespace qdx {

// Normalises `date` in place (MMDDYY and one-digit months and days are
// filled out, "-" becomes "/") and sets cx.dateError to 1 after reporting an
// invalid month or day at row 23, column 2 (cx.messageText). A month of 00
// (the empty date among them) is accepted unchecked. The year is not checked.
void checkDate(Context& cx, std::string& date);

}  // namespace qdx
