/*
 * Keeps waiting orders in a record file whose first record says where the next order goes. Header
 * and entry are two views of the same channel buffer, so what a field means depends on the record
 * read or set last. Appending takes the free record from the header, writes the entry there and
 * then advances the header; loading reads up to that mark, and rewriting packs the orders from
 * record 2 and resets it. The channel must be open throughout, and clearing the schedule leaves it
 * closed.
 */
#include "common/datafiles/delivery_schedule.h"

#include "common/foundation/record_file.h"

namespace qdx {

void openSchedule(Context& cx, int channel, FilePlace place, const Where& where) {
  openRecordFile(cx, channel, placedName(cx, place, kScheduleFile), kScheduleRecordLength, ShareMode::Exclusive, where);
}

ScheduleHeader defineScheduleHeader(Context& cx, int channel) {
  ScheduleHeader h;
  defineLayout(cx, channel, {{2, &h.nextFreeRecord}});
  return h;
}

ScheduleEntry defineScheduleEntry(Context& cx, int channel) {
  ScheduleEntry e;
  defineLayout(cx, channel,
               {{2, &e.customerRecord}, {8, &e.scheduleDate}, {1, &e.gap}, {4, &e.orderedAmount}, {4, &e.quotedPrice}});
  return e;
}

std::string orderedAmountOf(std::string_view stored) {
  if (stored.find_first_not_of(' ') == std::string_view::npos) return "FILL";
  return std::string(stored);
}

int nextFreeScheduleRecord(Context& cx, int channel, const Where& where) {
  readRecord(cx, channel, 1, where);
  int next = defineScheduleHeader(cx, channel).nextFreeRecord.int16();
  if (next >= 2) return next;
  // Without a usable header the file length decides: five records give 6, while an empty file
  // gives 1 and is raised to 2 to keep record 1 for the header.
  int pastEnd = recordCount(cx, channel, where) + 1;
  return pastEnd < 2 ? 2 : pastEnd;
}

namespace {

void setEntry(Context& cx, const ScheduleEntry& e, const ScheduledOrder& order, const Where& where) {
  e.scheduleDate.set(order.scheduleDate);
  e.customerRecord.setInt16(static_cast<std::int16_t>(order.customerRecord));
  e.quotedPrice.setSingle(cx, order.quotedPrice, where);
  // Cut to the width of the field. An amount that loadSchedule turned from blanks into "FILL" is
  // stored as that word on the next rewrite.
  e.orderedAmount.set(order.orderedAmount.substr(0, 4));
}

void setNextFree(Context& cx, int channel, int next, const Where& where) {
  // The buffer may still hold an entry, whose customerRecord lies on the same two bytes as
  // nextFreeRecord. Without this read, the rest of that entry would be written over record 1.
  readRecord(cx, channel, 1, where);
  defineScheduleHeader(cx, channel).nextFreeRecord.setInt16(static_cast<std::int16_t>(next));
  writeRecord(cx, channel, 1, where);
}

}  // namespace

int appendOrder(Context& cx, int channel, const ScheduledOrder& order, const Where& where) {
  int w = nextFreeScheduleRecord(cx, channel, where);
  setEntry(cx, defineScheduleEntry(cx, channel), order, where);
  writeRecord(cx, channel, w, where);
  // The header moves on only after the entry is written, so it does not count a record that has
  // yet to be filled.
  setNextFree(cx, channel, w + 1, where);
  return w;
}

std::vector<ScheduledOrder> loadSchedule(Context& cx, int channel, const Where& where) {
  std::vector<ScheduledOrder> orders;
  int w = nextFreeScheduleRecord(cx, channel, where);
  ScheduleEntry e = defineScheduleEntry(cx, channel);
  for (int r = 2; r < w; ++r) {
    readRecord(cx, channel, r, where);
    int customer = e.customerRecord.int16();
    if (customer < 2) continue;
    orders.push_back(
        {customer, e.scheduleDate.text(), orderedAmountOf(e.orderedAmount.text()), e.quotedPrice.single()});
  }
  return orders;
}

void rewriteSchedule(Context& cx, int channel, const std::vector<ScheduledOrder>& orders, const Where& where) {
  ScheduleEntry e = defineScheduleEntry(cx, channel);
  int r = 2;
  for (const ScheduledOrder& order : orders) {
    // Setting customerRecord to 0 is enough to drop an order. Because r advances only on a write,
    // customers 5, 0 and 9 land as 5 in record 2 and 9 in record 3, and the header gets 4.
    if (order.customerRecord < 1) continue;
    setEntry(cx, e, order, where);
    writeRecord(cx, channel, r, where);
    ++r;
  }
  setNextFree(cx, channel, r, where);
}

void clearSchedule(Context& cx, int channel, FilePlace place, const Where& where) {
  // Closed first so that the file is not deleted while this channel holds it; the channel needs
  // openSchedule again before further use.
  closeFile(cx, channel);
  deleteFile(cx, placedName(cx, place, kScheduleFile), where);
}

}  // namespace qdx
