/*
 * Moves the delivery schedule between its file and the in-memory list, where entry numbers serve
 * directly as vector indexes.
 */
#include "programs/DELVPLAN/schedule_list.h"

#include <cstddef>

#include "common/datafiles/delivery_schedule.h"

namespace qdx {

// Growing the list can move every entry, so a reference from an earlier call must not be used
// after a call with a larger n.
ScheduleListEntry& entryAt(ScheduleEditor& ed, int n) {
  std::size_t index = n < 0 ? 0 : static_cast<std::size_t>(n);
  if (index >= ed.list.size()) ed.list.resize(index + 1);
  return ed.list[index];
}

bool isShownCustomer(const ScheduleEditor& ed, int customerRecord) {
  return customerRecord >= 2 && customerRecord <= ed.customerLimit - 1;
}

void loadScheduleList(Context& cx, ScheduleEditor& ed, int channel) {
  std::vector<ScheduledOrder> orders = loadSchedule(cx, channel);
  ed.list.assign(2, ScheduleListEntry{});
  for (const ScheduledOrder& o : orders)
    ed.list.push_back({o.customerRecord, o.orderedAmount, o.scheduleDate, o.quotedPrice});
  // The two unused slots count too: three orders give listEnd 5, with entries 2 to 4.
  ed.listEnd = static_cast<int>(ed.list.size());
}

void saveScheduleList(Context& cx, ScheduleEditor& ed, int channel) {
  std::vector<ScheduledOrder> orders;
  for (int n = 2; n <= ed.listEnd; ++n) {
    const ScheduleListEntry& e = entryAt(ed, n);
    orders.push_back({e.customerRecord, e.scheduleDate, e.orderedAmount, e.quotedPrice});
  }
  rewriteSchedule(cx, channel, orders);
}

}  // namespace qdx
