// ITEMFIX, the open-item detail editor: lists open-item records by record
// number ("line"), optionally only those of one month and day, on the screen
// or into a text file, lets the user retype the fields of one record at a
// time, and keeps the item limit in the open-item header.
//
// It works on the records directly: no link file, no check that an item
// belongs to its customer. It has no error handler: an unexpected failure
// stops it with the run-time report.
#pragma once

#include <cstdint>
#include <string>

#include "common/datafiles/open_items.h"
#include "common/foundation/context.h"

namespace qdx {

// Channels of the program. Only the open items are read and written; the
// customer master's record 1 is read once at start; the link file and the
// annex are opened (shared) and not used.
namespace itemfix {
inline constexpr int kItems = 1;
inline constexpr int kMaster = 2;
inline constexpr int kLinks = 3;
inline constexpr int kAnnex = 4;
inline constexpr int kListingFile = 6;
}  // namespace itemfix

struct ItemDetailEdit {
  // Bounds the listing; what the LIMIT command stores as itemLimit. Starts
  // as the open-item file's records + 1 (a single, as the program keeps it).
  float workingLimit = 0;
  // 'F' lists into a text file; every other answer lists on the screen.
  char outputTarget = 'S';
  std::int16_t firstLine = 0;
  std::int16_t lastLine = 0;
  // Empty, or a date whose month (characters 1-2) and day (4-5) select the
  // records listed; the year is not compared.
  std::string dateWanted;
  OpenItemRecord item;
  OpenItemHeader header;
};

// The program: start, then the main screen until a first line below 1
// starts MENUHUB.
void openItemDetailEdit(Context& cx);

}  // namespace qdx
