#include "common/foundation/number_codec.h"

#include <bit>
#include <cmath>

namespace qdx {
namespace {

// Byte i of the view, or 0 past its end.
unsigned byteAt(std::string_view bytes, std::size_t i) {
  return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
}

// MBF exponent of a value 1.f * 2^k.
constexpr int kMbfBias = 129;

// Writes a normalized MBF number: `significand` holds the hidden bit at bit
// `fractionBits`, `exponent` is E (1..255).
std::string mbfBytes(std::uint64_t significand, int fractionBits, int exponent, bool negative) {
  const int bytes = (fractionBits + 9) / 8;  // 4 for 23 bits, 8 for 55 bits
  std::uint64_t fraction = significand & ((std::uint64_t{1} << fractionBits) - 1);
  if (negative) fraction |= std::uint64_t{1} << fractionBits;  // sign takes the hidden bit's place
  std::string out(static_cast<std::size_t>(bytes), '\0');
  for (int i = 0; i < bytes - 1; ++i) out[i] = static_cast<char>((fraction >> (8 * i)) & 0xFF);
  out[bytes - 1] = static_cast<char>(exponent);
  return out;
}

}  // namespace

std::string encodeInt16(std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
}

std::int16_t decodeInt16(std::string_view bytes) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(byteAt(bytes, 0) | (byteAt(bytes, 1) << 8)));
}

bool encodeMbfSingle(float value, std::string* out) {
  // Exact: a float has a 24-bit significand and the double holds it unchanged.
  return encodeMbfSingleRounded(static_cast<double>(value), out);
}

bool encodeMbfSingleRounded(double value, std::string* out) {
  if (!std::isfinite(value)) return false;
  if (value == 0) {
    *out = std::string(4, '\0');
    return true;
  }
  int e = 0;
  const double m = std::frexp(std::fabs(value), &e);  // |value| = m * 2^e, m in [0.5, 1)
  const double scaled = std::ldexp(m, 24);            // exact: fewer than 53 bits
  auto significand = static_cast<std::uint64_t>(scaled);
  if (scaled - static_cast<double>(significand) >= 0.5) ++significand;  // ties away from zero
  int k = e - 1;
  if (significand == (std::uint64_t{1} << 24)) {
    significand >>= 1;
    ++k;
  }
  const int exponent = k + kMbfBias;
  if (exponent > 255) return false;
  if (exponent < 1) {
    *out = std::string(4, '\0');
    return true;
  }
  *out = mbfBytes(significand, 23, exponent, value < 0);
  return true;
}

float decodeMbfSingle(std::string_view bytes) {
  const unsigned exponent = byteAt(bytes, 3);
  if (exponent == 0) return 0.0f;
  const std::uint32_t sign = (byteAt(bytes, 2) & 0x80u) << 24;
  const std::uint32_t fraction = ((byteAt(bytes, 2) & 0x7Fu) << 16) | (byteAt(bytes, 1) << 8) | byteAt(bytes, 0);
  if (exponent >= 3) return std::bit_cast<float>(sign | ((exponent - 2) << 23) | fraction);
  // E 1 or 2: IEEE subnormal, significand shifted right by 3 - E bits.
  const std::uint32_t significand = fraction | (1u << 23);
  const unsigned shift = 3 - exponent;
  std::uint32_t mantissa = significand >> shift;
  const std::uint32_t rest = significand & ((1u << shift) - 1);
  const std::uint32_t half = 1u << (shift - 1);
  if (rest > half || (rest == half && (mantissa & 1))) ++mantissa;  // may carry into the normal range
  return std::bit_cast<float>(sign | mantissa);
}

bool encodeMbfDouble(double value, std::string* out) {
  if (!std::isfinite(value)) return false;
  int e = 0;
  const double m = std::frexp(std::fabs(value), &e);
  const int exponent = (e - 1) + kMbfBias;
  if (value == 0 || exponent < 1) {
    *out = std::string(8, '\0');
    return true;
  }
  if (exponent > 255) return false;
  const auto significand = static_cast<std::uint64_t>(std::ldexp(m, 53)) << 3;  // exact
  *out = mbfBytes(significand, 55, exponent, value < 0);
  return true;
}

double decodeMbfDouble(std::string_view bytes) {
  const unsigned exponent = byteAt(bytes, 7);
  if (exponent == 0) return 0.0;
  std::uint64_t fraction = byteAt(bytes, 6) & 0x7Fu;
  for (int i = 5; i >= 0; --i) fraction = (fraction << 8) | byteAt(bytes, static_cast<std::size_t>(i));
  const std::uint64_t sign = static_cast<std::uint64_t>(byteAt(bytes, 6) & 0x80u) << 56;
  std::uint64_t bits = (static_cast<std::uint64_t>(exponent + 894) << 52) | (fraction >> 3);
  const std::uint64_t dropped = fraction & 7;
  // Adding to the whole pattern lets a rounded-up fraction carry into the exponent.
  if (dropped > 4 || (dropped == 4 && (bits & 1))) ++bits;
  return std::bit_cast<double>(sign | bits);
}

}  // namespace qdx
