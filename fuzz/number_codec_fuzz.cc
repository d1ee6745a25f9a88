// The stored number forms: decoders are total over any bytes, and the
// round trips hold wherever the encodings promise exactness.
#include <cmath>
#include <cstring>

#include "common/foundation/number_codec.h"
#include "fuzz/fuzz_support.h"

using namespace qdx;

namespace {

constexpr double kTwo127 = 1.7014118346046923e38;   // 2^127
constexpr double kTwoM128 = 2.938735877055719e-39;  // 2^-128

// The first n input bytes, zero-padded.
std::string head(std::string_view in, std::size_t n) {
  std::string s(in.substr(0, std::min(n, in.size())));
  s.resize(n, '\0');
  return s;
}

void checkInt16(std::string_view in) {
  std::string b = head(in, 2);
  std::int16_t v = decodeInt16(b);
  fuzz::require(encodeInt16(v) == b, "encodeInt16(decodeInt16(b)) == b", b);
  fuzz::require(decodeInt16(encodeInt16(v)) == v, "int16 round trip");
}

void checkMbfSingle(std::string_view in) {
  std::string b = head(in, 4);
  float v = decodeMbfSingle(b);
  fuzz::require(std::isfinite(v), "an MBF single is always finite", b);
  std::string out;
  bool stored = encodeMbfSingle(v, &out);
  fuzz::require(stored, "a decoded single can be stored again", b);
  auto exponent = static_cast<unsigned char>(b[3]);
  if (exponent == 0) {
    fuzz::require(v == 0.0f && out == std::string(4, '\0'), "exponent 0 is zero", b);
  } else if (exponent >= 3) {
    // Normal IEEE range: exact both ways.
    fuzz::require(out == b, "encodeMbfSingle(decodeMbfSingle(b)) == b", b);
  } else {
    // Exponents 1 and 2 lose at most the lowest bits once; after that the
    // value is stable.
    fuzz::require(decodeMbfSingle(out) == v, "subnormal single is stable", b);
  }
}

void checkIeeeSingle(std::string_view in) {
  std::string b = head(in, 4);
  float f = 0.0f;
  std::memcpy(&f, b.data(), 4);
  std::string out = "untouched";
  bool stored = encodeMbfSingle(f, &out);
  double mag = std::fabs(static_cast<double>(f));
  if (!std::isfinite(f) || mag >= kTwo127) {
    fuzz::require(!stored && out == "untouched", "too large singles are refused and *out kept");
    return;
  }
  fuzz::require(stored && out.size() == 4, "a single in range is stored");
  float back = decodeMbfSingle(out);
  if (mag < kTwoM128)
    fuzz::require(back == 0.0f, "tiny singles store as 0");
  else
    fuzz::require(back == f, "single round trip is exact");

  std::string rounded;
  if (encodeMbfSingleRounded(static_cast<double>(f), &rounded))
    fuzz::require(decodeMbfSingle(rounded) == back, "a float is stored alike rounded or not");
}

void checkMbfDouble(std::string_view in) {
  std::string b = head(in, 8);
  double v = decodeMbfDouble(b);
  fuzz::require(std::isfinite(v), "an MBF double decodes finite", b);
  std::string out;
  if (!encodeMbfDouble(v, &out)) {
    // Only the top of the range can round up to 2^127.
    fuzz::require(std::fabs(v) >= kTwo127, "a decoded double in range can be stored", b);
    return;
  }
  fuzz::require(decodeMbfDouble(out) == v, "MBF double is stable after one decode", b);
}

void checkIeeeDouble(std::string_view in) {
  std::string b = head(in, 8);
  double d = 0.0;
  std::memcpy(&d, b.data(), 8);
  std::string out = "untouched";
  bool stored = encodeMbfDouble(d, &out);
  double mag = std::fabs(d);
  if (!std::isfinite(d) || mag >= kTwo127) {
    fuzz::require(!stored && out == "untouched", "too large doubles are refused and *out kept");
  } else {
    fuzz::require(stored && out.size() == 8, "a double in range is stored");
    double back = decodeMbfDouble(out);
    if (mag < kTwoM128)
      fuzz::require(back == 0.0, "tiny doubles store as 0");
    else
      fuzz::require(back == d, "double round trip is exact");
  }

  std::string single;
  bool singleStored = encodeMbfSingleRounded(d, &single);
  if (!std::isfinite(d) || mag >= kTwo127) {
    fuzz::require(!singleStored, "too large doubles are refused as singles");
  } else if (singleStored) {
    double back = decodeMbfSingle(single);
    if (mag >= kTwoM128 * 4)  // normal singles: within half a unit of 24 bits
      fuzz::require(std::fabs(back - d) <= std::ldexp(mag, -24), "single rounding error within half ulp");
  } else {
    // Rounding to 24 bits may carry a value just below 2^127 up to it.
    fuzz::require(mag >= kTwo127 * (1 - std::ldexp(1.0, -24)), "in-range double refused as single");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in = fuzz::bytesOf(data, size);
  checkInt16(in);
  checkMbfSingle(in);
  checkIeeeSingle(in);
  checkMbfDouble(in);
  checkIeeeDouble(in);
  // Decoders read nothing past a short view.
  (void)decodeInt16(in.substr(0, size % 3));
  (void)decodeMbfSingle(in.substr(0, size % 5));
  (void)decodeMbfDouble(in.substr(0, size % 9));
  return 0;
}
