// Program start and end: runProgram, endProgram, runShell.
//
// Control never comes back from runProgram or endProgram: both unwind the
// program by throwing ProgramEnd, which the program's main (host/program_main)
// catches; it closes every channel, hands the terminal back and then starts
// the next program or returns to the operating system. Unwinding this way
// keeps every object's cleanup and lets the headless backend run a program
// to its end inside a test.
#pragma once

#include <string>

#include "common/foundation/failure.h"

namespace qdx {

struct Context;

struct ProgramEnd {
  // The program to start in place of this one; empty to return to the system.
  std::string next;
  // True when the program ended through an error report (status 1).
  bool byError = false;
  // A report for the operating system's console, written after the terminal
  // is handed back (a program without error handler that stopped).
  std::string report;
};

// Thrown by a backend's wait when no further key can come (script or input
// used up, hangup, a termination signal). The program ends as on a hangup.
struct InputEnded {};

// Closes every channel and starts the program `name` (no extension) in place
// of this one; does not return. A program that cannot be found is error 53
// for the handler, and runProgram returns when the handler goes on.
void runProgram(Context& cx, const std::string& name, const Where& where = Where::current());

// Closes every channel and returns to the operating system.
[[noreturn]] void endProgram(Context& cx, bool byError = false);

// Runs `command` through the command interpreter and waits for it; an empty
// command starts an interactive one. Returns its exit status.
int runShell(Context& cx, const std::string& command);

// The path of the executable `name` beside the running one, or empty when
// there is none.
std::string programPath(const std::string& name);

}  // namespace qdx
