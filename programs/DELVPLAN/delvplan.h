// DELVPLAN, the delivery schedule editor: lists the waiting fuel orders
// with each customer's name, balance, fuel type, tank and last delivery;
// changes, adds, deletes and clears them; writes the schedule back on END;
// then edits the delivery ticket message and starts MENUHUB.
#pragma once

#include "common/foundation/context.h"

namespace qdx {

// The program's body, run by main() or headless by the tests.
void runDeliveryPlanner(Context& cx);

}  // namespace qdx
