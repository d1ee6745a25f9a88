/*
 * Turns a number into decimal digits and then into text. decimalValue takes the shortest decimal
 * from std::to_chars, rounds it to the digits the kind can show and returns them with a point
 * position. numberText then places the sign, the point and, where the size calls for it, an
 * exponent around those digits.
 */
#include "common/foundation/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qdx {
namespace {

int significantDigits(Num::Kind kind) { return kind == Num::Kind::Single ? 7 : 16; }

}  // namespace

DecimalValue decimalValue(Num number) {
  DecimalValue out;
  const bool single = number.kind == Num::Kind::Single;
  const double value = single ? static_cast<double>(static_cast<float>(number.value)) : number.value;
  if (std::isnan(value)) {
    out.finite = false;
    return out;
  }
  // Set after the NaN exit but before the infinity one, so NaN shows no minus while -INF keeps it;
  // minus zero loses its sign.
  out.negative = std::signbit(value) && value != 0;
  if (std::isinf(value)) {
    out.finite = false;
    return out;
  }
  if (value == 0) return out;

  // The shortest decimal that reads back as the same value ("d.ddde+XX"):
  // the number as it was typed or computed in decimal, without the error
  // that binary storage adds in the last digits.
  char buffer[64];
  // A single needs the float overload: 0.7f gives the digit 7, while the same value widened to
  // double gives 0.69999998807907 and so on.
  const auto written =
      single ? std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<float>(value)),
                             std::chars_format::scientific)
             : std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  // The digits without the point, gathered in place: a report formats
  // numbers by the hundred thousand.
  char gathered[sizeof buffer];
  std::size_t count = 0;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p != '.') gathered[count++] = *p;
  std::string digits(gathered, count);
  int exponent = 0;
  // from_chars accepts a minus but no plus, so a plus is stepped over.
  std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, written.ptr, exponent);

  const auto precision = static_cast<std::size_t>(significantDigits(number.kind));
  const bool roundUp = digits.size() > precision && digits[precision] >= '5';  // halves away from zero
  if (digits.size() > precision) digits.resize(precision);
  if (roundUp) {
    std::size_t i = precision;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    // Every kept digit was 9 and is now 0: a leading 1 takes the carry, and the exponent rises to
    // keep the digit count.
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[i - 1];
    }
  }
  digits.erase(digits.find_last_not_of('0') + 1);
  out.digits = digits;
  // 99.99 arrives as 9.999e+01: digits 9999, exponent 1, point position 2.
  out.pointPosition = exponent + 1;
  return out;
}

std::string numberText(Num number) {
  const DecimalValue d = decimalValue(number);
  std::string out(1, d.negative ? '-' : ' ');
  if (!d.finite) return out + (std::isnan(number.value) ? "NAN" : "INF");
  if (d.digits.empty()) return out + "0";

  const int precision = significantDigits(number.kind);
  const int size = static_cast<int>(d.digits.size());
  const int p = d.pointPosition;
  // For a single, 9999999 has p 7 and stays plain, while 10^7 has p 8 and takes an exponent; at
  // the small end 10^-7 has p -6 and stays plain, 10^-8 has p -7.
  if (number.kind == Num::Kind::Integer || (p <= precision && p > -precision)) {
    if (p <= 0) {
      out += '.';
      out.append(static_cast<std::size_t>(-p), '0');
      out += d.digits;
    } else if (p >= size) {
      out += d.digits;
      out.append(static_cast<std::size_t>(p - size), '0');
    } else {
      out.append(d.digits, 0, static_cast<std::size_t>(p));
      out += '.';
      out.append(d.digits, static_cast<std::size_t>(p));
    }
    return out;
  }

  out += d.digits[0];
  if (size > 1) {
    out += '.';
    out.append(d.digits, 1);
  }
  const int exponent = p - 1;
  char tail[16];
  std::snprintf(tail, sizeof tail, "%c%c%02d", number.kind == Num::Kind::Single ? 'E' : 'D', exponent < 0 ? '-' : '+',
                std::abs(exponent));
  return out + tail;
}

}  // namespace qdx
