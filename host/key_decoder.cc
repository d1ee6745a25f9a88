#include "host/key_decoder.h"

#include <array>
#include <optional>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include "common/foundation/cp437.h"

namespace qdx {
namespace {

// Scan code for a key the keyboard has no scan code for; the programs ignore
// it like any other key they do not use.
constexpr int kUnknownScan = 255;

// The scan codes of the cursor keys alone and with Shift, Alt or Ctrl held.
// Shift does not change a cursor key's scan code.
struct CursorKey {
  std::string_view name;  // as in the library's extended key names
  int plain, alt, ctrl;
};
constexpr std::array<CursorKey, 10> kCursorKeys = {{
    {"UP", 72, 152, 141},
    {"DN", 80, 160, 145},
    {"LFT", 75, 155, 115},
    {"RIT", 77, 157, 116},
    {"HOM", 71, 151, 119},
    {"END", 79, 159, 117},
    {"PRV", 73, 153, 132},
    {"NXT", 81, 161, 118},
    {"IC", 82, 162, 146},
    {"DC", 83, 163, 147},
}};

// Extended key names are "k", the key, and the xterm modifier digit:
// 2 Shift, 3 Alt, 4 Shift-Alt, 5 Ctrl, 6 Ctrl-Shift, 7 Ctrl-Alt, 8 all three;
// no digit is Shift. Ctrl wins over Alt, as the keyboard's scan codes do.
std::optional<int> modifiedCursorScan(std::string_view name) {
  if (name.size() < 2 || name[0] != 'k') return std::nullopt;
  name.remove_prefix(1);
  int modifier = 2;
  if (name.back() >= '2' && name.back() <= '8') {
    modifier = name.back() - '0';
    name.remove_suffix(1);
  }
  for (const auto& key : kCursorKeys) {
    if (key.name != name) continue;
    const int bits = modifier - 1;  // 1 Shift, 2 Alt, 4 Ctrl
    if (bits & 4) return key.ctrl;
    if (bits & 2) return key.alt;
    return key.plain;
  }
  return std::nullopt;
}

// F1 to F12 alone, with Shift, with Ctrl and with Alt. The terminal numbers
// the modified function keys on from F13 in twelves (xterm's layout):
// Shift F13-F24, Ctrl F25-F36, Ctrl-Shift F37-F48, Alt F49-F60.
std::optional<int> functionKeyScan(int n) {
  if (n < 1 || n > 60) return std::nullopt;
  const int group = (n - 1) / 12;  // 0 alone, 1 Shift, 2 Ctrl, 3 Ctrl-Shift, 4 Alt
  const int k = (n - 1) % 12;      // 0 for F1
  static constexpr std::array<int, 5> kFirstOfTen = {59, 84, 94, 94, 104};
  static constexpr std::array<int, 5> kEleventh = {133, 135, 137, 137, 139};
  return k < 10 ? kFirstOfTen[group] + k : kEleventh[group] + (k - 10);
}

std::string decodeKeyCode(std::uint32_t code, std::string_view name) {
  switch (code) {
    case KEY_RESIZE:
    case KEY_MOUSE:
      return {};
    case KEY_ENTER:
      return "\r";
    case KEY_BACKSPACE:
      return "\b";
    case KEY_BTAB:
      return scanKey(15);
    case KEY_HOME:
    case KEY_A1:
    case KEY_SHOME:
      return scanKey(71);
    case KEY_UP:
    case KEY_SR:
      return scanKey(72);
    case KEY_PPAGE:
    case KEY_A3:
    case KEY_SPREVIOUS:
      return scanKey(73);
    case KEY_LEFT:
    case KEY_SLEFT:
      return scanKey(75);
    case KEY_B2:
      return scanKey(76);
    case KEY_RIGHT:
    case KEY_SRIGHT:
      return scanKey(77);
    case KEY_END:
    case KEY_C1:
    case KEY_SEND:
      return scanKey(79);
    case KEY_DOWN:
    case KEY_SF:
      return scanKey(80);
    case KEY_NPAGE:
    case KEY_C3:
    case KEY_SNEXT:
      return scanKey(81);
    case KEY_IC:
    case KEY_SIC:
      return scanKey(82);
    case KEY_DC:
    case KEY_SDC:
      return scanKey(83);
    default:
      break;
  }
  if (code >= static_cast<std::uint32_t>(KEY_F(1)) && code <= static_cast<std::uint32_t>(KEY_F(63))) {
    if (auto scan = functionKeyScan(static_cast<int>(code - KEY_F0))) return scanKey(*scan);
  }
  if (auto scan = modifiedCursorScan(name)) return scanKey(*scan);
  return scanKey(kUnknownScan);
}

std::string decodeCharacter(std::uint32_t ch) {
  switch (ch) {
    case 0:  // Ctrl-@ (Ctrl-Space) has no character on the keyboard
      return scanKey(3);
    case '\n':
    case '\r':
      return "\r";
    case 8:
    case 127:
      return "\b";
    default:
      break;
  }
  if (ch < 127) return std::string(1, static_cast<char>(ch));
  // A typed symbol that the code page shows for a control code (a smiling
  // face, an arrow) must not become that control key.
  auto code = unicodeToCp437(static_cast<char32_t>(ch));
  if (!code || *code < 128) return {};
  return std::string(1, static_cast<char>(*code));
}

}  // namespace

std::string decodeKey(const KeyPress& key) {
  return key.isKeyCode ? decodeKeyCode(key.value, key.name) : decodeCharacter(key.value);
}

}  // namespace qdx
