// The degree-day file "DEGDAYS.QDX" in the current directory: one 32-byte
// record per calendar month, byte d - 1 the degree days of day d (0 to 150).
//
// Month m of the two-digit year yy is record 13 x (years since 1980) + m,
// with yy read in the 1980-2079 window (dates.h): January 1980 is record 1,
// January 1981 record 14, January 2000 record 261. Record 13 of each year
// is never read.
#pragma once

#include <cstdint>
#include <vector>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"
#include "common/foundation/field_layout.h"

namespace qdx {

inline constexpr char kDegreeDayFile[] = "DEGDAYS.QDX";
inline constexpr int kDegreeDayRecordLength = 32;
inline constexpr int kHighestDegreeDayValue = 150;

void openDegreeDays(Context& cx, int channel, const Where& where = Where::current());

struct DegreeDayRecord {
  Field dayValues, unused;
};
DegreeDayRecord defineDegreeDayRecord(Context& cx, int channel);

// 13 x (years since 1980 of yy) + month.
int recordForMonth(int yy, int month);

// The number of month records: file length / 32, rounded to the nearest.
int degreeDayRecordCount(Context& cx, int channel, const Where& where = Where::current());

// A stored day byte as read: above 150 is 0 (no value).
int degreeDayValue(std::uint8_t stored);

// Reads record `record` and gives the values of days 1 to `daysInMonth`
// (clamped to 0 to 31), each by the reading rule. The caller checks the
// record number against the file's bounds first.
std::vector<int> readMonthDegreeDays(Context& cx, int channel, int record, int daysInMonth,
                                     const Where& where = Where::current());

// Writes the day values (up to 31; missing days as 0) as record `record`.
void writeMonthDegreeDays(Context& cx, int channel, int record, const std::vector<int>& values,
                          const Where& where = Where::current());

}  // namespace qdx
