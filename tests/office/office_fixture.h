// Whole programs run as an office runs them: a demo installation made by
// qdxtool in a scratch directory, programs started as processes in batch
// mode (keys from a file, last screen on standard output) or in tmux, all
// on a fixed date through faketime, and the data files read back with
// `qdxtool dump`.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"

namespace qdx::testing {

// The office's day in these tests: January 15, 2025 (yesterday 01/14/25).
inline constexpr const char* kOfficeDay = "2025-01-15 09:00:00";
inline constexpr const char* kDemoToday = "01/15/2025";

inline std::string binPath(const std::string& name) { return std::string(QDX_BIN_DIR) + "/" + name; }

inline std::string shellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  return q + "'";
}

// Everything a command writes on standard output; its exit status in *status.
inline std::string commandOutput(const std::string& command, int* status = nullptr) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int rc = pclose(p);
    if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  return out;
}

// faketime's preload library. The programs are started with it directly:
// the faketime wrapper names a semaphore after its process number and
// refuses to run when a killed run left one of that number behind, which
// made runs fail at random when many tests start programs at once.
inline std::string faketimeLibrary() {
  for (const char* path :
       {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1", "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
        "/usr/lib/faketime/libfaketime.so.1", "/usr/local/lib/faketime/libfaketime.so.1"})
    if (::access(path, R_OK) == 0) return path;
  return {};
}

inline bool faketimeAvailable() { return !faketimeLibrary().empty(); }

// The words that start a program on the office's day (the clock starts at
// that moment and runs on; the monotonic clock stays real for the terminal).
inline std::string onOfficeDay() {
  return "env LD_PRELOAD=" + shellQuote(faketimeLibrary()) + " FAKETIME=" + shellQuote(std::string("@") + kOfficeDay) +
         " DONT_FAKE_MONOTONIC=1";
}

// Makes the demo installation in the current directory (a ScratchDir);
// `customers` 0 takes the tool's full size.
inline void makeDemo(int customers = 0) {
  std::string command = shellQuote(binPath("qdxtool")) + " demo . --today " + kDemoToday;
  if (customers > 0) command += " --customers " + std::to_string(customers);
  ASSERT_EQ(std::system((command + " >/dev/null").c_str()), 0) << "qdxtool demo failed";
}

// `qdxtool dump FILE`: one line per record with its field names.
inline std::string dump(const std::string& file) {
  return commandOutput(shellQuote(binPath("qdxtool")) + " dump " + shellQuote(file) + " 2>&1");
}

// Line `record` of a dump ("6 customer balanceText=..."), or "".
inline std::string dumpRecord(const std::string& file, int record) {
  std::string all = dump(file), prefix = std::to_string(record) + " ";
  for (std::size_t at = 0; at < all.size();) {
    std::size_t end = all.find('\n', at);
    if (end == std::string::npos) end = all.size();
    if (all.compare(at, prefix.size(), prefix) == 0) return all.substr(at, end - at);
    at = end + 1;
  }
  return "";
}

struct BatchRun {
  int status = -1;     // the exit status; 124 when the time bound ended it
  std::string screen;  // standard output: the last screen (all of them with QDX_SCREENS=1)
  std::string errors;  // standard error, for the message of a failing test
};

// Runs `program` in batch mode in the current directory on the office's
// day with the keys of `keys` (key notation) on standard input, bounded by
// 30 seconds. `environment` holds extra "NAME=value" words.
inline BatchRun runBatch(const std::string& program, const std::string& keys, const std::string& environment = "") {
  writeFile("keys.txt", keys);
  BatchRun run;
  run.screen = commandOutput("env QDX_BATCH=1 " + environment + " timeout 30 " + onOfficeDay() + " " +
                                 shellQuote(binPath(program)) + " < keys.txt 2>batch.err",
                             &run.status);
  run.errors = readFile("batch.err");
  return run;
}

// Waits up to `timeout` for the program in a tmux pane to end.
inline bool waitForEnd(const TmuxSession& term, std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
  auto until = std::chrono::steady_clock::now() + timeout;
  while (term.running()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// Waits up to `timeout` until the pane no longer shows `text`.
inline bool waitForGone(const TmuxSession& term, const std::string& text,
                        std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
  auto until = std::chrono::steady_clock::now() + timeout;
  while (term.capture().find(text) != std::string::npos) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// Skips the calling test when the terminal tools are missing.
#define QDX_NEEDS_TERMINAL_TOOLS()                                                         \
  do {                                                                                     \
    if (!::qdx::testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";         \
    if (!::qdx::testing::faketimeAvailable()) GTEST_SKIP() << "faketime is not installed"; \
  } while (0)

}  // namespace qdx::testing
