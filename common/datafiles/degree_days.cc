/*
 * Moves degree days between the channel's record buffer and vectors holding one int per day, day 1
 * at index 0. A read fills the buffer first and then takes the bytes through the field layout; a
 * write sets every field first and then stores the buffer. Reading and writing need a channel
 * opened by openDegreeDays and a record number from the month arithmetic.
 */
#include "common/datafiles/degree_days.h"

#include <algorithm>
#include <cmath>

#include "common/foundation/dates.h"
#include "common/foundation/record_file.h"

namespace qdx {

void openDegreeDays(Context& cx, int channel, const Where& where) {
  openRecordFile(cx, channel, kDegreeDayFile, kDegreeDayRecordLength, ShareMode::Exclusive, where);
}

DegreeDayRecord defineDegreeDayRecord(Context& cx, int channel) {
  DegreeDayRecord r;
  defineLayout(cx, channel, {{31, &r.dayValues}, {1, &r.unused}});
  return r;
}

int recordForMonth(int yy, int month) { return 13 * yearsSince1980(yy) + month; }

int degreeDayRecordCount(Context& cx, int channel, const Where& where) {
  double records = std::round(fileLength(cx, channel, where) / kDegreeDayRecordLength);
  // Limited before the cast, since converting a double beyond the int range is undefined.
  return records > 2147483647.0 ? 2147483647 : static_cast<int>(records);
}

int degreeDayValue(std::uint8_t stored) { return stored > kHighestDegreeDayValue ? 0 : stored; }

std::vector<int> readMonthDegreeDays(Context& cx, int channel, int record, int daysInMonth, const Where& where) {
  readRecord(cx, channel, record, where);
  std::string bytes = defineDegreeDayRecord(cx, channel).dayValues.text();
  int days = std::clamp(daysInMonth, 0, 31);
  std::vector<int> values(static_cast<std::size_t>(days), 0);
  for (int d = 0; d < days && static_cast<std::size_t>(d) < bytes.size(); ++d) {
    // Goes through uint8_t because char may be signed: a stored 200 would otherwise arrive as -56
    // and slip under the upper limit.
    values[static_cast<std::size_t>(d)] = degreeDayValue(static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(d)]));
  }
  return values;
}

void writeMonthDegreeDays(Context& cx, int channel, int record, const std::vector<int>& values, const Where& where) {
  std::string bytes(31, '\0');
  for (std::size_t d = 0; d < values.size() && d < 31; ++d) {
    // The clamp keeps the cast from wrapping: 300 is stored as 255, which reads back as 0, whereas
    // a bare cast would leave 44, a believable value.
    bytes[d] = static_cast<char>(static_cast<std::uint8_t>(std::clamp(values[d], 0, 255)));
  }
  DegreeDayRecord r = defineDegreeDayRecord(cx, channel);
  r.dayValues.setBytes(bytes);
  r.unused.setBytes(std::string(1, '\0'));
  writeRecord(cx, channel, record, where);
}

}  // namespace qdx
