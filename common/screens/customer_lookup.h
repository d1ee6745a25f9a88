// Customer look-up: turns a typed telephone number or the beginning of a
// name into a customer master record number.
//
// Both routines use channel 5 for the index file: whatever is open there is
// closed first, and the index is closed again before they return.
#pragma once

#include <functional>
#include <string_view>

#include "common/datafiles/data_location.h"
#include "common/foundation/context.h"
#include "common/screens/field_editor.h"

namespace qdx {

inline constexpr int kLookUpChannel = 5;

// Exact look-up of `key` in the telephone index "CUSTID.QDX" in `place`:
// the key's first 12 characters, blank-filled, zero bytes read as blanks,
// found by a binary search over every record of the file. Returns the
// customer record stored with the key, or 0 when it is not there. A blank
// key is never there (the header's blank key names no customer).
int findCustomerById(Context& cx, std::string_view key, FilePlace place = FilePlace::DataDrive,
                     ShareMode share = ShareMode::Exclusive);

// How a program runs the name list: its field editor wrapper (which gives
// the selection bar and may handle help or pop-ups itself), the channel on
// which it has the customer master open, and where the name index lives.
struct NameLookUp {
  std::function<void(Context&)> editor = editField;
  int customerFile = 2;
  FilePlace place = FilePlace::DataDrive;
  ShareMode share = ShareMode::Exclusive;
};

// Lists the customers whose names begin with `searchText` in a window on
// rows 2 to 20 (columns 10 to 71), 16 to a page, and lets the user pick one
// with the bar: Up, Down (Down on the last row turns the page), PgUp, PgDn
// and Enter. Returns the picked customer record, or 0 when no name begins
// with the text or the text is empty (then nothing is drawn).
// The window stays on the screen; callers bracket the call with
// saveScreenRegion and restoreScreenRegion, and keep their own fieldRow and
// fieldColumn if they need them. The master's buffer holds the last listed
// customer afterwards. Enter on a row that lists no customer is ignored.
int lookUpCustomerByName(Context& cx, std::string_view searchText, const NameLookUp& how = {});

}  // namespace qdx
