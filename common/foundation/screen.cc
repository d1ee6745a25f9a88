/*
 * Reduces the cell grid to its characters, without colours or cursor, one row at a time.
 */
#include "common/foundation/screen.h"

#include "common/foundation/cp437.h"

namespace qdx {

std::string screenRowText(const Screen& screen, int r) {
  std::string row;
  row.reserve(kScreenColumns);
  for (int c = 1; c <= kScreenColumns; ++c) row += static_cast<char>(screen.at(r, c).ch);
  return row;
}

std::string screenText(const Screen& screen) {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string row = screenRowText(screen, r);
    // A row of blanks gives npos and becomes an empty line, so the text still has 25 lines.
    std::size_t end = row.find_last_not_of(' ');
    row.resize(end == std::string::npos ? 0 : end + 1);
    out += cp437ToUtf8(row);
    out += '\n';
  }
  return out;
}

}  // namespace qdx
