// FieldLayout: named fields as views of a channel's record buffer.
//
// A Field is a window (offset, width) onto one channel's buffer. Reading a
// field gives the buffer's bytes at that moment; setting it changes the
// buffer at once. Several layouts may view one buffer. A field that reaches
// past the buffer (a layout wider than the record) shows only the bytes that
// exist and ignores writes beyond them, so no bytes outside the buffer are
// ever touched.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"

namespace qdx {

struct Field {
  Channel* channel = nullptr;
  int offset = 0;
  int width = 0;

  // The whole field as text, padding included.
  std::string text() const;
  // Left-justified: shorter texts are padded with blanks, longer ones cut.
  void set(std::string_view value) const;
  // Writes the first min(width, bytes.size()) bytes of `bytes` into the
  // field and leaves the rest of the field as it was.
  void setBytes(std::string_view bytes) const;

  // Number views over the field's first bytes.
  std::int16_t int16() const;
  float single() const;
  double dbl() const;
  void setInt16(std::int16_t value) const;
  // Overflow (a value too large for MBF) fails with error 6 through cx.
  void setSingle(Context& cx, float value, const Where& where = Where::current()) const;
  void setDouble(Context& cx, double value, const Where& where = Where::current()) const;
};

// Declares a layout over `channel`'s buffer: each (width, field) pair gets
// the next offset, starting at byte 0.
void defineLayout(Context& cx, int channel, std::initializer_list<std::pair<int, Field*>> fields);

// setField(field, text), as the programs write it.
inline void setField(const Field& field, std::string_view text) { field.set(text); }

}  // namespace qdx
