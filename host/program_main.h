// The main of every program of the suite: chooses the backend, runs the
// program's body and carries out how it ended.
#pragma once

#include <memory>

#include "common/foundation/context.h"

namespace qdx {

using ProgramBody = void (*)(Context& cx);

// Runs `body` on the terminal backend, or on the batch backend when the
// environment has QDX_BATCH=1. When the body ends through ProgramEnd with a
// next program, every channel is closed, the terminal is handed back and
// that program is started in place of this process. Returns the process
// status: 0 for a normal end or the end of input, 1 after an error report.
int programMain(const char* name, ProgramBody body);

// The terminal backend (host/terminal_backend.cc). Throws std::runtime_error
// when standard input and output are not a usable terminal.
std::unique_ptr<Host> makeTerminalHost();

// The batch backend (host/headless_backend.cc), chosen by QDX_BATCH=1.
std::unique_ptr<Host> makeBatchHost();

}  // namespace qdx
