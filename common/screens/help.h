// showHelp: the program's help text in a window, a page of 15 lines at a
// time.
#pragma once

#include "common/foundation/context.h"

namespace qdx {

// Shows helpTopic + ".HLP" (current directory) on channel 5 in the window of
// rows 2 to 19, columns 10 to 73; lines are cut at 60 characters. A missing
// file makes the error handler show "NO HELP" and returns at once. The
// screen region under the window is saved and restored.
void showHelp(Context& cx);

}  // namespace qdx
