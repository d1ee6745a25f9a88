// The keyboard: reading keys without waiting, waiting for one, and the line
// prompt.
//
// A key is a text: empty when none is waiting, one character for a key with
// a character (Enter 13, Backspace 8, ESC 27, Tab 9, Ctrl-letters 1 to 26),
// or code 0 followed by the scan code for a key without one.
#pragma once

#include <string>
#include <string_view>

#include "common/foundation/context.h"

namespace qdx {

namespace key {
inline const std::string kHome{'\0', 'G'};
inline const std::string kUp{'\0', 'H'};
inline const std::string kPgUp{'\0', 'I'};
inline const std::string kLeft{'\0', 'K'};
inline const std::string kRight{'\0', 'M'};
inline const std::string kEnd{'\0', 'O'};
inline const std::string kDown{'\0', 'P'};
inline const std::string kPgDn{'\0', 'Q'};
inline const std::string kIns{'\0', 'R'};
inline const std::string kDel{'\0', 'S'};
inline constexpr char kEnter = 13;
inline constexpr char kBackspace = 8;
inline constexpr char kEsc = 27;
inline constexpr char kTab = 9;
// F1 to F10 are code 0 and scan codes 59 to 68.
inline std::string function(int n) { return std::string{'\0', static_cast<char>(58 + n)}; }
}  // namespace key

// The next waiting key, or an empty text; never waits.
std::string readKey(Context& cx);

// Waits for the next key (showing the screen first) and returns it. Uses no
// processor time while waiting. Throws InputEnded when no key can come.
std::string waitKey(Context& cx);

// Blocks until a key is waiting or `timeoutMs` passed, without taking it;
// the field editor's idle step between two polls.
void idleForKey(Context& cx, int timeoutMs);

// The line prompt: writes `prompt` at the cursor (then "? " when
// `questionMark`), reads a line with echo and Backspace until Enter, and
// moves the cursor to the start of the next row. Returns the line as typed.
std::string promptLine(Context& cx, std::string_view prompt, bool questionMark);

// The line prompt asking for a text: leading and trailing blanks dropped,
// a comma ends the value.
std::string promptText(Context& cx, std::string_view prompt, bool questionMark);

// The line prompt asking for a number: valueOfText of the typed line.
double promptNumber(Context& cx, std::string_view prompt, bool questionMark);

}  // namespace qdx
