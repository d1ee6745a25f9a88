// decodeKey on any key code, character and key name the terminal library
// could report: the result is always a key text the console understands.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzz_support.h"
#include "host/key_decoder.h"

using namespace qdx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  KeyPress key;
  key.isKeyCode = in.ConsumeBool();
  // Mostly small values (key codes lie near 256 to 600, characters below
  // 0x10000), sometimes any 32-bit value.
  key.value =
      in.ConsumeBool() ? in.ConsumeIntegralInRange<std::uint32_t>(0, 0x2000) : in.ConsumeIntegral<std::uint32_t>();
  std::string name = in.ConsumeRemainingBytesAsString();
  key.name = name;
  std::string k = decodeKey(key);
  fuzz::require(k.size() <= 2, "a key text is one character or code 0 and a scan code", k);
  if (k.size() == 2) fuzz::require(k[0] == '\0' && k[1] != '\0', "a two-character key starts with code 0", k);
  if (k.size() == 1) fuzz::require(k[0] != '\0', "a character key is not code 0", k);
  return 0;
}
