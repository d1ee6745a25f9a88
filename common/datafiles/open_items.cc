/*
 * Finds a customer's receivables by two routes: through the slots of a link record for open items,
 * and by a scan of the whole file for archived ones. Link records are unpacked into numbered slots
 * and packed again half by half, while item fields are read through a view laid over the channel
 * buffer. The customer number doubles as the link record number and as the value checked in each
 * item. The item and link files need channels of their own, since both are in use during a lookup.
 */
#include "common/datafiles/open_items.h"

#include "common/foundation/record_file.h"

namespace qdx {

void openOpenItems(Context& cx, int channel, FilePlace place, ShareMode share, const Where& where) {
  openRecordFile(cx, channel, placedName(cx, place, kOpenItemFile), kOpenItemRecordLength, share, where);
}

void openItemLinks(Context& cx, int channel, FilePlace place, ShareMode share, const Where& where) {
  openRecordFile(cx, channel, placedName(cx, place, kItemLinkFile), kItemLinkRecordLength, share, where);
}

void openArchive(Context& cx, int channel, FilePlace place, ShareMode share, const Where& where) {
  openRecordFile(cx, channel, placedName(cx, place, kArchiveFile), kOpenItemRecordLength, share, where);
}

// Fields lie one after another in the listed order, so changing a width shifts every field after
// it. The widths add up to 57, which leaves the last 7 bytes of the 64-byte record without a
// field.
OpenItemRecord defineOpenItemRecord(Context& cx, int channel) {
  OpenItemRecord r;
  defineLayout(cx, channel,
               {{2, &r.customerRecord},
                {2, &r.extra1},
                {8, &r.ticket},
                {8, &r.date},
                {1, &r.type},
                {8, &r.amount},
                {2, &r.truck},
                {4, &r.price},
                {4, &r.gallons},
                {4, &r.tax},
                {4, &r.dieselTax},
                {4, &r.unitCost},
                {4, &r.tankLevel},
                {2, &r.extra2}});
  return r;
}

OpenItemHeader defineOpenItemHeader(Context& cx, int channel) {
  OpenItemHeader h;
  // Takes the stretches of the header that have no name here, 4 bytes at the start and 11 after
  // defaultCostK, so that the later fields fall at their offsets: defaultCostOther at byte 31 and
  // defaultCostD at byte 35.
  Field skip;
  defineLayout(cx, channel,
               {{4, &skip},
                {2, &h.itemLimit},
                {6, &h.limitPadding},
                {8, &h.defaultCostK},
                {11, &skip},
                {4, &h.defaultCostOther},
                {4, &h.defaultCostD}});
  return h;
}

void setItemLimit(const OpenItemHeader& header, std::int16_t limit) {
  header.itemLimit.setInt16(limit);
  header.limitPadding.set("");
}

char itemTypeOf(std::string_view typeField) {
  // Compared as unsigned, because a character of 128 or more would be negative in a signed char
  // and wrongly read as 'I'.
  if (typeField.empty() || static_cast<unsigned char>(typeField[0]) <= ' ') return 'I';
  return typeField[0];
}

int itemCount(Context& cx, int channel, const Where& where) {
  int records = recordCount(cx, channel, where);
  return records > 1 ? records - 1 : 0;
}

std::vector<int> allItemRecords(Context& cx, int channel, const Where& where) {
  std::vector<int> records;
  int last = recordCount(cx, channel, where);
  for (int r = 2; r <= last; ++r) records.push_back(r);
  return records;
}

ItemLinkRecord defineItemLinkRecord(Context& cx, int channel) {
  ItemLinkRecord r;
  defineLayout(cx, channel, {{256, &r.firstHalf}, {256, &r.secondHalf}});
  return r;
}

namespace {

// Joins two bytes, low byte first, into a signed 16-bit value: 5 and 1 give 5 + 256 = 261. Two
// blanks must be caught before that, as they would otherwise make 8224 and look like a real record
// number.
int slotValue(std::string_view record, std::size_t at) {
  unsigned char lo = at < record.size() ? static_cast<unsigned char>(record[at]) : 0;
  unsigned char hi = at + 1 < record.size() ? static_cast<unsigned char>(record[at + 1]) : 0;
  if (lo == ' ' && hi == ' ') return 0;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// One half: the non-zero slots first..first+127, 128 zero bytes, then cut
// or padded with spaces to 256 bytes.
std::string packHalf(const LinkSlots& slots, int first) {
  std::string half;
  for (int k = first; k < first + kLinkHalfSlots; ++k) {
    // Leaving out zeros closes the gaps: slots 0, 7, 0, 9 are stored as 7, 9, so a slot's number
    // can change over a write and a read.
    if (slots.slot[k] == 0) continue;
    auto bits = static_cast<std::uint16_t>(static_cast<std::int16_t>(slots.slot[k]));
    half += static_cast<char>(bits & 0xFF);
    half += static_cast<char>(bits >> 8);
  }
  half.append(128, '\0');
  // Three used slots make 6 + 128 bytes and get 122 blanks; a full half makes 256 + 128 and is
  // cut. The slots take at most 256 bytes, so the cut removes only zero bytes. The blanks start at
  // an even offset and therefore read back as empty slots.
  half.resize(256, ' ');
  return half;
}

}  // namespace

LinkSlots unpackLinks(std::string_view record) {
  LinkSlots s;
  for (int k = 1; k <= kLinkHalfSlots; ++k) {
    std::size_t at = static_cast<std::size_t>(2 * k - 2);
    s.slot[k] = slotValue(record, at);
    s.slot[kLinkHalfSlots + k] = slotValue(record, 256 + at);
  }
  // Searching from the top finds the highest used slot at the first hit. Empty slots may remain
  // below it, and negative values are kept in their slots but do not count as used.
  for (int i = kLinkSlotCount; i >= 1; --i) {
    if (s.slot[i] > 0) {
      s.highestUsed = i;
      break;
    }
  }
  return s;
}

std::string packLinks(const LinkSlots& slots) { return packHalf(slots, 1) + packHalf(slots, kLinkHalfSlots + 1); }

LinkSlots readLinks(Context& cx, int linkChannel, int customerRecord, const Where& where) {
  readRecord(cx, linkChannel, customerRecord, where);
  ItemLinkRecord link = defineItemLinkRecord(cx, linkChannel);
  return unpackLinks(link.firstHalf.text() + link.secondHalf.text());
}

void writeLinks(Context& cx, int linkChannel, int customerRecord, const LinkSlots& slots, const Where& where) {
  ItemLinkRecord link = defineItemLinkRecord(cx, linkChannel);
  std::string bytes = packLinks(slots);
  link.firstHalf.setBytes(std::string_view(bytes).substr(0, 256));
  link.secondHalf.setBytes(std::string_view(bytes).substr(256));
  writeRecord(cx, linkChannel, customerRecord, where);
}

std::vector<int> customerOpenItems(Context& cx, int linkChannel, int itemChannel, int customerRecord,
                                   const Where& where) {
  std::vector<int> items;
  // Link records are numbered from 1, so a lower customer number has no record to read and gives
  // an empty list.
  if (customerRecord < 1) return items;
  LinkSlots slots = readLinks(cx, linkChannel, customerRecord, where);
  // One view serves the whole loop: it refers to the channel buffer, so each readRecord changes
  // what its fields return.
  OpenItemRecord item = defineOpenItemRecord(cx, itemChannel);
  for (int i = 1; i <= slots.highestUsed; ++i) {
    int r = slots.slot[i];
    if (r <= 1) continue;
    readRecord(cx, itemChannel, r, where);
    // A link alone is not proof of ownership, so the item must name the customer as well. Two
    // slots naming the same record put it in the list twice.
    if (item.customerRecord.int16() == customerRecord) items.push_back(r);
  }
  return items;
}

std::vector<int> customerArchivedItems(Context& cx, int archiveChannel, int customerRecord, const Where& where) {
  std::vector<int> items;
  OpenItemRecord item = defineOpenItemRecord(cx, archiveChannel);
  int last = recordCount(cx, archiveChannel, where);
  // With no links to follow, each lookup reads the entire archive, so its cost grows with the file
  // and not with the customer's share of it.
  for (int r = 2; r <= last; ++r) {
    readRecord(cx, archiveChannel, r, where);
    if (item.customerRecord.int16() == customerRecord) items.push_back(r);
  }
  return items;
}

}  // namespace qdx
