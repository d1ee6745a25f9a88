// listCustomersByName: the service history report's own name list. It shows
// the customers whose names begin with a typed text but offers no choice;
// the clerk reads the number off the list and types it at the prompt.
#pragma once

#include <string>

#include "common/foundation/context.h"

namespace qdx::svchist {

// Lists, in a window on rows 2 to 20 from column 19, the name index
// entries ("CUSNAME.QDX", shared, current directory, on channel 5) that
// begin with `searchText`: "#### &" with the customer number and the first
// 35 characters of the name (through the first blank of its first double
// blank) and street, read from the customer master on channel 2. The list
// ends with "DONE " after the last match; past row 19 it asks "MORE " and
// an answer beginning with N ends it. Entries whose customer record is not
// 2 to `customerCount` are skipped. An empty text returns at once; no match
// leaves the empty window. The window stays on the screen; channel 5 is
// closed on return.
void listCustomersByName(Context& cx, int customerCount, const std::string& searchText);

}  // namespace qdx::svchist
