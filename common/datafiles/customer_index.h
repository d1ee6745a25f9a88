// The customer index files on the data drive: the telephone index
// "CUSTID.QDX" (16-byte records: 12-character key, customer record) and the
// name index "CUSNAME.QDX" (32-byte records: 30-character name, customer
// record).
//
// Record 1 is the header: blank key, and as its customer record the first
// unused record (1 + header + entries). Records 2 to that value - 1 are the
// entries in ascending key order (byte codes; equal keys in the order they
// were added), and every record from there to the end is an end marker: a
// key of tildes and customer record 0. Header below, markers above every
// real key, so the whole file is in key order and a binary search over all
// records is safe. The name index always ends with a marker, because the
// name search never looks at the last record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/data_location.h"
#include "common/foundation/context.h"
#include "common/foundation/failure.h"
#include "common/foundation/field_layout.h"

namespace qdx {

inline constexpr char kIdIndexFile[] = "CUSTID.QDX";
inline constexpr char kNameIndexFile[] = "CUSNAME.QDX";
inline constexpr int kIdIndexRecordLength = 16;
inline constexpr int kNameIndexRecordLength = 32;
inline constexpr int kIdKeyWidth = 12;
inline constexpr int kNameKeyWidth = 30;

enum class IndexKind { Id, Name };

int indexRecordLength(IndexKind kind);
int indexKeyWidth(IndexKind kind);
const char* indexFileName(IndexKind kind);

// Opens the index of `kind` in `place`.
void openCustomerIndex(Context& cx, int channel, IndexKind kind, FilePlace place,
                       ShareMode share = ShareMode::Exclusive, const Where& where = Where::current());

struct IdIndexRecord {
  Field idKey, customerRecord;
};
IdIndexRecord defineIdIndexRecord(Context& cx, int channel);

struct NameIndexRecord {
  Field nameKey, customerRecord;
};
NameIndexRecord defineNameIndexRecord(Context& cx, int channel);

// A telephone key as it is compared: the first 12 characters padded with
// blanks, zero bytes read as blanks.
std::string idKeyOf(std::string_view text);

// The end-marker key: ten tildes and two blanks (telephone), thirty tildes
// (name).
std::string endMarkerKey(IndexKind kind);

// One entry of an index: its key (as stored, full width) and the customer
// master record it names.
struct IndexEntry {
  std::string key;
  int customerRecord = 0;
};

// Puts entries in index order: ascending by key byte codes (telephone keys
// with zero bytes read as blanks), equal keys keeping their given order.
void sortIndexEntries(IndexKind kind, std::vector<IndexEntry>& entries);

// Writes a complete index on an open channel: the header, the sorted
// `entries` (keys cut or padded to the key width) and `endMarkers` end
// markers (at least 1) after them.
void writeCustomerIndex(Context& cx, int channel, IndexKind kind, std::vector<IndexEntry> entries, int endMarkers = 1,
                        const Where& where = Where::current());

// Every record of the index file from 1 to the last, header and markers
// included, in record order.
std::vector<IndexEntry> readIndexRecords(Context& cx, int channel, IndexKind kind,
                                         const Where& where = Where::current());

}  // namespace qdx
