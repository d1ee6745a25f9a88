/*
 * Checks the conversions between numbers and their stored bytes: 16-bit integers and Microsoft
 * Binary Format singles and doubles. Fixed examples pin the byte layout, rounding and range
 * limits, and random round trips then cover the values between them. The floating-point encoders
 * return false for a value out of range and leave the output string alone, so the tests check the
 * result before they compare bytes.
 */
#include "common/foundation/number_codec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace qdx {
namespace {

// Builds the string byte by byte, so zero bytes are kept; a plain string literal would end at the
// first one. Values above 127 keep their bit pattern in the cast to char.
std::string bytes(std::initializer_list<int> list) {
  std::string out;
  for (int b : list) out += static_cast<char>(b);
  return out;
}

TEST(Int16Codec, LittleEndianTwosComplement) {
  const struct {
    std::int16_t value;
    std::string encoded;
  } cases[] = {
      {0, bytes({0x00, 0x00})},   {2, bytes({0x02, 0x00})},     {-1, bytes({0xFF, 0xFF})},
      {256, bytes({0x00, 0x01})}, {32767, bytes({0xFF, 0x7F})}, {-32768, bytes({0x00, 0x80})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(encodeInt16(c.value), c.encoded);
    EXPECT_EQ(decodeInt16(c.encoded), c.value);
  }
}

// Extra bytes are ignored and missing ones count as zero, so the single byte 5 decodes as 5 and an
// empty string as 0.
TEST(Int16Codec, UsesFirstTwoBytesAndPadsShortInput) {
  EXPECT_EQ(decodeInt16(bytes({0x02, 0x00, 0xFF, 0xFF})), 2);
  EXPECT_EQ(decodeInt16(bytes({0x05})), 5);
  EXPECT_EQ(decodeInt16(""), 0);
}

// The last byte is the exponent, with 0x81 for 2^0, and the top bit of the byte before it is the
// sign. 10 is 1.25 * 2^3, which gives the exponent 0x81 + 3 = 0x84 and the fraction .25 as 0x20.
// For -2.5 the same fraction with the sign bit is 0xA0. Negative zero is stored as plain zero.
TEST(MbfSingle, ExamplesBothWays) {
  const struct {
    float value;
    std::string encoded;
  } cases[] = {
      {1.0f, bytes({0x00, 0x00, 0x00, 0x81})},
      {0.5f, bytes({0x00, 0x00, 0x00, 0x80})},
      {-1.0f, bytes({0x00, 0x00, 0x80, 0x81})},
      {10.0f, bytes({0x00, 0x00, 0x20, 0x84})},
      {100.0f, bytes({0x00, 0x00, 0x48, 0x87})},
      {-2.5f, bytes({0x00, 0x00, 0xA0, 0x82})},
      {0.0f, bytes({0, 0, 0, 0})},
      {-0.0f, bytes({0, 0, 0, 0})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    std::string out;
    ASSERT_TRUE(encodeMbfSingle(c.value, &out));
    EXPECT_EQ(out, c.encoded);
    EXPECT_EQ(decodeMbfSingle(c.encoded), c.value);
  }
}

TEST(MbfSingle, ZeroExponentIsZeroWhateverTheOtherBytes) {
  EXPECT_EQ(decodeMbfSingle(bytes({0x12, 0x34, 0x56, 0x00})), 0.0f);
  EXPECT_EQ(decodeMbfSingle(bytes({0xFF, 0xFF, 0xFF, 0x00})), 0.0f);
}

TEST(MbfSingle, DecoderReadsOnlyTheGivenBytes) {
  const std::string one = bytes({0x00, 0x00, 0x00, 0x81});
  // The view ends before the exponent byte although the byte exists in memory behind it. A decoder
  // that read past the view would return 1.
  EXPECT_EQ(decodeMbfSingle(std::string_view(one).substr(0, 3)), 0.0f);  // exponent byte cut off
  EXPECT_EQ(decodeMbfSingle(""), 0.0f);
  EXPECT_EQ(decodeMbfSingle(one + "junk"), 1.0f);
}

TEST(MbfSingle, OverflowAndNonFiniteAreRefused) {
  std::string out = "keep";
  // The highest exponent byte, 0xFF, stands for 2^126, so 2^127 is the first magnitude that has no
  // encoding, although a float can hold it.
  for (float v : {std::ldexp(1.0f, 127), -std::ldexp(1.0f, 127), FLT_MAX, INFINITY, -INFINITY, NAN}) {
    SCOPED_TRACE(v);
    EXPECT_FALSE(encodeMbfSingle(v, &out));
    EXPECT_EQ(out, "keep");
  }
  // The float just below the limit sets all 23 fraction bits and the top exponent; only the sign
  // bit stays clear.
  const float largest = std::nextafter(std::ldexp(1.0f, 127), 0.0f);
  ASSERT_TRUE(encodeMbfSingle(largest, &out));
  EXPECT_EQ(out, bytes({0xFF, 0xFF, 0x7F, 0xFF}));
}

// Exponent bytes 1 and 2 mean 2^-128 and 2^-127, below the smallest normal float of 2^-126.
// Subnormals count in steps of 2^-149, while the fraction at exponent 1 counts in steps of 2^-151.
// A low byte of 3 is therefore 3/4 of a step and rounds up, 2 is a tie that goes to the even
// neighbour, and 6 is 1 1/2 steps and goes to 2.
TEST(MbfSingle, SmallestExponentsMapToIeeeSubnormals) {
  const struct {
    std::string encoded;
    float value;
  } cases[] = {
      {bytes({0x00, 0x00, 0x00, 0x01}), std::ldexp(1.0f, -128)},
      {bytes({0x00, 0x00, 0x00, 0x02}), std::ldexp(1.0f, -127)},
      {bytes({0x00, 0x00, 0x80, 0x01}), -std::ldexp(1.0f, -128)},
      // E 1 drops two bits: nearest subnormal, ties to even.
      {bytes({0x03, 0x00, 0x00, 0x01}), std::ldexp(float((1 << 21) + 1), -149)},
      {bytes({0x02, 0x00, 0x00, 0x01}), std::ldexp(float(1 << 21), -149)},
      {bytes({0x06, 0x00, 0x00, 0x01}), std::ldexp(float((1 << 21) + 2), -149)},
      // Rounding up carries into the smallest normal float.
      {bytes({0xFF, 0xFF, 0x7F, 0x02}), FLT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(decodeMbfSingle(c.encoded), c.value);
  }
  std::string out;
  ASSERT_TRUE(encodeMbfSingle(std::ldexp(1.0f, -128), &out));
  EXPECT_EQ(out, bytes({0x00, 0x00, 0x00, 0x01}));
  // Values that are too small are not refused as large ones are: the call succeeds and stores
  // zero.
  ASSERT_TRUE(encodeMbfSingle(std::nextafter(std::ldexp(1.0f, -128), 0.0f), &out));
  EXPECT_EQ(out, bytes({0, 0, 0, 0}));  // too small for E >= 1
  ASSERT_TRUE(encodeMbfSingle(std::ldexp(1.0f, -149), &out));
  EXPECT_EQ(out, bytes({0, 0, 0, 0}));
}

// Between 1 and 2 the last stored bit is worth 2^-23, so adding 2^-24 is exactly half a step and
// moves away from zero. 0.7 is 1.4 * 2^-1, hence the exponent 0x80 and the fraction .4 * 2^23,
// rounded to 0x333333.
TEST(MbfSingle, DoubleValuesRoundTo24BitsTiesAwayFromZero) {
  const struct {
    double value;
    std::string encoded;
  } cases[] = {
      {1 + std::ldexp(1.0, -24), bytes({0x01, 0x00, 0x00, 0x81})},     // tie: up
      {-(1 + std::ldexp(1.0, -24)), bytes({0x01, 0x00, 0x80, 0x81})},  // tie: away from zero
      {1 + std::ldexp(1.0, -25), bytes({0x00, 0x00, 0x00, 0x81})},     // below half: down
      {2 - std::ldexp(1.0, -25), bytes({0x00, 0x00, 0x00, 0x82})},     // carries to the next power of 2
      {0.7, bytes({0x33, 0x33, 0x33, 0x80})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    std::string out;
    ASSERT_TRUE(encodeMbfSingleRounded(c.value, &out));
    EXPECT_EQ(out, c.encoded);
  }
  std::string out;
  // The value itself lies below the limit; only rounding lifts it to 2^127, so the range has to be
  // checked on the rounded result.
  EXPECT_FALSE(encodeMbfSingleRounded(std::ldexp(1 - std::ldexp(1.0, -25), 127), &out));  // rounds up to 2^127
}

TEST(MbfDouble, Examples) {
  const struct {
    double value;
    std::string encoded;
  } cases[] = {
      {1.0, bytes({0, 0, 0, 0, 0, 0, 0x00, 0x81})},
      {1.0 / 32, bytes({0, 0, 0, 0, 0, 0, 0x00, 0x7C})},
      {-2.5, bytes({0, 0, 0, 0, 0, 0, 0xA0, 0x82})},
      {0.0, bytes({0, 0, 0, 0, 0, 0, 0, 0})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    std::string out;
    ASSERT_TRUE(encodeMbfDouble(c.value, &out));
    EXPECT_EQ(out, c.encoded);
    EXPECT_EQ(decodeMbfDouble(c.encoded), c.value);
  }
  EXPECT_EQ(decodeMbfDouble(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00})), 0.0);
  EXPECT_EQ(decodeMbfDouble(bytes({0, 0, 0, 0, 0, 0, 0})), 0.0);  // seven bytes: no exponent
}

// The format has 55 fraction bits and an IEEE double 52, so three are dropped and 8 in the low
// byte equals one ulp. 4 is a tie and goes to the even 1.0, 5 rounds up to one ulp, and 0x0C is 1
// 1/2 ulps, a tie that goes to 2.
TEST(MbfDouble, DroppedBitsRoundToNearestEven) {
  const double ulp = std::ldexp(1.0, -52);
  const struct {
    int lowByte;
    double value;
  } cases[] = {{0x03, 1.0}, {0x04, 1.0}, {0x05, 1 + ulp}, {0x0C, 1 + 2 * ulp}, {0x0B, 1 + ulp}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lowByte);
    EXPECT_EQ(decodeMbfDouble(bytes({c.lowByte, 0, 0, 0, 0, 0, 0x00, 0x81})), c.value);
  }
  EXPECT_EQ(decodeMbfDouble(bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x81})), 2.0);
}

TEST(MbfDouble, RangeLimits) {
  std::string out = "keep";
  for (double v : {std::ldexp(1.0, 127), DBL_MAX, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
    SCOPED_TRACE(v);
    EXPECT_FALSE(encodeMbfDouble(v, &out));
    EXPECT_EQ(out, "keep");
  }
  // 2^-129 is below the smallest exponent and becomes zero, while -2^-128 is still stored, with
  // exponent byte 1 and the sign bit.
  ASSERT_TRUE(encodeMbfDouble(std::ldexp(1.0, -129), &out));
  EXPECT_EQ(out, std::string(8, '\0'));
  ASSERT_TRUE(encodeMbfDouble(std::ldexp(-1.0, -128), &out));
  EXPECT_EQ(out, bytes({0, 0, 0, 0, 0, 0, 0x80, 0x01}));
}

// Random fields with a nonzero exponent: every bit pattern that an IEEE value
// can hold exactly comes back unchanged.
TEST(MbfRoundTrip, RandomBytesSurviveDecodeAndEncode) {
  // A fixed seed gives the same fields on each run, so the index printed with a failure leads back
  // to the same bytes.
  std::mt19937_64 random(20240501);
  for (int i = 0; i < 100000; ++i) {
    std::string single(4, '\0');
    const std::uint64_t r = random();
    for (int b = 0; b < 4; ++b) single[b] = static_cast<char>(r >> (8 * b));
    // The remainder plus 1 lies in 1 to 255. Zero has to be left out, because a zero exponent
    // decodes to 0 and the other bytes could not come back.
    int exponent = static_cast<int>(r >> 56) % 255 + 1;
    if (exponent < 3) single[0] = static_cast<char>(single[0] & ~3);  // bits a subnormal cannot hold
    single[3] = static_cast<char>(exponent);
    std::string out;
    ASSERT_TRUE(encodeMbfSingle(decodeMbfSingle(single), &out));
    ASSERT_EQ(out, single) << i;

    std::string dbl(8, '\0');
    const std::uint64_t s = random();
    for (int b = 0; b < 8; ++b) dbl[b] = static_cast<char>(s >> (8 * b));
    dbl[0] = static_cast<char>(dbl[0] & ~7);  // the three bits an IEEE double lacks
    dbl[7] = static_cast<char>(static_cast<int>(s >> 56) % 255 + 1);
    ASSERT_TRUE(encodeMbfDouble(decodeMbfDouble(dbl), &out));
    ASSERT_EQ(out, dbl) << i;
  }
}

// Random IEEE values, subnormals included: those within the MBF range come
// back unchanged, smaller ones as 0, larger ones are refused.
TEST(MbfRoundTrip, RandomValuesSurviveEncodeAndDecode) {
  std::mt19937 random(7);
  const float tiny = std::ldexp(1.0f, -128);
  const float huge = std::ldexp(1.0f, 127);
  for (int i = 0; i < 200000; ++i) {
    std::uint32_t bits = random();
    // Clearing the eight exponent bits leaves the sign and fraction. Plain random bits would give
    // a subnormal only about once in 256 draws.
    if (i % 4 == 0) bits &= 0x807FFFFFu;  // a subnormal
    const float f = std::bit_cast<float>(bits);
    if (!std::isfinite(f)) continue;
    std::string out;
    if (std::fabs(f) >= huge) {
      ASSERT_FALSE(encodeMbfSingle(f, &out)) << f;
      continue;
    }
    ASSERT_TRUE(encodeMbfSingle(f, &out)) << f;
    // Below 2^-128 the encoder stores zero, so zero is what must come back.
    ASSERT_EQ(decodeMbfSingle(out), std::fabs(f) >= tiny ? f : 0.0f) << f;
  }
  std::mt19937_64 random64(11);
  // The masks keep a random sign and fraction with a magnitude from 1 up to 2, which is then
  // scaled by 2^-140 to 2^139.
  for (int i = 0; i < 200000; ++i) {
    // Exponents around the MBF range, so both limits are crossed often.
    const double d = std::ldexp(std::bit_cast<double>((random64() & 0x800FFFFFFFFFFFFFull) | 0x3FF0000000000000ull),
                                static_cast<int>(random64() % 280) - 140);
    std::string out;
    if (std::fabs(d) >= std::ldexp(1.0, 127)) {
      ASSERT_FALSE(encodeMbfDouble(d, &out)) << d;
      continue;
    }
    ASSERT_TRUE(encodeMbfDouble(d, &out)) << d;
    ASSERT_EQ(decodeMbfDouble(out), std::fabs(d) >= std::ldexp(1.0, -128) ? d : 0.0) << d;
  }
}

}  // namespace
}  // namespace qdx
