// The customer status listing: the balance forward, one line per open item
// of the date range with the fuel-need projection of each delivery, the
// totals and the stored balance, then on request the archived items.
#pragma once

#include "common/foundation/context.h"
#include "programs/ACCTVIEW/status_inquiry.h"

namespace qdx {

enum class ListingEnd {
  NewDialogue,   // the archived items were not wanted: back to the title
  NextCustomer,  // "Press ENTER for next customer" follows
};

// Lists inquiry.customer (already read, header written) for fromCode to
// toCode to the screen or the printer, and asks for the archived items.
// The totals and flags of inquiry.listing carry into the archive listing.
ListingEnd listCustomerStatus(Context& cx, StatusInquiry& inquiry);

// The open items (or, in archive mode, the archived items) named by
// `slots` (record numbers, slot 1 first): the balance-forward pass, its
// line, and the item lines with their counting. Exposed for the listing
// benchmark.
void listItems(Context& cx, StatusInquiry& inquiry, const std::vector<int>& slots);

}  // namespace qdx
