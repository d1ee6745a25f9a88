// formatMask with arbitrary masks and values. The input is the mask, a zero
// byte, then the values separated by zero bytes; each value's first byte
// says what it is: 't' a text, 'i' an integer, 's' a single, 'd' a double
// (numbers written as C reads them, so "inf", "nan" and "1e300" work);
// anything else is a text.
#include <cmath>
#include <cstdlib>

#include "common/foundation/print_mask.h"
#include "fuzz/fuzz_support.h"

using namespace qdx;

namespace {

MaskValue valueOf(std::string_view item) {
  if (item.empty()) return MaskValue(std::string());
  std::string rest(item.substr(1));
  double d = std::strtod(rest.c_str(), nullptr);
  switch (item[0]) {
    case 'i':
      return MaskValue(static_cast<std::int16_t>(std::isfinite(d) ? std::fmod(std::trunc(d), 32768.0) : 0));
    case 's':
      return MaskValue(static_cast<float>(d));
    case 'd':
      return MaskValue(d);
    case 't':
      return MaskValue(rest);
    default:
      return MaskValue(std::string(item));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view in = fuzz::bytesOf(data, size);
  std::size_t end = in.find('\0');
  std::string_view mask = in.substr(0, end);
  std::vector<MaskValue> values;
  while (end != std::string_view::npos && values.size() < 64) {
    std::size_t next = in.find('\0', end + 1);
    values.push_back(valueOf(in.substr(end + 1, next == std::string_view::npos ? next : next - end - 1)));
    end = next;
  }
  std::vector<std::string> chunks = formatMaskChunks(mask, values);
  std::string joined;
  for (const auto& c : chunks) joined += c;
  fuzz::require(formatMask(mask, values) == joined, "formatMask is its chunks joined", mask);
  // Each value adds at least one chunk to a mask with fields; far more
  // chunks than values would mean the mask is repeated without end.
  fuzz::require(chunks.size() <= values.size() + 1, "one chunk per value at most, plus the tail", mask);
  return 0;
}
