#include "host/program_main.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "common/foundation/program_control.h"
#include "common/foundation/record_file.h"

namespace qdx {
namespace {

std::unique_ptr<Host> makeHost() {
  // The backend is chosen here, once per process: QDX_BATCH=1 runs the
  // program without a terminal (keys from a script, printer kept in memory).
  const char* batch = std::getenv("QDX_BATCH");
  if (batch && std::string_view(batch) == "1") return makeBatchHost();
  return makeTerminalHost();
}

}  // namespace

int programMain(const char* name, ProgramBody body) {
  std::unique_ptr<Host> host;
  try {
    host = makeHost();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  }

  // The context is large (the screen, the save buffer); keep it off the stack.
  auto cx = std::make_unique<Context>();
  cx->host = host.get();
  try {
    body(*cx);
    closeAllFiles(*cx);
    host->ended(cx->screen, false);
    host->shutdown();
    return 0;
  } catch (const ProgramEnd& end) {
    closeAllFiles(*cx);
    if (end.next.empty()) host->ended(cx->screen, end.byError);
    host->shutdown();
    if (!end.report.empty()) std::fprintf(stderr, "%s\n", end.report.c_str());
    if (end.next.empty()) return end.byError ? 1 : 0;
    // Only returns when the next program could not be started.
    host->startProgram(end.next, programPath(end.next));
    std::fprintf(stderr, "%s: cannot start %s\n", name, end.next.c_str());
    return 1;
  } catch (const InputEnded&) {
    closeAllFiles(*cx);
    host->ended(cx->screen, false);
    host->shutdown();
    return 0;
  } catch (const std::exception& e) {
    host->shutdown();
    std::fprintf(stderr, "%s: %s\n", name, e.what());
    return 1;
  } catch (...) {
    host->shutdown();
    std::fprintf(stderr, "%s: ended by an unexpected error\n", name);
    return 1;
  }
}

}  // namespace qdx
