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

int writeToFile(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return printerErrorOf(errno);
  struct stat before;
  int code = 0;
  if (::fstat(fd, &before) != 0) {
    code = printerErrorOf(errno);
  } else if (int err = writeAll(fd, bytes); err != 0) {
    // A half-written line would be printed again by the retry; cut it off.
    code = printerErrorOf(err);
    if (::ftruncate(fd, before.st_size) != 0) {
      // Nothing more can be done; the fault is reported either way.
    }
  }
  ::close(fd);
  return code;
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
  if (spool.target.empty() || spool.target[0] != '|') return writeToFile(spool.target, bytes);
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

void spoolClose(PrinterSpool& spool) {
  if (!spool.pipe) return;
  ::pclose(spool.pipe);
  spool.pipe = nullptr;
}

}  // namespace qdx::os
