// Numbers as the programs hold them (16-bit integer, single, double) and the
// free number form in which a number is written as text.
#pragma once

#include <cstdint>
#include <string>

namespace qdx {

// A number together with the precision it was computed in; the precision
// decides how many digits its text shows.
struct Num {
  enum class Kind { Integer, Single, Double };
  Kind kind;
  double value;

  constexpr Num(int v) : kind(Kind::Integer), value(v) {}
  constexpr Num(std::int16_t v) : kind(Kind::Integer), value(v) {}
  constexpr Num(float v) : kind(Kind::Single), value(v) {}
  constexpr Num(double v) : kind(Kind::Double), value(v) {}
};

// A decimal constant of the programs. Constants written with up to seven
// significant digits are single values even in double arithmetic, so 0.7 in
// an amount computation is 0.699999988079071 and 0.01 is
// 0.009999999776482582; writing singleConstant(0.7f) keeps that visible.
// Whole numbers and powers of two are exact either way.
constexpr double singleConstant(float f) { return f; }

// The decimal value a number shows: a single rounded to 7 significant
// digits, a double (and an integer) to 16, halves away from zero. The
// rounding starts from the shortest decimal that reads back as the same
// IEEE value, not from the exact binary value: the data files hold MBF
// doubles with 56-bit significands, in which an amount typed as 99.99 shows
// all 16 digits as 99.99000..., while its 53-bit IEEE neighbour is exactly
// 99.98999999999999488...; starting from "99.99" keeps the amounts as they
// were written. A 17-digit shortest form (0.1 + 0.2 is 0.30000000000000004)
// is rounded to 16 digits like any other.
// The value is 0.d1d2d3... * 10^pointPosition with `digits` holding d1 d2 ...
// without trailing zeros; zero has no digits.
struct DecimalValue {
  bool negative = false;
  bool finite = true;  // false for infinities and NaN: no digits
  std::string digits;
  int pointPosition = 0;
};
DecimalValue decimalValue(Num number);

// The free number form: a blank or '-' as sign, then the digits. Trailing
// zeros after the point and a bare point are dropped, and a magnitude below
// 1 has no 0 before the point (0.5 gives " .5"). No trailing blank: writing
// a number as a print item adds that.
//
// Magnitudes from 10^P (10^7 for a single, 10^16 for a double) up and below
// 10^-P are written in exponent form: one digit, the point and the further
// digits if any, then 'E' (single) or 'D' (double), the exponent's sign and
// at least two digits: " 1.234568E+07", "-1E-08", " 1.2D+16". Integers are
// always written in plain digits. Infinities and NaN give " INF", "-INF"
// and " NAN".
std::string numberText(Num number);

}  // namespace qdx
