/*
 * Runs a program body without a terminal: keys come from a queue, while screens, print and program
 * starts are kept in members for the caller to look at. Control alternates between waitForKey,
 * which shows the screen and releases one key, and pollKey, which takes it. When no key is left,
 * waitForKey throws InputEnded, which unwinds the body and becomes a flag in the result of
 * runHeadless.
 */
#include "host/headless_backend.h"

#include <stdexcept>

#include "common/foundation/program_control.h"
#include "common/foundation/record_file.h"
#include "host/key_notation.h"

namespace qdx {

HeadlessHost::HeadlessHost() { setClock(2026, 12, 22); }

void HeadlessHost::setClock(int year, int month, int day, int hour, int minute, int second) {
  clock = std::tm{};
  clock.tm_year = year - 1900;
  clock.tm_mon = month - 1;
  clock.tm_mday = day;
  clock.tm_hour = hour;
  clock.tm_min = minute;
  clock.tm_sec = second;
  clock.tm_isdst = -1;
  // mktime also normalizes the fields and settles tm_isdst, so it gets a copy and the clock keeps
  // the values as given.
  std::tm copy = clock;
  std::mktime(&copy);  // fills the weekday for programs that want it
  clock.tm_wday = copy.tm_wday;
  clock.tm_yday = copy.tm_yday;
}

void HeadlessHost::addKeys(std::string_view script) {
  // parseKeyScript leaves the keys before an error in its output; the local list keeps a bad
  // script from queueing some of them.
  std::vector<std::string> keys;
  std::string error;
  if (!parseKeyScript(script, &keys, &error)) throw std::invalid_argument(error);
  for (auto& k : keys) keys_.push_back(std::move(k));
}

void HeadlessHost::present(const Screen& screen) { lastScreen = screenText(screen); }

bool HeadlessHost::refill() {
  if (!keys_.empty()) return true;
  return keySource && keySource(keys_) && !keys_.empty();
}

std::string HeadlessHost::pollKey() {
  if (!released_ || keys_.empty()) return {};
  released_ = false;
  std::string k = std::move(keys_.front());
  keys_.pop_front();
  return k;
}

void HeadlessHost::waitForKey(const Screen& screen, int /*timeoutMs*/) {
  present(screen);
  if (keepScreens) screens.push_back(lastScreen);
  if (onWait) onWait(screen);
  // Checked after the screen is recorded, so the screen at which the keys ran out is still kept.
  if (!refill()) throw InputEnded{};
  released_ = true;
}

int HeadlessHost::printerWrite(std::string_view bytes) {
  if (printerFailures > 0) {
    --printerFailures;
    return printerFailCode;
  }
  if (printerSink) return printerSink(bytes);
  printed.append(bytes);
  return 0;
}

int HeadlessHost::startProgram(const std::string& name, const std::string& /*path*/) {
  started.push_back(name);
  return 0;
}

int HeadlessHost::runShell(const std::string& command) {
  shellCommands.push_back(command);
  return 0;
}

HeadlessResult runHeadless(HeadlessHost& host, Context& cx, ProgramBody body) {
  cx.host = &host;
  HeadlessResult result;
  try {
    body(cx);
  } catch (const ProgramEnd& end) {
    result.next = end.next;
    result.byError = end.byError;
    result.report = end.report;
    if (!end.next.empty()) host.started.push_back(end.next);
  } catch (const InputEnded&) {
    result.inputEnded = true;
  }
  // Also reached after both caught exceptions; any other exception skips this and passes to the
  // caller.
  closeAllFiles(cx);
  host.present(cx.screen);
  result.screen = host.lastScreen;
  return result;
}

HeadlessResult runHeadless(HeadlessHost& host, ProgramBody body, const std::function<void(Context&)>& prepare) {
  Context cx;
  cx.host = &host;
  if (prepare) prepare(cx);
  return runHeadless(host, cx, body);
}

}  // namespace qdx
