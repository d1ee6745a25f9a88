/*
 * Reads and writes record fields through a window clipped to the channel's buffer. The window is
 * worked out again on each access, so a field keeps no pointer into the buffer's bytes, but its
 * channel must outlive it. Numbers travel as encoded byte strings through the same window.
 */
#include "common/foundation/field_layout.h"

#include <algorithm>

#include "common/foundation/errors.h"
#include "common/foundation/number_codec.h"
#include "common/foundation/record_file.h"

namespace qdx {

namespace {

// The part of the field that lies inside its channel's buffer.
std::pair<std::uint8_t*, std::size_t> span(const Field& f) {
  if (!f.channel || f.offset < 0 || f.width <= 0) return {nullptr, 0};
  auto& buf = f.channel->buffer;
  if (static_cast<std::size_t>(f.offset) >= buf.size()) return {nullptr, 0};
  // The window is cut at the buffer's end: with a 128-byte buffer, offset 120 and width 20 give 8
  // bytes.
  std::size_t n = std::min(static_cast<std::size_t>(f.width), buf.size() - static_cast<std::size_t>(f.offset));
  return {buf.data() + f.offset, n};
}

}  // namespace

std::string Field::text() const {
  auto [p, n] = span(*this);
  return p ? std::string(reinterpret_cast<const char*>(p), n) : std::string();
}

void Field::set(std::string_view value) const {
  auto [p, n] = span(*this);
  for (std::size_t i = 0; i < n; ++i) p[i] = i < value.size() ? static_cast<std::uint8_t>(value[i]) : ' ';
}

void Field::setBytes(std::string_view bytes) const {
  auto [p, n] = span(*this);
  std::size_t m = std::min(n, bytes.size());
  for (std::size_t i = 0; i < m; ++i) p[i] = static_cast<std::uint8_t>(bytes[i]);
}

std::int16_t Field::int16() const { return decodeInt16(text()); }
float Field::single() const { return decodeMbfSingle(text()); }
double Field::dbl() const { return decodeMbfDouble(text()); }

void Field::setInt16(std::int16_t value) const { setBytes(encodeInt16(value)); }

void Field::setSingle(Context& cx, float value, const Where& where) const {
  std::string bytes;
  guarded(cx, where, [&] { return encodeMbfSingle(value, &bytes) ? 0 : err::kOverflow; });
  // Only a complete four-byte encoding is stored, so if an overflow leaves `bytes` empty the field
  // keeps its old contents.
  if (bytes.size() == 4) setBytes(bytes);
}

void Field::setDouble(Context& cx, double value, const Where& where) const {
  std::string bytes;
  guarded(cx, where, [&] { return encodeMbfDouble(value, &bytes) ? 0 : err::kOverflow; });
  if (bytes.size() == 8) setBytes(bytes);
}

void defineLayout(Context& cx, int channel, std::initializer_list<std::pair<int, Field*>> fields) {
  Channel* ch = channelFor(cx, channel);
  int offset = 0;
  for (auto [width, field] : fields) {
    // A null field pointer skips its width: widths 2, 10 (null) and 4 put the last field at offset
    // 12. If `ch` is null, the fields read as empty text and ignore writes.
    if (field) *field = Field{ch, offset, width};
    offset += width;
  }
}

}  // namespace qdx
