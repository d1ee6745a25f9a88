#include "common/foundation/program_control.h"

#include "common/foundation/context.h"
#include "common/foundation/errors.h"
#include "common/foundation/output.h"
#include "common/foundation/record_file.h"
#include "host/os/os_program.h"

namespace qdx {

std::string programPath(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return {};
  std::string path = os::executableDirectory() + "/" + name;
  return os::isExecutable(path) ? path : std::string();
}

void runProgram(Context& cx, const std::string& name, const Where& where) {
  int code = guarded(cx, where, [&] { return programPath(name).empty() ? err::kFileNotFound : 0; });
  if (code != 0) return;
  flushPrinter(cx, where);
  closeAllFiles(cx);
  throw ProgramEnd{name, false, {}};
}

void endProgram(Context& cx, bool byError) {
  // After an error report the handler has had its say; a printer that
  // fails now is not asked about again.
  if (!byError) flushPrinter(cx);
  closeAllFiles(cx);
  throw ProgramEnd{{}, byError, {}};
}

int runShell(Context& cx, const std::string& command) {
  if (!cx.host) return -1;
  flushPrinter(cx);
  // What the program last wrote is shown before the terminal is handed over.
  cx.host->present(cx.screen);
  int status = cx.host->runShell(command);
  cx.lastPresentMs = 0;
  return status;
}

}  // namespace qdx
