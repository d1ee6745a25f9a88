// handleRuntimeError: the common error handler.
//
// It boxes and blanks the message area first (so even an ignored error
// leaves an empty message box), then decides by class:
//   53 while showHelp opens the help text: "NO HELP" at row 25, go on;
//   1 to 6: go on with the next step;
//   7, 14: "** PROGRAM / DATA TO BIG:  LINE=" and the location, then stop;
//   8 to 23 and 29 to 49: "** PROGRAM ERROR", then stop;
//   24 to 28: the printer message, wait for Enter, retry the step;
//   50 and above: "**** FILE ACCESS ERROR", then stop.
// Stopping writes the report in the message box, waits for Enter and ends
// the program (to the operating system, not the menu).
#pragma once

#include "common/foundation/context.h"
#include "common/foundation/failure.h"

namespace qdx {

Decision handleRuntimeError(Context& cx, int errorNumber, int errorLocation);

// Installs handleRuntimeError as the program's failure handler.
void installRuntimeErrorHandler(Context& cx);

}  // namespace qdx
