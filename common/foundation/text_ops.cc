/*
 * Cuts, searches, edits and converts texts without keeping any state between calls. Positions come
 * in counted from 1 and are checked before they become offsets from 0, because a negative int
 * would turn into a huge size_t. All routines return a new value except replaceAt, which changes
 * the text it is given.
 */
#include "common/foundation/text_ops.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qdx {

std::string midText(std::string_view s, int p, int n) {
  if (p < 1 || n < 0) return {};
  const auto start = static_cast<std::size_t>(p - 1);
  // substr throws for an offset beyond the end, so this test has to come first. A length that is
  // too large needs no test: midText("ABCDE", 4, 10) gives "DE".
  if (start >= s.size()) return {};
  return std::string(s.substr(start, static_cast<std::size_t>(n)));
}

std::string midText(std::string_view s, int p) {
  if (p < 1) return {};
  const auto start = static_cast<std::size_t>(p - 1);
  if (start >= s.size()) return {};
  return std::string(s.substr(start));
}

std::string leftText(std::string_view s, int n) {
  if (n <= 0) return {};
  return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string rightText(std::string_view s, int n) {
  if (n <= 0) return {};
  const auto count = static_cast<std::size_t>(n);
  // Without this the subtraction below would wrap round for a count larger than the text.
  if (count >= s.size()) return std::string(s);
  return std::string(s.substr(s.size() - count));
}

int findText(int start, std::string_view haystack, std::string_view needle) {
  if (start < 1) return 0;
  const auto from = static_cast<std::size_t>(start - 1);
  // Also makes an empty needle just past the end absent, where find would report a match.
  if (from >= haystack.size()) return 0;
  const std::size_t at = haystack.find(needle, from);
  // find counts from the start of the haystack even when it begins at an offset, so only 1 is
  // added: findText(3, "ABCABC", "B") finds offset 4 and gives 5.
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

int findText(std::string_view haystack, std::string_view needle) { return findText(1, haystack, needle); }

std::string repeatChar(int n, char ch) { return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), ch); }

std::string chrText(int code) {
  if (code < 0 || code > 255) return {};
  return std::string(1, static_cast<char>(code));
}

// The cast keeps codes from 128 up positive where char is signed.
int ascOf(std::string_view s) { return s.empty() ? 0 : static_cast<unsigned char>(s[0]); }

void replaceAt(std::string& s, int p, std::string_view repl, int n) {
  if (p < 1 || static_cast<std::size_t>(p) > s.size()) return;
  const auto start = static_cast<std::size_t>(p - 1);
  std::size_t count = repl.size();
  if (n >= 0 && static_cast<std::size_t>(n) < count) count = static_cast<std::size_t>(n);
  // The same count is cut out and put in, which keeps the length: "xyz" at position 4 of "ABCDE"
  // is limited to 2 characters and gives "ABCxy".
  if (count > s.size() - start) count = s.size() - start;
  s.replace(start, count, repl.substr(0, count));
}

std::string trimRight(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

std::string trimLeft(std::string_view s) {
  const std::size_t begin = s.find_first_not_of(' ');
  return begin == std::string_view::npos ? std::string() : std::string(s.substr(begin));
}

std::string trim(std::string_view s) { return trimLeft(trimRight(s)); }

std::string upperText(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

double valueOfText(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // The number proper: digits and at most one point, collected without the
  // sign so that from_chars gives the correctly rounded value.
  std::string number;
  bool point = false;
  bool digits = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    number += c;
  }
  if (!digits) return 0.0;
  if (number.front() == '.') number.insert(number.begin(), '0');
  double value = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars leaves value untouched when out of range, so the digits decide: a nonzero digit
  // before the point, or in a number without a point, means too large, otherwise too small.
  if (result.ec == std::errc::result_out_of_range) {
    // Too many digits for a double: infinity; too many leading zeros: 0.
    value = number.find_first_not_of("0.") < number.find('.') ? std::numeric_limits<double>::infinity() : 0.0;
  }
  if (value == 0.0) return 0.0;  // never a negative zero
  return negative ? -value : value;
}

std::optional<std::int16_t> roundToInteger(double value) {
  const double rounded = std::round(value);  // halves away from zero; NaN stays NaN
  // Written as a negated range test so that NaN, which fails every comparison, is refused too. The
  // test follows the rounding: 32767.4 gives 32767, while 32767.5 becomes 32768 and is refused.
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

double floorOf(double value) { return std::floor(value); }

}  // namespace qdx
