// The one narrow interface between the suite and the machine it runs on.
//
// Two backends implement it: the terminal backend (host/terminal_backend),
// which shows the virtual screen on a real terminal through ncursesw, and the
// headless backend (host/headless_backend), which takes its keys from a script,
// keeps the printer in memory and records program starts, for tests and batch
// runs. Files are not behind this interface: every backend uses the real file
// system through host/os, and a backend may only inject faults into it.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace qdx {

struct Screen;

// File operations a backend may make fail, for tests of the programs' own
// error handling.
enum class FileOp { Open, Read, Write, Rename, Delete, Flush };

class Host {
 public:
  virtual ~Host() = default;

  // Makes the display show `screen` now. Called when the program is about to
  // wait for input, and at most every 50 ms during long output.
  virtual void present(const Screen& screen) = 0;

  // The next key typed, in the key form of the console (one character, or
  // code 0 and a scan code), or an empty text when none is waiting. Never
  // blocks.
  virtual std::string pollKey() = 0;

  // Blocks until a key is waiting or `timeoutMs` has passed, using no
  // processor time meanwhile. When no key can ever come again (the key script
  // or standard input is used up, the terminal hung up) it throws
  // InputEnded (program_control.h) so that the program ends as on a hangup.
  virtual void waitForKey(const Screen& screen, int timeoutMs) = 0;

  virtual void beep() = 0;

  // Local date and time of the clock the programs see.
  virtual std::tm now() = 0;

  // Appends raw bytes to the printer. Returns 0, or a printer-class error
  // code (24 to 28) when the printer cannot take them; nothing is written then.
  virtual int printerWrite(std::string_view bytes) = 0;

  // Writes out printer bytes the backend still holds (a file spool gathers
  // them in blocks). Returns 0, or a printer-class error code with the bytes
  // kept for the next try. The programs call it before they wait for a key
  // and before they end, so a failing printer is reported while the clerk
  // can still fix it and nothing printed is lost silently.
  virtual int printerFlush() { return 0; }

  // Replaces the running program by the executable at `path` (`name` is the
  // program name as the suite spells it). The terminal backend hands the
  // terminal back and execs; the headless backend records the name. Returns
  // only when the start failed, with a file-class error code.
  virtual int startProgram(const std::string& name, const std::string& path) = 0;

  // Runs `command` through the command interpreter (an interactive one when
  // empty) with the terminal handed over, and waits for it.
  virtual int runShell(const std::string& command) = 0;

  // Restores the terminal for good before the process ends.
  virtual void shutdown() = 0;

  // The program has ended without starting another one (at the end of its
  // input, through endProgram or an error report), showing `screen` last.
  // The batch backend writes that screen to standard output.
  virtual void ended(const Screen& /*screen*/, bool /*byError*/) {}

  // A backend may make a file operation fail with an error code; 0 lets it
  // go to the file system.
  virtual int fileFault(FileOp /*op*/, std::string_view /*name*/) { return 0; }
};

}  // namespace qdx
