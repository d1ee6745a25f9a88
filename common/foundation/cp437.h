// Code page 437, the character set of the screen, and its Unicode equivalents.
//
// The screen, the data files and the key texts hold code page 437 bytes; a
// terminal and the text dumps of the screen speak Unicode (UTF-8). The table
// is the usual display table: codes 1 to 31 and 127 are the graphic symbols
// the screen shows for them (1 a smiling face, 18 an up-down arrow, 127 a
// house), not control characters, and code 0 shows as a blank.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qdx {

// The Unicode character shown for code page 437 code `code` (0 gives U+0020).
char32_t cp437ToUnicode(std::uint8_t code);

// The code page 437 code of `u`, or nothing when the code page has no such
// character. ASCII (U+0000 to U+007F) maps to itself; the symbols of codes
// 1 to 31 and 127 map back to those codes; a few look-alikes that keyboards
// and editors produce (Greek small beta, micro sign, ohm sign, n-ary sum)
// map to the code page's character for them.
std::optional<std::uint8_t> unicodeToCp437(char32_t u);

// Appends the UTF-8 form of `u` (which must be a Unicode scalar value).
void appendUtf8(std::string& out, char32_t u);

// Code page 437 text as UTF-8, one Unicode character per byte.
std::string cp437ToUtf8(std::string_view text);

// UTF-8 text as code page 437. Characters without a code page 437 form and
// bytes that are not valid UTF-8 are dropped.
std::string utf8ToCp437(std::string_view text);

}  // namespace qdx
