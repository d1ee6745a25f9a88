// Order entry: a fuel order taken over the telephone from any field of the
// customer status program (Ctrl-O), appended to the delivery schedule.
//
// A window over rows 3 to 11 asks for the customer (number, telephone
// number or the start of a name), shows name, address, telephone, last
// delivery, fuel and open balance, and takes the quantity (gallons or
// FILL) and the quoted price. The screen and the interrupted field are
// given back afterwards.
#pragma once

#include <string>
#include <string_view>

#include "common/foundation/context.h"

namespace qdx {

// The caller's channels that order entry reads the customer through, and
// the channel the schedule is open on during the append.
struct OrderEntryChannels {
  int customerMaster = 2;
  int customerAnnex = 3;
  int schedule = 6;
};

// What the clerk typed as a customer, up to (not including) its first two
// consecutive blanks; a key never ends in a blank.
std::string customerKeyOf(std::string_view answer);

// Takes one order. Requires the customer master and annex open on the
// given channels. Keeps cx.fieldRow, fieldColumn and fieldText of the
// interrupted field and sets them back on return (a row or column below 1
// as 1); the screen region under the window is restored. ESC on the
// customer cancels; a quantity that is not a number of at least 1 and does
// not start with F cancels; ESC on the quantity or price does not. A name
// search sets `redrawTitle` (the caller redraws its title when a customer
// is next chosen by number). The order goes to SCHEDULE.QDX on the data
// drive, the file the schedule editor plans from.
void takeOrder(Context& cx, const OrderEntryChannels& channels, bool& redrawTitle);

}  // namespace qdx
