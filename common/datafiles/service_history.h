// The service history "SALEHIST" (no extension, current directory): 64-byte
// records, record 1 the header with the last record in use, records 2 to
// that the entries of all customers in the order they were written.
#pragma once

#include <vector>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"
#include "common/foundation/field_layout.h"

namespace qdx {

inline constexpr char kServiceHistoryFile[] = "SALEHIST";
inline constexpr int kServiceHistoryRecordLength = 64;

// Opens the history shared: the invoicing program may write it meanwhile.
void openServiceHistory(Context& cx, int channel, const Where& where = Where::current());

struct SalesHistoryHeader {
  Field lastHistoryRecord;
};
SalesHistoryHeader defineSalesHistoryHeader(Context& cx, int channel);

struct SalesHistoryEntry {
  Field customerRecord, serviceDate, serviceText;
};
SalesHistoryEntry defineSalesHistoryEntry(Context& cx, int channel);

// Reads record 1: lastHistoryRecord, at least 2 (a missing or empty file
// gives 2, no entries).
int readLastHistoryRecord(Context& cx, int channel, const Where& where = Where::current());

// The numbers of records 2 to `lastHistoryRecord` whose customerRecord is
// `customerRecord`, in file order.
std::vector<int> collectCustomerHistory(Context& cx, int channel, int lastHistoryRecord, int customerRecord,
                                        const Where& where = Where::current());

}  // namespace qdx
