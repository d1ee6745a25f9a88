/*
 * Checks the conversion between code page 437 bytes and Unicode, first for single characters and
 * then for whole UTF-8 strings. Codes below 32 stand for the symbols the display shows, not for
 * control characters. The way back is optional for one character, while the string form drops
 * whatever has no code.
 */
#include "common/foundation/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace qdx {
namespace {

TEST(Cp437, ShowsTheDisplaySymbolsForBoxAndControlCodes) {
  struct Case {
    int code;
    char32_t unicode;
  };
  const Case cases[] = {
      {0, U' '},        {1, U'\u263A'},   {13, U'\u266A'},  {18, U'\u2195'},  {27, U'\u2190'},  {31, U'\u25BC'},
      {65, U'A'},       {127, U'\u2302'}, {128, U'\u00C7'}, {177, U'\u2592'}, {179, U'\u2502'}, {182, U'\u2562'},
      {186, U'\u2551'}, {187, U'\u2557'}, {188, U'\u255D'}, {196, U'\u2500'}, {197, U'\u253C'}, {199, U'\u255F'},
      {200, U'\u255A'}, {201, U'\u2554'}, {205, U'\u2550'}, {225, U'\u00DF'}, {254, U'\u25A0'}, {255, U'\u00A0'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cp437ToUnicode(static_cast<std::uint8_t>(c.code)), c.unicode) << "code " << c.code;
  }
}

// The way back can only return the same code if no two codes share a character, which the set
// proves. The loop starts at 1 because code 0 shows the same blank as code 32.
TEST(Cp437, EveryCodeExceptZeroRoundTripsThroughUnicode) {
  std::set<char32_t> seen;
  for (int code = 1; code < 256; ++code) {
    const char32_t u = cp437ToUnicode(static_cast<std::uint8_t>(code));
    EXPECT_TRUE(seen.insert(u).second) << "code " << code << " shares its character";
    auto back = unicodeToCp437(u);
    // An ASSERT, since reading an empty optional in the next check would be undefined.
    ASSERT_TRUE(back.has_value()) << "code " << code;
    EXPECT_EQ(*back, code);
  }
  // Code 0 shows as a blank, which reads back as the blank.
  EXPECT_EQ(unicodeToCp437(cp437ToUnicode(0)), std::uint8_t{' '});
}

TEST(Cp437, UnicodeWithoutACodeIsRefusedAndLookAlikesAreTaken) {
  EXPECT_FALSE(unicodeToCp437(U'\u20AC').has_value());  // euro sign
  EXPECT_FALSE(unicodeToCp437(U'\u00E3').has_value());  // a with tilde
  EXPECT_FALSE(unicodeToCp437(U'\U0001F600').has_value());
  EXPECT_EQ(unicodeToCp437(U'\u03B2'), std::uint8_t{225});  // beta as sharp s
  EXPECT_EQ(unicodeToCp437(U'\u03BC'), std::uint8_t{230});  // mu as micro
  EXPECT_EQ(unicodeToCp437(U'\u0007'), std::uint8_t{7});    // ASCII as itself
}

// Each byte becomes one character of one to three UTF-8 bytes, and a zero byte inside the string
// becomes a blank instead of ending it.
TEST(Cp437, Utf8BothWays) {
  const std::string frame = "\xC9\xCD\xBB\x01 x\xB1";
  const std::string utf8 = cp437ToUtf8(frame);
  EXPECT_EQ(utf8, "\u2554\u2550\u2557\u263A x\u2592");
  EXPECT_EQ(utf8ToCp437(utf8), frame);
  EXPECT_EQ(cp437ToUtf8(std::string("a\0b", 3)), "a b");
  EXPECT_EQ(cp437ToUtf8(""), "");
}

// A broken sequence must not swallow the byte that breaks it: in "\xE2Zq" the Z is no continuation
// byte, so only the lead byte is dropped and "Zq" stays. Valid characters without a code are
// dropped whole.
TEST(Cp437, BrokenUtf8IsDroppedWithoutLosingWhatFollows) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"stray continuation", "a\x80z", "az"},
      {"cut off at the end", "a\xE2\x95", "a"},
      {"lead without continuation", "\xE2Zq", "Zq"},
      {"overlong slash", "\xC0\xAF!", "!"},
      {"invalid lead",
       "\xFF\xFE"
       "ok",
       "ok"},
      {"no code page form", "\u20AC5", "5"},
      {"four-byte character", "\U0001F600.", "."},
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToCp437(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace qdx
