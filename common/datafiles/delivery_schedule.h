// The delivery schedule "SCHEDULE.QDX": 32-byte records, record 1 the
// header with the next free record, records 2 to nextFreeRecord - 1 the
// waiting orders in the order they were added or last written.
//
// Order entry appends one order at a time; the schedule editor loads the
// whole schedule, rewrites it and may clear it. Bytes an entry does not
// define carry whatever the writer's record buffer holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/datafiles/data_location.h"
#include "common/foundation/context.h"
#include "common/foundation/failure.h"
#include "common/foundation/field_layout.h"

namespace qdx {

inline constexpr char kScheduleFile[] = "SCHEDULE.QDX";
inline constexpr int kScheduleRecordLength = 32;

// Opens the schedule exclusively (both writers hold it alone while they
// use it); an absent file is created empty.
void openSchedule(Context& cx, int channel, FilePlace place, const Where& where = Where::current());

struct ScheduleHeader {
  Field nextFreeRecord;
};
ScheduleHeader defineScheduleHeader(Context& cx, int channel);

struct ScheduleEntry {
  Field customerRecord, scheduleDate, gap, orderedAmount, quotedPrice;
};
ScheduleEntry defineScheduleEntry(Context& cx, int channel);

// One order as the editor keeps it.
struct ScheduledOrder {
  int customerRecord = 0;
  std::string scheduleDate;   // 8 characters as stored
  std::string orderedAmount;  // 4 characters; a blank amount reads as "FILL"
  float quotedPrice = 0.0f;
};

// The stored amount as the readers take it: four blanks (or an empty text)
// read as "FILL".
std::string orderedAmountOf(std::string_view stored);

// Reads record 1 and gives the record where the next order goes: the
// header's nextFreeRecord, or, when that is below 2, the first record past
// the end of the file, at least 2.
int nextFreeScheduleRecord(Context& cx, int channel, const Where& where = Where::current());

// Appends `order` on an open schedule: the entry fields are set in the
// buffer while it still holds record 1 (so the bytes the entry does not
// define carry record 1's bytes), written to the next free record W, and
// record 1 is read again and written with nextFreeRecord W + 1. Returns W.
int appendOrder(Context& cx, int channel, const ScheduledOrder& order, const Where& where = Where::current());

// The entries of records 2 to W - 1 whose customerRecord is 2 or more, in
// record order.
std::vector<ScheduledOrder> loadSchedule(Context& cx, int channel, const Where& where = Where::current());

// Writes the orders whose customerRecord is 1 or more to records 2, 3, ...
// without gaps, then reads record 1 and writes it with nextFreeRecord the
// record after the last one written (2 when none was). Records past that
// keep their old contents.
void rewriteSchedule(Context& cx, int channel, const std::vector<ScheduledOrder>& orders,
                     const Where& where = Where::current());

// Closes `channel` and deletes the schedule in `place`; the next open
// creates it empty. A missing file is reported (53) to the handler, which
// decides.
void clearSchedule(Context& cx, int channel, FilePlace place, const Where& where = Where::current());

}  // namespace qdx
