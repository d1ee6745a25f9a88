/*
 * Checks how decodeKey turns a key event from curses into the text a program reads. Ordinary
 * characters come out as one code page 437 byte, special keys as two characters, a zero byte and a
 * scan code, and events that are no keys as an empty text. The helpers code and typed build the
 * two kinds of event, and expectAll runs tables of them. Nothing is read from a terminal.
 */
#include "host/key_decoder.h"

#include <gtest/gtest.h>

#ifndef NCURSES_WIDECHAR
// Has to be set before curses.h is included, because that header decides by it whether to declare
// its wide-character part.
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

namespace qdx {
namespace {

// The flag separates key codes from typed characters, whose numbers may overlap. The name is a
// view and is not copied here, so it must outlive the event; the literals used below do.
KeyPress code(int value, std::string_view name = {}) { return KeyPress{true, static_cast<std::uint32_t>(value), name}; }
KeyPress typed(char32_t ch) { return KeyPress{false, static_cast<std::uint32_t>(ch), {}}; }

struct Case {
  const char* what;
  KeyPress press;
  std::string text;
};

// PrintToString writes the zero byte as an escape, so a wrong scan code can be read in the failure
// message.
void expectAll(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    const std::string got = decodeKey(c.press);
    EXPECT_EQ(got, c.text) << c.what << ": got " << ::testing::PrintToString(got);
  }
}

// Keypad keys and Shift with a cursor key give the same codes as the plain keys.
TEST(KeyDecoder, CursorAndEditingKeysGiveTheirScanCodes) {
  expectAll({
      {"Home", code(KEY_HOME), scanKey(71)},
      {"Up", code(KEY_UP), scanKey(72)},
      {"PgUp", code(KEY_PPAGE), scanKey(73)},
      {"Left", code(KEY_LEFT), scanKey(75)},
      {"Right", code(KEY_RIGHT), scanKey(77)},
      {"End", code(KEY_END), scanKey(79)},
      {"Down", code(KEY_DOWN), scanKey(80)},
      {"PgDn", code(KEY_NPAGE), scanKey(81)},
      {"Ins", code(KEY_IC), scanKey(82)},
      {"Del", code(KEY_DC), scanKey(83)},
      {"keypad Home", code(KEY_A1), scanKey(71)},
      {"keypad PgDn", code(KEY_C3), scanKey(81)},
      {"keypad centre", code(KEY_B2), scanKey(76)},
      {"Shift-Left", code(KEY_SLEFT), scanKey(75)},
      {"Shift-Up", code(KEY_SR), scanKey(72)},
      {"Shift-Tab", code(KEY_BTAB), scanKey(15)},
  });
  // The Up arrow is exactly two characters, code 0 and "H".
  EXPECT_EQ(decodeKey(code(KEY_UP)), std::string("\0H", 2));
}

// Curses numbers these keys in groups of 12, one for each modifier: F13 is Shift-F1, F25 Ctrl-F1,
// F49 Alt-F1. F38 is the second key of the fourth group, Ctrl-Shift-F2, and gives the code of
// Ctrl-F2, one after the 94 of Ctrl-F1. F11 and F12 do not continue the run from 59 to 68 but have
// 133 and 134.
TEST(KeyDecoder, FunctionKeysAloneAndModified) {
  expectAll({
      {"F1", code(KEY_F(1)), scanKey(59)},
      {"F10", code(KEY_F(10)), scanKey(68)},
      {"F11", code(KEY_F(11)), scanKey(133)},
      {"F12", code(KEY_F(12)), scanKey(134)},
      {"Shift-F1", code(KEY_F(13)), scanKey(84)},
      {"Shift-F10", code(KEY_F(22)), scanKey(93)},
      {"Ctrl-F1", code(KEY_F(25)), scanKey(94)},
      {"Ctrl-Shift-F2", code(KEY_F(38)), scanKey(95)},
      {"Alt-F1", code(KEY_F(49)), scanKey(104)},
      {"Alt-F12", code(KEY_F(60)), scanKey(140)},
  });
}

// The digit that ends the name tells the modifier: 3 is Alt, 4 Shift-Alt, 5 Ctrl, 6 Ctrl-Shift,
// and 2 or no digit Shift alone. Shift adds nothing to the others, so "kLFT6" gives the same code
// as "kLFT5".
TEST(KeyDecoder, ModifiedCursorKeysAreKnownByName) {
  // The codes of these keys differ between terminals; only the names count.
  const int someCode = 0x230;
  expectAll({
      {"Ctrl-Up", code(someCode, "kUP5"), scanKey(141)},
      {"Ctrl-Down", code(someCode, "kDN5"), scanKey(145)},
      {"Ctrl-Left", code(someCode, "kLFT5"), scanKey(115)},
      {"Ctrl-Right", code(someCode, "kRIT5"), scanKey(116)},
      {"Ctrl-Home", code(someCode, "kHOM5"), scanKey(119)},
      {"Ctrl-End", code(someCode, "kEND5"), scanKey(117)},
      {"Ctrl-PgUp", code(someCode, "kPRV5"), scanKey(132)},
      {"Ctrl-PgDn", code(someCode, "kNXT5"), scanKey(118)},
      {"Ctrl-Shift-Left", code(someCode, "kLFT6"), scanKey(115)},
      {"Alt-Left", code(someCode, "kLFT3"), scanKey(155)},
      {"Shift-Alt-Up", code(someCode, "kUP4"), scanKey(152)},
      {"Shift-Up by name", code(someCode, "kUP"), scanKey(72)},
      {"Shift-Del", code(someCode, "kDC2"), scanKey(83)},
      {"Ctrl-Del", code(someCode, "kDC5"), scanKey(147)},
  });
}

// The leading zero byte still marks these as special keys, so none can be taken for a typed
// character. F61 lies just past the last group of 12.
TEST(KeyDecoder, UnknownKeysStillComeAsTwoCharacters) {
  for (std::string_view name : {"kUP9", "kFOO5", "k", "", "KEY_SUSPEND"}) {
    const std::string got = decodeKey(code(KEY_SUSPEND, name));
    ASSERT_EQ(got.size(), 2u) << name;
    EXPECT_EQ(got[0], '\0') << name;
  }
  EXPECT_EQ(decodeKey(code(KEY_F(61))).size(), 2u);
}

TEST(KeyDecoder, EventsThatAreNoKeysGiveNothing) {
  EXPECT_EQ(decodeKey(code(KEY_RESIZE)), "");
  EXPECT_EQ(decodeKey(code(KEY_MOUSE)), "");
}

// Enter arrives as CR, LF or a key code and comes out as CR each time; 8, 127 and the Backspace
// key all become 8. Ctrl-Space is character 0 and becomes the two-character code 3, which stays
// distinct from Ctrl-C, the single character 3.
TEST(KeyDecoder, ControlCharactersAndTheirKeys) {
  expectAll({
      {"CR", typed(13), "\r"},
      {"LF", typed(10), "\r"},
      {"keypad Enter", code(KEY_ENTER), "\r"},
      {"BS", typed(8), "\b"},
      {"DEL", typed(127), "\b"},
      {"Backspace key", code(KEY_BACKSPACE), "\b"},
      {"ESC", typed(27), "\x1b"},
      {"Tab", typed(9), "\t"},
      {"Ctrl-A", typed(1), "\x01"},
      {"Ctrl-C", typed(3), "\x03"},
      {"Ctrl-O", typed(15), "\x0f"},
      {"Ctrl-P", typed(16), "\x10"},
      {"Ctrl-Z", typed(26), "\x1a"},
      {"Ctrl-Space", typed(0), scanKey(3)},
  });
}

// The code page shows the smiling face for code 1, the left arrow for 27 and the house for 127, so
// a plain conversion would give Ctrl-A, ESC and DEL.
TEST(KeyDecoder, TypedCharactersBecomeCodePage437) {
  expectAll({
      {"letter", typed(U'a'), "a"},
      {"blank", typed(U' '), " "},
      {"tilde", typed(U'~'), "~"},
      {"e acute", typed(U'\u00E9'), "\x82"},
      {"n tilde", typed(U'\u00D1'), "\xA5"},
      {"pound", typed(U'\u00A3'), "\x9C"},
      {"one half", typed(U'\u00BD'), "\xAB"},
      {"degree", typed(U'\u00B0'), "\xF8"},
      {"euro has no code", typed(U'\u20AC'), ""},
      {"emoji has no code", typed(U'\U0001F600'), ""},
      // Symbols shown for control codes must not turn into control keys.
      {"smiling face", typed(U'\u263A'), ""},
      {"left arrow", typed(U'\u2190'), ""},
      {"house", typed(U'\u2302'), ""},
  });
}

}  // namespace
}  // namespace qdx
