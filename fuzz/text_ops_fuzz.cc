// valueOfText against its contract, and the position-based text operations
// with arbitrary positions and lengths.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>

#include "common/foundation/text_ops.h"
#include "fuzz/fuzz_support.h"

using namespace qdx;

namespace {

// The number valueOfText reads, by its contract, through strtod.
double expectedValue(std::string_view s) {
  // Skips leading spaces only; a tab or other blank ends the number before it starts, and the
  // result is 0.
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  bool point = false, digits = false;
  // Copies digits and the first point, so strtod never sees an exponent, a hex prefix or a word
  // such as inf. For " -1.5.2E3" the second point stops the loop and number is "-1.5".
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9')
      digits = true;
    else if (c == '.' && !point)
      point = true;
    else
      break;
    number += c;
  }
  // A sign or point alone, as in "-.", is not a number and counts as 0.
  if (!digits) return 0.0;
  return std::strtod(number.c_str(), nullptr);
}

void checkValueOfText(std::string_view s) {
  double v = valueOfText(s);
  double expected = expectedValue(s);
  fuzz::require(!std::isnan(v), "valueOfText is never NaN", s);
  // Negative zero compares equal to 0.0 but has its sign bit set, so both tests are needed to
  // catch it.
  fuzz::require(!std::signbit(v) || v != 0.0, "valueOfText gives no negative zero", s);
  // An expected value of exactly 0 takes this branch too.
  if (std::fabs(expected) < 1e-300) {
    // Underflow: 0 or the subnormal, either is acceptable.
    fuzz::require(std::fabs(v) < 1e-300, "tiny numbers read as (nearly) 0", s);
  } else {
    fuzz::require(v == expected, "valueOfText reads the number correctly rounded", s);
  }
}

void checkPositions(FuzzedDataProvider& in) {
  // Both ranges reach below 1 and past the end of short texts, so out-of-range arguments are tried
  // often.
  int p = in.ConsumeIntegralInRange<int>(-3, 300);
  int n = in.ConsumeIntegralInRange<int>(-3, 300);
  char ch = in.ConsumeIntegral<char>();
  std::string repl = in.ConsumeRandomLengthString(64);
  std::string s = in.ConsumeRemainingBytesAsString();
  const int len = static_cast<int>(s.size());

  std::string mid = midText(s, p, n);
  // Positions count from 1. With len 5, p 4 and n 9, two characters remain, so the length is
  // min(9, 2) = 2; an empty s gives 0 for any p.
  int expectedMid = (p < 1 || n < 0 || p > len) ? 0 : std::min(n, len - p + 1);
  fuzz::require(static_cast<int>(mid.size()) == expectedMid, "midText length", s);
  if (expectedMid > 0) fuzz::require(mid == s.substr(static_cast<std::size_t>(p - 1), mid.size()), "midText bytes");
  fuzz::require(midText(s, p) == midText(s, p, len), "midText without a length takes the rest");
  fuzz::require(static_cast<int>(leftText(s, n).size()) == std::clamp(n, 0, len), "leftText length");
  fuzz::require(static_cast<int>(rightText(s, n).size()) == std::clamp(n, 0, len), "rightText length");

  int found = findText(p, s, repl);
  // A result of 0 means no match and is accepted unchecked; only a reported position is verified.
  if (found != 0) {
    fuzz::require(found >= p && found >= 1, "findText starts at start");
    fuzz::require(midText(s, found, static_cast<int>(repl.size())) == repl || repl.empty(),
                  "findText finds the needle");
  }

  // Works on a copy, since s is still needed for the checks below.
  std::string replaced = s;
  replaceAt(replaced, p, repl, n);
  fuzz::require(replaced.size() == s.size(), "replaceAt keeps the length");
  fuzz::require(static_cast<int>(repeatChar(n, ch).size()) == std::max(n, 0), "repeatChar length");
  fuzz::require(trim(s) == trimLeft(trimRight(s)), "trim is both sides");
  fuzz::require(upperText(s).size() == s.size(), "upperText keeps the length");
  (void)roundToInteger(valueOfText(s));
  (void)floorOf(valueOfText(s));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkValueOfText(fuzz::bytesOf(data, size));
  // The provider starts again at the first byte, so both checks draw on the whole input.
  FuzzedDataProvider in(data, size);
  checkPositions(in);
  return 0;
}
