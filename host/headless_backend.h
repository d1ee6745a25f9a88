// The headless backend: keys from a script, a fixed clock, the printer kept
// in memory, program starts recorded, the screen readable as text. Tests
// run whole programs on it; the batch mode runs on it too (with standard
// input as the key source and the real printer).
#pragma once

#include <ctime>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/foundation/context.h"
#include "common/foundation/host.h"
#include "host/program_main.h"

namespace qdx {

class HeadlessHost : public Host {
 public:
  HeadlessHost();

  // Appends keys in the key notation (key_notation.h); throws
  // std::invalid_argument for a bad script.
  void addKeys(std::string_view script);

  // When set, called for more keys once the queued ones are used up; it
  // returns false when the input has ended.
  std::function<bool(std::deque<std::string>& keys)> keySource;

  // The fixed clock (local time) the programs see.
  std::tm clock{};
  void setClock(int year, int month, int day, int hour = 9, int minute = 30, int second = 0);

  // Printer: everything written, and how many of the next writes fail with
  // `printerFailCode` (0 = none). When `printerSink` is set, output goes
  // there instead of `printed`.
  std::string printed;
  int printerFailures = 0;
  int printerFailCode = 27;
  std::function<int(std::string_view)> printerSink;

  // Program starts and shell commands, recorded instead of carried out.
  std::vector<std::string> started;
  std::vector<std::string> shellCommands;
  int beeps = 0;

  // File faults for tests: return an error code to make the operation fail.
  std::function<int(FileOp, std::string_view)> faults;

  // Screens shown at each wait, when `keepScreens` is set.
  bool keepScreens = false;
  std::vector<std::string> screens;
  // Called with the screen at each wait, when set (batch QDX_SCREENS).
  std::function<void(const Screen&)> onWait;

  // Set by the last present.
  std::string lastScreen;

  void present(const Screen& screen) override;
  std::string pollKey() override;
  void waitForKey(const Screen& screen, int timeoutMs) override;
  void beep() override { ++beeps; }
  std::tm now() override { return clock; }
  int printerWrite(std::string_view bytes) override;
  int startProgram(const std::string& name, const std::string& path) override;
  int runShell(const std::string& command) override;
  void shutdown() override {}
  int fileFault(FileOp op, std::string_view name) override { return faults ? faults(op, name) : 0; }

 private:
  bool refill();
  std::deque<std::string> keys_;
  // Keys are typed when the program waits for one: each key becomes
  // readable only after a wait, so every screen a clerk would see before a
  // key is shown (and recorded) once.
  bool released_ = false;
};

// How a headless run ended.
struct HeadlessResult {
  std::string screen;  // the last screen as text (screenText)
  std::string next;    // the program started next, or empty
  bool byError = false;
  bool inputEnded = false;  // the key script was used up
  std::string report;
};

// Runs `body` on `host` in a fresh Context, to its end: a program start, an
// end, or the end of the key script. Every channel is closed afterwards.
// `prepare`, when given, runs on the context before the body (tests use it to
// preset values).
HeadlessResult runHeadless(HeadlessHost& host, ProgramBody body,
                           const std::function<void(Context&)>& prepare = nullptr);

// The same with the context kept, for tests that look at it afterwards.
HeadlessResult runHeadless(HeadlessHost& host, Context& cx, ProgramBody body);

}  // namespace qdx
