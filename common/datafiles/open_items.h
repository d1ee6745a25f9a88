// The receivables files: open items "AROPEN.QDX" (64-byte records, record 1
// the header), the item links "AROLINK.QDX" (one 512-byte record of 256
// slots per customer) and the archive "ARCHive.QDX" (64-byte records in the
// item layout, record 1 reserved, no links).
//
// The posting programs outside the suite create items, link entries and
// archive records; the suite reads all three and rewrites item records and
// the item limit in the header.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/data_location.h"
#include "common/foundation/context.h"
#include "common/foundation/failure.h"
#include "common/foundation/field_layout.h"

namespace qdx {

inline constexpr char kOpenItemFile[] = "AROPEN.QDX";
inline constexpr char kItemLinkFile[] = "AROLINK.QDX";
inline constexpr char kArchiveFile[] = "ARCHive.QDX";
inline constexpr int kOpenItemRecordLength = 64;
inline constexpr int kItemLinkRecordLength = 512;
inline constexpr int kLinkSlotCount = 256;
inline constexpr int kLinkHalfSlots = 128;

void openOpenItems(Context& cx, int channel, FilePlace place, ShareMode share = ShareMode::Exclusive,
                   const Where& where = Where::current());
void openItemLinks(Context& cx, int channel, FilePlace place, ShareMode share = ShareMode::Exclusive,
                   const Where& where = Where::current());
void openArchive(Context& cx, int channel, FilePlace place, ShareMode share = ShareMode::Exclusive,
                 const Where& where = Where::current());

// OpenItemRecord: records 2 and up of the open-item and archive files.
struct OpenItemRecord {
  Field customerRecord, extra1, ticket, date, type, amount, truck, price, gallons, tax, dieselTax, unitCost, tankLevel,
      extra2;
};
OpenItemRecord defineOpenItemRecord(Context& cx, int channel);

// OpenItemHeader: record 1 of the open-item file, over the same bytes.
// limitPadding is bytes 6 to 11, blanked when the limit is stored.
struct OpenItemHeader {
  Field itemLimit, limitPadding, defaultCostK, defaultCostOther, defaultCostD;
};
OpenItemHeader defineOpenItemHeader(Context& cx, int channel);

// Stores the item limit in the header view: the integer at bytes 4-5 and
// blanks in bytes 6 to 11 (the caller writes record 1).
void setItemLimit(const OpenItemHeader& header, std::int16_t limit);

// The item type of a stored type byte: a character at or below the space
// (a blank, a control character, a zero byte, an empty field) reads as 'I'.
char itemTypeOf(std::string_view typeField);

// The number of items in an open-item file: its records minus the header,
// never below 0.
int itemCount(Context& cx, int channel, const Where& where = Where::current());

// The item record numbers of the whole file in record order: 2 to the last.
std::vector<int> allItemRecords(Context& cx, int channel, const Where& where = Where::current());

// ItemLinkRecord as two 256-byte halves.
struct ItemLinkRecord {
  Field firstHalf, secondHalf;
};
ItemLinkRecord defineItemLinkRecord(Context& cx, int channel);

// The 256 slots of a link record, numbered from 1 (slot[0] is unused), and
// the highest slot holding a value above 0 (0 when none does).
struct LinkSlots {
  std::array<int, kLinkSlotCount + 1> slot{};
  int highestUsed = 0;
};

// Slot k (1 to 128) is the integer at bytes 2k-2 and 2k-1 of the first
// half, slot 128 + k the integer at the same place of the second half; two
// space bytes read as 0. `record` is the 512 bytes of the record; a shorter
// text reads as if padded with zero bytes.
LinkSlots unpackLinks(std::string_view record);

// The 512 bytes of a link record for `slots`: each half holds the slots of
// its own range that are not 0, in slot order, then 128 zero bytes, cut or
// padded with spaces to 256 bytes. An entry never moves between halves.
std::string packLinks(const LinkSlots& slots);

// Reads link record `customerRecord` and unpacks it.
LinkSlots readLinks(Context& cx, int linkChannel, int customerRecord, const Where& where = Where::current());

// Packs `slots` into the link buffer and writes it as record `customerRecord`.
void writeLinks(Context& cx, int linkChannel, int customerRecord, const LinkSlots& slots,
                const Where& where = Where::current());

// A customer's open items: the slots 1 to highestUsed of link record
// `customerRecord` that name a record above 1 whose customerRecord field is
// `customerRecord`, in slot order. Items of another customer and slots past
// the end of the open-item file (which read as zero bytes) are left out.
// The item channel's buffer holds the last item read afterwards.
std::vector<int> customerOpenItems(Context& cx, int linkChannel, int itemChannel, int customerRecord,
                                   const Where& where = Where::current());

// A customer's archived items: every archive record from 2 to the last whose
// customerRecord is `customerRecord`, in record order.
std::vector<int> customerArchivedItems(Context& cx, int archiveChannel, int customerRecord,
                                       const Where& where = Where::current());

}  // namespace qdx
