/*
 * Keeps a text screen in memory and applies cursor, color and output calls to it. Output goes into
 * the cells at the cursor with the current colors, and putChars and newLine share a wrapPending
 * flag that records a move to the next row made by a full line. The host sees the cells only when
 * they are presented, which refreshDuringOutput does at a limited rate.
 */
#include "common/foundation/console.h"

#include <chrono>

#include "common/foundation/errors.h"

namespace qdx {

namespace {

void scrollUp(Screen& s) {
  // Copies from the top down, so each row is taken before it is overwritten.
  for (int r = 1; r < kScreenRows; ++r) s.cells[r - 1] = s.cells[r];
  for (auto& cell : s.cells[kScreenRows - 1])
    cell = Cell{' ', static_cast<std::uint8_t>(s.fg), static_cast<std::uint8_t>(s.bg)};
}

std::int64_t nowMs() {
  using namespace std::chrono;
  // A steady clock keeps the refresh interval right when the system time is changed.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void placeCursor(Context& cx, int row, int column, int visible, const Where& where) {
  // Everything is checked before anything is set, so a rejected call leaves the cursor as it was.
  // A visible of -1 is valid and keeps the present visibility.
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns || visible < -1 || visible > 1) {
    (void)reportFailure(cx, err::kIllegalFunctionCall, where);
    return;
  }
  cx.screen.row = row;
  cx.screen.column = column;
  cx.screen.wrapPending = false;
  if (visible >= 0) cx.screen.cursorVisible = visible == 1;
}

void setColors(Context& cx, int foreground, int background, int /*border*/, const Where& where) {
  if (foreground < 0 || foreground > 31 || background < -1 || background > 15) {
    (void)reportFailure(cx, err::kIllegalFunctionCall, where);
    return;
  }
  cx.screen.fg = foreground;
  // Only the low three bits are kept, so background 12 becomes 4; -1 leaves the background alone.
  if (background >= 0) cx.screen.bg = background & 7;
}

void clearScreen(Context& cx) {
  for (auto& row : cx.screen.cells)
    for (auto& cell : row)
      cell = Cell{' ', static_cast<std::uint8_t>(cx.screen.fg), static_cast<std::uint8_t>(cx.screen.bg)};
  cx.screen.row = 1;
  cx.screen.column = 1;
  cx.screen.wrapPending = false;
}

void setTextMode(Context& cx) {
  cx.screen.fg = 7;
  cx.screen.bg = 0;
  // Comes after the colors are set, because clearing fills the cells with the current ones.
  clearScreen(cx);
}

void beep(Context& cx) {
  if (cx.host) cx.host->beep();
}

int cursorRow(const Context& cx) { return cx.screen.row; }
int cursorColumn(const Context& cx) { return cx.screen.column; }

int screenCharAt(const Context& cx, int row, int column) {
  if (row < 1 || row > kScreenRows || column < 1 || column > kScreenColumns) return 0;
  return cx.screen.at(row, column).ch;
}

void newLine(Context& cx) {
  Screen& s = cx.screen;
  // A line that exactly filled its row has already moved the cursor on, so the newline that
  // follows it is used up here. Eighty characters on row 5 and a newline end at row 6, not row 7.
  if (s.wrapPending) {
    s.wrapPending = false;
    return;
  }
  s.column = 1;
  if (s.row >= kScreenRows) {
    scrollUp(s);
    s.row = kScreenRows;
  } else {
    ++s.row;
  }
}

void putChars(Context& cx, std::string_view text) {
  Screen& s = cx.screen;
  // Further text makes the earlier wrap an ordinary one, so the next newline counts again; empty
  // text leaves the flag alone. Clearing it here also ensures that newLine really moves when
  // called in the loop.
  if (!text.empty()) s.wrapPending = false;
  for (char c : text) {
    if (s.column > kScreenColumns) newLine(cx);
    s.at(s.row, s.column) =
        Cell{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(s.fg), static_cast<std::uint8_t>(s.bg)};
    ++s.column;
  }
  // The cursor never rests beyond column 80: a full row moves it on, except
  // on the last row, which must not scroll the screen just because its last
  // cell was written.
  if (s.column > kScreenColumns) {
    if (s.row < kScreenRows) {
      newLine(cx);
      // Set after the call, since newLine would otherwise consume the flag and stay on the full
      // row.
      s.wrapPending = true;
    } else {
      s.column = kScreenColumns;
    }
  }
}

void writeAt(Context& cx, int row, int column, std::string_view text, const Where& where) {
  placeCursor(cx, row, column, -1, where);
  putChars(cx, text);
}

void refreshDuringOutput(Context& cx) {
  if (!cx.host) return;
  std::int64_t now = nowMs();
  // Presents at most once every 50 ms, so frequent output is not slowed by redrawing. A skipped
  // call loses nothing: the cells stay in cx.screen for the next present.
  if (now - cx.lastPresentMs >= 50) {
    cx.host->present(cx.screen);
    cx.lastPresentMs = now;
  }
}

}  // namespace qdx
