// The virtual 80x25 text screen: a grid of code page 437 characters with a
// colour attribute each, a cursor and the current colours.
//
// The screen is plain data. Console operations (console.h) write into it;
// only a backend's present() shows it on a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qdx {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';
  // Foreground 0 to 15 plus 16 for blinking, background 0 to 7.
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

struct Screen {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells{};
  int row = 1;     // cursor, 1-based
  int column = 1;  // cursor, 1-based; also the screen's print position
  bool cursorVisible = true;
  int fg = 7;  // current colours
  int bg = 0;
  // Set when the last character written filled column 80 and the cursor
  // moved on to the next row: a line end right after it is absorbed, so an
  // 80-character line takes one row.
  bool wrapPending = false;

  Cell& at(int r, int c) { return cells[r - 1][c - 1]; }
  const Cell& at(int r, int c) const { return cells[r - 1][c - 1]; }
};

// Row r (1-based) as 80 bytes of code page 437.
std::string screenRowText(const Screen& screen, int r);

// The whole screen as 25 lines of UTF-8 text, trailing blanks trimmed, each
// ended by a newline. Tests compare screens with this.
std::string screenText(const Screen& screen);

}  // namespace qdx
