// Number encodings of record fields: the 16-bit integer and the MBF single
// and double forms, the only forms in which numbers are stored in the data
// files. In memory the programs use IEEE values; these routines convert.
//
// All routines are pure. Decoders are total: they look at the first 2, 4 or
// 8 bytes of the view and read nothing past its end (missing bytes count as
// zero bytes), so any field contents, however damaged, give a value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qdx {

// 16-bit two's complement, low byte first.
std::string encodeInt16(std::int16_t value);
std::int16_t decodeInt16(std::string_view bytes);

// MBF single: byte 3 the exponent E (0 means the value 0), bit 7 of byte 2
// the sign, the remaining 23 bits the fraction; value 1.f * 2^(E-129).
//
// Encoding sets *out to the 4 bytes and returns true; zero and values below
// 2^-128 (too small for E >= 1) give four zero bytes. A value of 2^127 or
// more in magnitude, an infinity or a NaN cannot be stored: returns false
// (the caller reports the overflow, error 6) and leaves *out alone.
// A float always fits the 24-bit significand, so nothing is rounded; IEEE
// subnormals down to 2^-128 are stored exactly.
bool encodeMbfSingle(float value, std::string* out);
// The same for a value computed in double precision that is stored into a
// single field: rounds to 24 significant bits, to nearest with ties away
// from zero, before encoding.
bool encodeMbfSingleRounded(double value, std::string* out);
// E 0 gives 0 whatever the other bytes hold. E 1 and 2 lie below the IEEE
// normal range: the result is the subnormal nearest to the stored value
// (ties to even), so at most the lowest two bits are lost.
float decodeMbfSingle(std::string_view bytes);

// MBF double: byte 7 the exponent E, bit 7 of byte 6 the sign, 55 fraction
// bits. Every double from 2^-128 up to below 2^127 in magnitude is stored
// exactly (the fraction padded with three zero bits); smaller values give
// eight zero bytes; larger ones, infinities and NaN return false.
bool encodeMbfDouble(double value, std::string* out);
// Keeps the top 52 fraction bits, rounding to nearest (ties to even) on the
// three dropped bits.
double decodeMbfDouble(std::string_view bytes);

}  // namespace qdx
