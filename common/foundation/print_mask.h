// PrintMask: the little language that lays out one report or screen line.
//
// A mask is scanned left to right into literal characters and fields:
//   numeric field     an optional "$$", then # and "," (at least one # unless
//                     the field starts with "$$"), then optionally "." and
//                     more #; its width is its number of characters;
//   fixed text field  a backslash, n blanks, a backslash: width n + 2;
//   text field        "&": the whole text;
//   literal           every other character (blanks, letters, "-", box
//                     characters, codes 128 and up), written as it is. A
//                     backslash without a closing one after blanks only is
//                     a literal too.
//
// Values are taken in order, one per field. When the values outrun the
// fields the mask starts again from its beginning, on the same line. Output
// stops after the last value: the literals that follow the last used field
// are written up to the next field or the end of the mask, whichever comes
// first. With no values, the literals before the first field are written; a
// mask without fields is written once whatever the values.
//
// Numeric fields: the value is rounded to the field's decimals, halves away
// from zero, a single taken at its 7-digit decimal value and a double at its
// 16-digit value as decimalValue gives it (so 2.675 shows as 2.68). A comma
// in the field puts commas between groups of three digits; a 0 stands
// before the point when the integer part is 0; "$$" puts a '$' directly
// before the first digit and a negative value gets '-' before that. A value
// that rounds to zero is written without '-'. The result is right-justified;
// if it is too wide the 0 before the point is dropped, and if it is still
// too wide it is written in full after a '%' and the line grows. Infinities
// and NaN give "%INF", "%-INF" and "%NAN".
//
// A text given for a numeric field is read with valueOfText (as a double);
// a number given for a text field is written in the free number form,
// its sign position included.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/foundation/number_text.h"

namespace qdx {

// One value for a mask field: a text or a number.
struct MaskValue {
  bool isText;
  std::string text;
  Num number{0};

  MaskValue(const char* t) : isText(true), text(t ? t : "") {}
  MaskValue(std::string t) : isText(true), text(std::move(t)) {}
  MaskValue(std::string_view t) : isText(true), text(t) {}
  MaskValue(Num n) : isText(false), number(n) {}
  MaskValue(int v) : isText(false), number(v) {}
  MaskValue(std::int16_t v) : isText(false), number(v) {}
  MaskValue(float v) : isText(false), number(v) {}
  MaskValue(double v) : isText(false), number(v) {}
};

// The formatted line in chunks: each chunk is the literal characters
// written just before a field together with that field's output; the last
// chunk may hold trailing literals only. Printing breaks lines between
// chunks. Total: any mask and any values give an output.
std::vector<std::string> formatMaskChunks(std::string_view mask, std::span<const MaskValue> values);

// The chunks joined: the whole formatted line.
std::string formatMask(std::string_view mask, std::span<const MaskValue> values);
std::string formatMask(std::string_view mask, std::initializer_list<MaskValue> values);

}  // namespace qdx
