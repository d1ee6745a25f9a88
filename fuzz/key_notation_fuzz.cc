// parseKeyScript and keyOfName on any text: they end, report bad scripts,
// and give only key texts the console understands.
#include "fuzz/fuzz_support.h"
#include "host/key_notation.h"

using namespace qdx;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view script = fuzz::bytesOf(data, size);
  std::vector<std::string> keys;
  std::string error;
  bool ok = parseKeyScript(script, &keys, &error);
  if (!ok) fuzz::require(!error.empty(), "a refused script says why");
  // Holds for refused scripts too: whatever keys were stored before the error are counted and
  // checked below.
  fuzz::require(keys.size() <= script.size(), "no more keys than characters");
  for (const auto& k : keys) {
    fuzz::require(k.size() == 1 || (k.size() == 2 && k[0] == '\0'), "each key is a console key text", k);
  }
  // Without braces there are no named keys, so each character is its own key and only line ends
  // drop out: "a", newline, "b" must give "ab".
  if (ok && script.find('{') == std::string_view::npos) {
    std::string plain;
    for (char c : script)
      if (c != '\r' && c != '\n') plain += c;
    std::string joined;
    for (const auto& k : keys) joined += k;
    fuzz::require(joined == plain, "a script without braces is its characters");
  }
  // The whole input is also tried as a single name, whether or not it parsed as a script.
  if (auto k = keyOfName(script)) fuzz::require(!k->empty() && k->size() <= 2, "a named key is one key");
  return 0;
}
