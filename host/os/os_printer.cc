#include "host/os/os_printer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace qdx::os {
namespace {

constexpr int kDeviceFault = 25;
constexpr int kOutOfPaper = 27;

int printerErrorOf(int errnoValue) { return errnoValue == ENOSPC || errnoValue == EDQUOT ? kOutOfPaper : kDeviceFault; }

// Writes everything or reports errno of the failing write.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// Writes the whole block to the open printer file; on a failure the file
// is cut back to where it was.
int writeBlock(int fd, std::string_view bytes) {
  struct stat before;
  if (::fstat(fd, &before) != 0) return printerErrorOf(errno);
  if (int err = writeAll(fd, bytes); err != 0) {
    // A half-written block would be printed again by the retry; cut it off.
    if (::ftruncate(fd, before.st_size) != 0) {
      // Nothing more can be done; the fault is reported either way.
    }
    return printerErrorOf(err);
  }
  return 0;
}

int writeToFile(PrinterSpool& spool, std::string_view bytes) {
  if (spool.fd < 0) {
    spool.fd = ::open(spool.target.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (spool.fd < 0) return printerErrorOf(errno);
  }
  spool.pending.append(bytes);
  if (spool.pending.size() < kSpoolBlock) return 0;
  if (int code = writeBlock(spool.fd, spool.pending)) {
    spool.pending.resize(spool.pending.size() - bytes.size());
    return code;
  }
  spool.pending.clear();
  return 0;
}

// A command that has gone away must not kill the program with SIGPIPE: the
// signal is held back during the write and a pending one is taken away.
int writeToPipe(std::FILE* pipe, std::string_view bytes) {
  sigset_t pipeOnly, previous;
  sigemptyset(&pipeOnly);
  sigaddset(&pipeOnly, SIGPIPE);
  sigprocmask(SIG_BLOCK, &pipeOnly, &previous);
  int err = writeAll(fileno(pipe), bytes);
  if (err == EPIPE) {
    const timespec noWait{0, 0};
    while (sigtimedwait(&pipeOnly, nullptr, &noWait) > 0) {
    }
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  return err;
}

}  // namespace

PrinterSpool printerSpoolFromEnvironment() {
  const char* value = std::getenv("QDX_PRINTER");
  PrinterSpool spool;
  spool.target = value && *value ? value : "PRINTER.PRN";
  return spool;
}

int spoolWrite(PrinterSpool& spool, std::string_view bytes) {
  if (spool.target.empty() || spool.target[0] != '|') return writeToFile(spool, bytes);
  if (!spool.pipe) {
    spool.pipe = ::popen(spool.target.c_str() + 1, "we");
    if (!spool.pipe) return kDeviceFault;
  }
  if (writeToPipe(spool.pipe, bytes) != 0) {
    spoolClose(spool);
    return kDeviceFault;
  }
  return 0;
}

int spoolFlush(PrinterSpool& spool) {
  if (spool.fd < 0 || spool.pending.empty()) return 0;
  if (int code = writeBlock(spool.fd, spool.pending)) return code;
  spool.pending.clear();
  return 0;
}

void spoolClose(PrinterSpool& spool) {
  if (spool.fd >= 0) {
    // The program is ending or handing over: a failure now has no print
    // step left to retry.
    (void)spoolFlush(spool);
    ::close(spool.fd);
    spool.fd = -1;
    spool.pending.clear();
  }
  if (!spool.pipe) return;
  ::pclose(spool.pipe);
  spool.pipe = nullptr;
}

}  // namespace qdx::os
