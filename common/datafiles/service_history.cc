/*
 * Looks up one customer's entries in a history shared by all customers. The caller first gets the
 * last record in use from the header and then passes it to the scan, which returns record numbers,
 * not contents. Header and entry views share the channel buffer, so an entry must be read again
 * before its text is used.
 */
#include "common/datafiles/service_history.h"

#include "common/foundation/record_file.h"

namespace qdx {

void openServiceHistory(Context& cx, int channel, const Where& where) {
  openRecordFile(cx, channel, kServiceHistoryFile, kServiceHistoryRecordLength, ShareMode::Shared, where);
}

SalesHistoryHeader defineSalesHistoryHeader(Context& cx, int channel) {
  SalesHistoryHeader h;
  defineLayout(cx, channel, {{2, &h.lastHistoryRecord}});
  return h;
}

SalesHistoryEntry defineSalesHistoryEntry(Context& cx, int channel) {
  SalesHistoryEntry e;
  defineLayout(cx, channel, {{2, &e.customerRecord}, {8, &e.serviceDate}, {40, &e.serviceText}});
  return e;
}

int readLastHistoryRecord(Context& cx, int channel, const Where& where) {
  readRecord(cx, channel, 1, where);
  int last = defineSalesHistoryHeader(cx, channel).lastHistoryRecord.int16();
  return last < 2 ? 2 : last;
}

std::vector<int> collectCustomerHistory(Context& cx, int channel, int lastHistoryRecord, int customerRecord,
                                        const Where& where) {
  std::vector<int> records;
  SalesHistoryEntry e = defineSalesHistoryEntry(cx, channel);
  // The limit is the caller's earlier reading of the header, so entries added since then are not
  // seen. At the minimum of 2, record 2 is still read and is kept only if its customer number
  // matches.
  for (int r = 2; r <= lastHistoryRecord; ++r) {
    readRecord(cx, channel, r, where);
    if (e.customerRecord.int16() == customerRecord) records.push_back(r);
  }
  return records;
}

}  // namespace qdx
