// Running the pop-up utilities headless over a marked screen.
#pragma once

#include <string>
#include <string_view>

#include "common/foundation/console.h"
#include "common/foundation/context.h"
#include "common/screens/fuel_projection.h"
#include "common/screens/popup_utilities.h"
#include "host/headless_backend.h"
#include "tests/support/installation.h"

namespace qdx::testing {

// Record n of the fixture's utilities' text file: "Rnn" and dashes to 32
// characters, so a test sees which record stands where.
inline std::string popAppRecord(int n, int width = 32) {
  std::string r = "R" + std::string(n < 10 ? "0" : "") + std::to_string(n);
  r.resize(32, '-');
  return r.substr(0, static_cast<std::size_t>(width));
}

// "POPAPP.exe" with the colours `colors` in record 1 and records 2 to 53.
inline void writePopAppFixture(const std::string& colors = " 7 1") {
  std::string bytes = (colors + std::string(32, ' ')).substr(0, 32);
  for (int n = 2; n <= 53; ++n) bytes += popAppRecord(n);
  writeFile("POPAPP.exe", bytes);
}

// The screen under the menu: every row names itself, and the field being
// edited stands at row 12, column 30.
inline void drawStatusScreen(Context& cx) {
  clearScreen(cx);
  for (int r = 1; r <= 24; ++r)
    writeAt(cx, r, 1, "STATUS SCREEN ROW " + std::to_string(r) + " " + std::string(40, '.'));
  cx.fieldRow = 12;
  cx.fieldColumn = 30;
  cx.fieldText = "SMITH     ";
}

// One headless run of showPopUpMenu: the keys, the season values it works
// on, and what was on the screen and in the context when it ended.
struct PopUpRun {
  HeadlessHost host;
  Context cx;
  SeasonCalendar calendar;
  HeadlessResult result;
  std::string before;  // the screen before the menu opened

  PopUpRun() {
    host.setClock(2028, 2, 10);
    calendar.seasonMonth = 2;
    calendar.seasonYear = 28;
  }

  HeadlessResult run(std::string_view keys) {
    host.addKeys(keys);
    current() = this;
    result = runHeadless(host, cx, [](Context& c) {
      drawStatusScreen(c);
      current()->before = screenText(c.screen);
      showPopUpMenu(c, current()->calendar);
    });
    return result;
  }
  std::string row(int r) const { return rowOf(result.screen, r); }
  // Cells from..from+n-1 of row r of the last screen as code page 437
  // bytes (the screen text is UTF-8, where box characters take 3 bytes).
  std::string cells(int r, int from, int n) const {
    std::string out;
    for (int c = from; c < from + n; ++c) out += static_cast<char>(cx.screen.at(r, c).ch);
    return out;
  }

 private:
  static PopUpRun*& current() {
    static PopUpRun* run = nullptr;
    return run;
  }
};

}  // namespace qdx::testing
