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
  // For a file: the open printer file, and the bytes taken but not yet
  // written, which go out in blocks so that a long report does not cost a
  // system call per print item.
  int fd = -1;
  std::string pending;
};

// The bytes a file spool gathers before it writes them.
inline constexpr std::size_t kSpoolBlock = 64 * 1024;

// The spool named by QDX_PRINTER, or "PRINTER.PRN" when it is unset or empty.
PrinterSpool printerSpoolFromEnvironment();

// Writes all `bytes` to the printer. Returns 0; 27 (out of paper) when the
// disk under the printer file is full; 25 (device fault) for any other
// failure, a command that cannot be started or has gone away included. A
// failing command is ended, and the next write starts it again.
//
// A file spool takes the bytes into its block and writes the block when it
// is full: a failure is reported by the write that filled it, the file is
// left as it was before the block, and that write's own bytes are not
// taken (the earlier ones stay in the block for the next try), so that a
// retry of the failing print step neither loses nor repeats a byte.
int spoolWrite(PrinterSpool& spool, std::string_view bytes);

// Writes what a file spool holds (before the program waits for a key, so
// that what was printed is on paper by then). Returns 0 or the error; on
// an error the bytes stay in the block.
int spoolFlush(PrinterSpool& spool);

// Writes what a file spool holds and closes the file; ends the command of
// a piped spool and waits for it. Closing twice does nothing.
void spoolClose(PrinterSpool& spool);

}  // namespace qdx::os
