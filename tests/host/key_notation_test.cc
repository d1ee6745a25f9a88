/*
 * Checks that function key names F1 to F10, in either case and with leading zeros, become two-byte
 * keys, and that other names give no key, whether looked up alone or inside a script.
 */
#include "host/key_notation.h"

#include <gtest/gtest.h>

namespace qdx {
namespace {

// Listing the characters keeps the leading zero byte, which a C string literal would end at.
std::string scan(int code) { return std::string{'\0', static_cast<char>(code)}; }

TEST(KeyNotation, FunctionKeyNamesOutsideF1ToF10AreUnknown) {
  struct Case {
    const char* name;
    std::optional<std::string> key;
  };
  const Case cases[] = {
      {"F1", scan(59)},
      {"f10", scan(68)},
      {"F010", scan(68)},
      {"F0", std::nullopt},
      {"F11", std::nullopt},
      {"F1x", std::nullopt},
      // Long digit runs once overflowed the number being read.
      {"F33333333333333333333333333333", std::nullopt},
      {"F777777777777", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(keyOfName(c.name), c.key) << c.name;
}

TEST(KeyNotation, ScriptWithAHugeFunctionKeyNumberIsRefused) {
  std::vector<std::string> keys;
  std::string error;
  EXPECT_FALSE(parseKeyScript("a{F77777777777774}", &keys, &error));
  EXPECT_EQ(error, "unknown key {F77777777777774}");
}

}  // namespace
}  // namespace qdx
