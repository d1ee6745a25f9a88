// The printer spool: where the bytes the programs print go on this host.
//
// The printer is a file that grows by every write (PRINTER.PRN in the current
// directory unless QDX_PRINTER names another), or, when QDX_PRINTER starts
// with "|", the standard input of a command (a print queue, say "|lpr")
// started at the first write and kept running until the spool is closed.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qdx::os {

struct PrinterSpool {
  std::string target;         // a file path, or "|" and a command
  std::FILE* pipe = nullptr;  // the running command, while one runs
};

// The spool named by QDX_PRINTER, or "PRINTER.PRN" when it is unset or empty.
PrinterSpool printerSpoolFromEnvironment();

// Writes all `bytes` to the printer. Returns 0; 27 (out of paper) when the
// disk under the printer file is full; 25 (device fault) for any other
// failure, a command that cannot be started or has gone away included. A
// failing write to a file leaves the file as it was; a failing command is
// ended, and the next write starts it again.
int spoolWrite(PrinterSpool& spool, std::string_view bytes);

// Ends the command of a piped spool and waits for it; nothing for a file.
// Closing twice does nothing.
void spoolClose(PrinterSpool& spool);

}  // namespace qdx::os
