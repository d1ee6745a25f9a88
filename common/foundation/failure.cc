/*
 * Turns a failed step into an outcome: the error goes into the context, the installed handler
 * decides, and the decision comes back as a return value or an exception. Without a handler, the
 * report is shown, the files are closed and ProgramEnd is thrown.
 */
#include "common/foundation/failure.h"

#include <string>

#include "common/foundation/console.h"
#include "common/foundation/context.h"
#include "common/foundation/errors.h"
#include "common/foundation/program_control.h"
#include "common/foundation/record_file.h"

namespace qdx {

void installFailureHandler(Context& cx, FailureHandler handler) { cx.failureHandler = std::move(handler); }
void removeFailureHandler(Context& cx) { cx.failureHandler = nullptr; }

namespace {

// A program without a handler stops: the description and the location go
// on the screen, and to the console once the terminal is handed back.
[[noreturn]] void stopUnhandled(Context& cx, int code, int location) {
  std::string report = std::string(errorDescription(code)) + " in " + std::to_string(location);
  // A partly written line is ended first, so that the report starts at column 1.
  if (cx.screen.column > 1) newLine(cx);
  putChars(cx, report);
  newLine(cx);
  closeAllFiles(cx);
  throw ProgramEnd{{}, true, report};
}

}  // namespace

bool reportFailure(Context& cx, int code, const Where& where) {
  int location = locationOf(where);
  cx.errorNumber = code;
  cx.errorLocation = location;
  if (!cx.failureHandler) stopUnhandled(cx, code, location);
  Decision decision;
  // A count, not a flag, because a handler's own steps can fail and come back here; the catch
  // keeps it balanced when the handler throws.
  ++cx.handlingFailure;
  try {
    decision = cx.failureHandler(cx, code, location);
  } catch (...) {
    --cx.handlingFailure;
    throw;
  }
  --cx.handlingFailure;
  switch (decision) {
    case Decision::ContinueNext:
      return false;
    case Decision::Retry:
      return true;
    case Decision::ResumeAt:
      throw ResumeAt{cx.resumePoint};
    case Decision::Stop:
      endProgram(cx, true);
  }
  return false;
}

}  // namespace qdx
