// The status header: the customer read from the master and annex, and the
// five header lines on the screen or the printer, and the printer's page
// header after each form feed.
#pragma once

#include "common/foundation/context.h"
#include "programs/ACCTVIEW/status_inquiry.h"

namespace qdx {

// Reads customer record `record` of the master and the annex and copies
// what the header and the listing show into inquiry.customer.
void readStatusCustomer(Context& cx, StatusInquiry& inquiry, int record);

// The screen header (the screen is cleared first; the listing goes on at
// row 6, column 1) or, for the printer, the printer header (the screen keeps
// the dialogue).
void writeStatusHeader(Context& cx, const StatusInquiry& inquiry);

// The five lines the printer starts each further page with.
void printPageHeader(Context& cx, const StatusCustomer& customer);

}  // namespace qdx
