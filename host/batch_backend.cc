// The batch backend: a program of the suite run without a terminal, its
// keys read from standard input in the key notation (key_notation.h), the
// real clock and printer, and program starts carried out.
//
// Standard input is read one byte at a time and only when the program waits
// for a key, so that a program started by runProgram goes on with the rest of
// the same input.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "common/foundation/screen.h"
#include "host/headless_backend.h"
#include "host/key_notation.h"
#include "host/os/os_printer.h"
#include "host/os/os_process.h"
#include "host/program_main.h"

namespace qdx {

namespace {

// One byte of standard input; false at its end.
bool readByte(char* c) {
  for (;;) {
    ssize_t n = ::read(STDIN_FILENO, c, 1);
    if (n == 1) return true;
    if (n < 0 && errno == EINTR) continue;
    return false;
  }
}

// The next key of standard input, skipping line ends; false at the end.
bool nextKey(std::string* key) {
  char c;
  for (;;) {
    if (!readByte(&c)) return false;
    if (c == '\r' || c == '\n') continue;
    if (c != '{') {
      *key = std::string(1, c);
      return true;
    }
    std::string name;
    while (readByte(&c) && c != '}') {
      name += c;
      if (name.size() > 32) break;
    }
    if (c != '}' && name != "{") {
      std::fprintf(stderr, "batch input: unclosed {%s\n", name.c_str());
      return false;
    }
    if (auto k = keyOfName(name)) {
      *key = *k;
      return true;
    }
    std::fprintf(stderr, "batch input: unknown key {%s} ignored\n", name.c_str());
  }
}

void writeScreen(const Screen& screen) {
  std::string text = screenText(screen);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

class BatchHost : public HeadlessHost {
 public:
  BatchHost() {
    keySource = [](std::deque<std::string>& keys) {
      std::string k;
      if (!nextKey(&k)) return false;
      keys.push_back(std::move(k));
      return true;
    };
    spool_ = os::printerSpoolFromEnvironment();
    printerSink = [this](std::string_view bytes) { return os::spoolWrite(spool_, bytes); };
    const char* screens = std::getenv("QDX_SCREENS");
    if (screens && std::string_view(screens) == "1") {
      onWait = [](const Screen& screen) {
        writeScreen(screen);
        std::fputs((std::string(80, '-') + "\n").c_str(), stdout);
        std::fflush(stdout);
      };
    }
  }

  std::tm now() override {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
  }

  int startProgram(const std::string& name, const std::string& path) override {
    spoolClose();
    std::fflush(stdout);
    os::execProgram(path, name);
    return 53;
  }

  int printerFlush() override { return os::spoolFlush(spool_); }

  int runShell(const std::string& command) override { return os::runCommand(command); }

  void ended(const Screen& screen, bool /*byError*/) override { writeScreen(screen); }

  void shutdown() override { spoolClose(); }

 private:
  void spoolClose() { os::spoolClose(spool_); }
  os::PrinterSpool spool_;
};

}  // namespace

std::unique_ptr<Host> makeBatchHost() { return std::make_unique<BatchHost>(); }

}  // namespace qdx
