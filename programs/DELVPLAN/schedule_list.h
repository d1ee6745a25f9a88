// ScheduleList, the editor's working copy of the delivery schedule, and the
// editor state that goes with it.
//
// Entries are numbered from 2, mirroring the record numbers of the schedule
// file (there is no header at index 1). The list has no fixed room: an entry
// number past the end is an empty new entry, made when first touched, so the
// office may add as many orders in one run as it likes.
#pragma once

#include <string>
#include <vector>

#include "common/foundation/context.h"

namespace qdx {

// The editor's channels: the schedule, the customer master (where the
// look-up expects it) and the annex.
inline constexpr int kScheduleChannel = 1;
inline constexpr int kCustomerChannel = 2;
inline constexpr int kAnnexChannel = 4;

struct ScheduleListEntry {
  int customerRecord = 0;     // customer master record number; 0 = deleted
  std::string orderedAmount;  // "FILL" or gallons, as typed
  std::string scheduleDate;   // as typed, never checked
  float quotedPrice = 0.0f;   // per gallon
};

struct ScheduleEditor {
  std::vector<ScheduleListEntry> list;  // index = entry number; 0 and 1 unused
  int listEnd = 2;                      // entries are 2 to listEnd - 1
  int customerLimit = 2;                // first record past the customer master
  int pageTop = 2;
  int currentEntry = 2;
  int screenRow = 7;  // row of currentEntry, 7 to 21
  std::string ticketMessage;
  // Set while ZAP deletes the schedule file, so that the failure handler
  // lets the editor go on and reopen the file as it is.
  bool deletingSchedule = false;
};

// Entry `n` of the list (n >= 2), made empty when the list does not reach
// that far yet.
ScheduleListEntry& entryAt(ScheduleEditor& ed, int n);

// The number of entries shown in the frame: listEnd - 2.
inline int entryCount(const ScheduleEditor& ed) { return ed.listEnd - 2; }

// True when the entry's customer is a record of the customer master
// (2 to customerLimit - 1): only such entries take a row on the screen.
// The others stay in the list and are written back on save.
bool isShownCustomer(const ScheduleEditor& ed, int customerRecord);

// Loads the schedule open on `channel` into the list from entry 2 on;
// listEnd = the index after the last entry loaded.
void loadScheduleList(Context& cx, ScheduleEditor& ed, int channel);

// Writes entries 2 to listEnd back to the schedule on `channel` as the
// schedule's rewrite: in list order, without gaps, deleted ones left out,
// then the header with the next free record.
void saveScheduleList(Context& cx, ScheduleEditor& ed, int channel);

}  // namespace qdx
