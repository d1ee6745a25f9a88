/*
 * Maps an index kind to its file name, record length and key width, and builds and reads whole
 * index files through one two-field layout, key and customer record. Writing sorts the entries
 * first, then puts records in ascending order through a single channel buffer. Reading returns raw
 * records, so a caller must tell header and markers from entries itself. A channel must be opened
 * with the same kind that is later used to write or read it.
 */
#include "common/datafiles/customer_index.h"

#include <algorithm>

#include "common/foundation/record_file.h"

namespace qdx {

int indexRecordLength(IndexKind kind) { return kind == IndexKind::Id ? kIdIndexRecordLength : kNameIndexRecordLength; }

int indexKeyWidth(IndexKind kind) { return kind == IndexKind::Id ? kIdKeyWidth : kNameKeyWidth; }

const char* indexFileName(IndexKind kind) { return kind == IndexKind::Id ? kIdIndexFile : kNameIndexFile; }

void openCustomerIndex(Context& cx, int channel, IndexKind kind, FilePlace place, ShareMode share, const Where& where) {
  openRecordFile(cx, channel, placedName(cx, place, indexFileName(kind)), indexRecordLength(kind), share, where);
}

IdIndexRecord defineIdIndexRecord(Context& cx, int channel) {
  IdIndexRecord r;
  defineLayout(cx, channel, {{kIdKeyWidth, &r.idKey}, {2, &r.customerRecord}});
  return r;
}

NameIndexRecord defineNameIndexRecord(Context& cx, int channel) {
  NameIndexRecord r;
  defineLayout(cx, channel, {{kNameKeyWidth, &r.nameKey}, {2, &r.customerRecord}});
  return r;
}

// Zero bytes are replaced after the cut and padding, so a short, a blank-padded and a zero-filled
// key give the same 12 characters.
std::string idKeyOf(std::string_view text) {
  std::string key(text.substr(0, kIdKeyWidth));
  key.resize(kIdKeyWidth, ' ');
  std::replace(key.begin(), key.end(), '\0', ' ');
  return key;
}

std::string endMarkerKey(IndexKind kind) {
  if (kind == IndexKind::Id) return std::string(10, '~') + "  ";
  return std::string(kNameKeyWidth, '~');
}

namespace {

// Widens a key before comparison, so a short key and its blank-padded form tie and the stable sort
// keeps their given order. Zero bytes count as blanks for telephone keys only.
std::string comparedKey(IndexKind kind, const std::string& key) {
  std::string k = key;
  k.resize(static_cast<std::size_t>(indexKeyWidth(kind)), ' ');
  if (kind == IndexKind::Id) return idKeyOf(k);
  return k;
}

}  // namespace

void sortIndexEntries(IndexKind kind, std::vector<IndexEntry>& entries) {
  // std::string compares through char_traits<char>, which orders bytes as
  // unsigned codes, the order the look-ups rely on.
  std::stable_sort(entries.begin(), entries.end(), [kind](const IndexEntry& a, const IndexEntry& b) {
    return comparedKey(kind, a.key) < comparedKey(kind, b.key);
  });
}

void writeCustomerIndex(Context& cx, int channel, IndexKind kind, std::vector<IndexEntry> entries, int endMarkers,
                        const Where& where) {
  sortIndexEntries(kind, entries);
  Field key, customer;
  defineLayout(cx, channel, {{indexKeyWidth(kind), &key}, {2, &customer}});
  auto put = [&](int record, std::string_view k, int c) {
    key.set(k);
    customer.setInt16(static_cast<std::int16_t>(c));
    writeRecord(cx, channel, record, where);
  };
  int count = static_cast<int>(entries.size());
  // With 3 entries the header holds 5: entries fill records 2 to 4 and the first marker goes to
  // record 5. The value is stored as a signed 16-bit integer, so count + 2 must not exceed 32767.
  put(1, "", count + 2);
  for (int i = 0; i < count; ++i)
    put(i + 2, entries[static_cast<std::size_t>(i)].key, entries[static_cast<std::size_t>(i)].customerRecord);
  // A request for zero or fewer markers still writes one, so even an empty index has a header and
  // a marker.
  int markers = std::max(1, endMarkers);
  for (int m = 0; m < markers; ++m) put(count + 2 + m, endMarkerKey(kind), 0);
}

std::vector<IndexEntry> readIndexRecords(Context& cx, int channel, IndexKind kind, const Where& where) {
  std::vector<IndexEntry> records;
  Field key, customer;
  defineLayout(cx, channel, {{indexKeyWidth(kind), &key}, {2, &customer}});
  int last = recordCount(cx, channel, where);
  for (int r = 1; r <= last; ++r) {
    readRecord(cx, channel, r, where);
    records.push_back({key.text(), customer.int16()});
  }
  return records;
}

}  // namespace qdx
