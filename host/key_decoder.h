// Turns what the terminal library reports for one key press into the key
// text of the console: one character, or code 0 followed by the key's scan
// code as a character.
//
// Pure: no terminal is touched, so the whole mapping can be checked from a
// table. The terminal backend reads a key with the wide-character read and
// hands its result here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qdx {

struct KeyPress {
  // True for a key the terminal library decoded into a key code (KEY_UP,
  // KEY_F(1), ...); false for a character typed.
  bool isKeyCode = false;
  // The key code, or the Unicode character typed.
  std::uint32_t value = 0;
  // For key codes: the library's name of the code (keyname()). Modified
  // cursor keys have no fixed code and are known only by names such as
  // "kUP5" (Ctrl-Up) or "kLFT3" (Alt-Left).
  std::string_view name;
};

// The key text for `key`, or an empty text for a key that means nothing to
// the programs (a resize or mouse event, a character without a code page 437
// form). Enter (CR, LF, the keypad Enter) gives 13, Backspace (BS, DEL, the
// Backspace key) gives 8, control characters give their codes 1 to 31.
// Keys without a character give code 0 and the scan code: Home 71, Up 72,
// PgUp 73, Left 75, Right 77, End 79, Down 80, PgDn 81, Ins 82, Del 83,
// F1 to F10 59 to 68; Ctrl-Up 141, Ctrl-Down 145, Ctrl-Left 115, Ctrl-Right
// 116, Ctrl-Home 119, Ctrl-End 117; the others get the scan codes the
// keyboard gives them (Shift-Tab 15, F11 133, F12 134, the Shift-, Ctrl- and
// Alt-function keys, the Alt-cursor keys) or, when unknown, scan code 255.
std::string decodeKey(const KeyPress& key);

// The two-character key text of a key without a character.
inline std::string scanKey(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

}  // namespace qdx
