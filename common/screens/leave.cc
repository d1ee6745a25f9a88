/*
 * Ends one program by starting another, with every file closed before the switch.
 */
#include "common/screens/leave.h"

#include "common/foundation/program_control.h"
#include "common/foundation/record_file.h"

namespace qdx {

void leaveProgram(Context& cx, const std::string& next) {
  closeAllFiles(cx);
  runProgram(cx, next);
}

}  // namespace qdx
