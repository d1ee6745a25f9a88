// The text operations the programs apply to field contents and typed input,
// and the conversions between text and numbers.
//
// Texts are byte strings of code page 437; positions count from 1. All
// routines are pure and total: an argument the programs would report as
// invalid (error 5) gives an empty or unchanged result here, and the caller
// that must report it checks the argument itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qdx {

// The n characters from position p; a length past the end gives the rest, a
// start past the end an empty text. p < 1 or n < 0 give an empty text.
std::string midText(std::string_view s, int p, int n);
// Everything from position p.
std::string midText(std::string_view s, int p);
// The leftmost / rightmost n characters (all of them when n is larger,
// none when n <= 0).
std::string leftText(std::string_view s, int n);
std::string rightText(std::string_view s, int n);

// Position of the first occurrence of `needle` in `haystack` at or after
// position `start`, 0 when absent. An empty needle is found at `start` when
// that lies within the haystack. start < 1 gives 0.
int findText(int start, std::string_view haystack, std::string_view needle);
int findText(std::string_view haystack, std::string_view needle);

// n copies of ch (empty for n <= 0).
std::string repeatChar(int n, char ch);
// The one-character text of code 0..255; empty for other codes.
std::string chrText(int code);
// The code (0..255) of the first character; 0 for an empty text.
int ascOf(std::string_view s);

// Replaces characters of s in place from position p with the first
// characters of repl: at most n of them (all of repl when n < 0), and never
// past the end of s, whose length does not change. p outside 1..length
// leaves s as it is.
void replaceAt(std::string& s, int p, std::string_view repl, int n = -1);

// Drop blanks (code 32 only) on the right, the left or both sides.
std::string trimRight(std::string_view s);
std::string trimLeft(std::string_view s);
std::string trim(std::string_view s);
// Letters a to z become A to Z; every other byte stays.
std::string upperText(std::string_view s);

// The numeric value of a text: leading blanks skipped, an optional + or -,
// digits with at most one decimal point; reading stops at the first
// character that cannot continue the number ("12/31/89" gives 12). No
// exponent part. A text without digits gives 0.
double valueOfText(std::string_view s);

// The nearest integer, halves away from zero; nullopt when the result lies
// outside -32768..32767 or the value is not a number (the caller reports
// overflow, error 6).
std::optional<std::int16_t> roundToInteger(double value);

// The largest whole number not above the value (-0.5 gives -1).
double floorOf(double value);

}  // namespace qdx
