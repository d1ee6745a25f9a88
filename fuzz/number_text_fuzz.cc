// The free number form of any integer, single and double: the shape of the
// text and the value it reads back as. The input is the raw bits of the
// value (the first 2, 4 or 8 bytes) and also, read as C reads numbers, a
// decimal text, so that both the bit patterns and chosen values are tried.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/foundation/number_text.h"
#include "common/foundation/text_ops.h"
#include "fuzz/fuzz_support.h"

using namespace qdx;

namespace {

// The value of a text in the free form, exponent forms included.
double readBack(std::string text) {
  std::replace(text.begin(), text.end(), 'D', 'E');
  return std::strtod(text.c_str(), nullptr);
}

void checkText(Num n) {
  std::string t = numberText(n);
  fuzz::require(t.size() >= 2 && (t[0] == ' ' || t[0] == '-'), "a sign position, then digits", t);
  if (!std::isfinite(n.value)) {
    fuzz::require(t == " INF" || t == "-INF" || t == " NAN", "infinities and NaN", t);
    return;
  }
  fuzz::require(t.back() != '.' && t.find(' ', 1) == std::string::npos, "no bare point, no blanks", t);
  bool exponent = t.find_first_of("ED") != std::string::npos;
  if (!exponent && t.find('.') != std::string::npos)
    fuzz::require(t.back() != '0', "no trailing zeros after the point", t);
  if (n.value != 0.0) fuzz::require((t[0] == '-') == (n.value < 0), "the sign", t);

  double back = readBack(t);
  // The text is the shortest form (within half a unit of the value) rounded
  // to P digits (half a unit of the last digit), read back here within half
  // a unit again.
  double tolerance = 0.0;
  switch (n.kind) {
    case Num::Kind::Integer:
      fuzz::require(!exponent && back == n.value, "an integer is written in plain digits", t);
      return;
    case Num::Kind::Single:
      fuzz::require(t.find('D') == std::string::npos, "singles use E", t);
      tolerance = 5.7e-7;
      break;
    case Num::Kind::Double:
      fuzz::require(t.find('E') == std::string::npos, "doubles use D", t);
      tolerance = 7.5e-16;
      break;
  }
  // Within the rounding to P digits; a subnormal, whose shortest form has
  // fewer digits than that, reads back as the same IEEE value instead.
  bool sameValue =
      n.kind == Num::Kind::Single ? static_cast<float>(back) == static_cast<float>(n.value) : back == n.value;
  // The largest doubles round up past the largest double when read back.
  bool pastTheTop = std::isinf(back) && std::fabs(n.value) > 1.7976931348623e308;
  fuzz::require(sameValue || pastTheTop || std::fabs(back - n.value) <= std::fabs(n.value) * tolerance,
                "the text reads back as the value", t);
  if (!exponent) fuzz::require(valueOfText(t) == back, "valueOfText reads a plain free form", t);

  DecimalValue dv = decimalValue(n);
  fuzz::require(dv.digits.empty() || dv.digits.back() != '0', "decimalValue has no trailing zeros");
  fuzz::require(dv.digits.size() <= (n.kind == Num::Kind::Single ? 7u : 16u), "decimalValue digit count");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string b(fuzz::bytesOf(data, size));
  std::string raw = b;
  raw.resize(8, '\0');
  std::int16_t i = 0;
  float f = 0;
  double d = 0;
  std::memcpy(&i, raw.data(), sizeof i);
  std::memcpy(&f, raw.data(), sizeof f);
  std::memcpy(&d, raw.data(), sizeof d);
  checkText(Num(i));
  checkText(Num(f));
  checkText(Num(d));

  double typed = std::strtod(b.c_str(), nullptr);
  checkText(Num(typed));
  checkText(Num(static_cast<float>(typed)));
  if (std::isfinite(typed) && std::fabs(typed) < 32768) checkText(Num(static_cast<std::int16_t>(typed)));
  return 0;
}
