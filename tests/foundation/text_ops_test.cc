/*
 * Checks the helpers that cut, search, change and convert text, and the two that round numbers.
 * Positions in a text count from 1, and arguments out of range give an empty text, 0 or no change
 * instead of a failure. Each test stands alone; where many inputs share one rule they sit in a
 * table, and a trace names the row that failed.
 */
#include "common/foundation/text_ops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace qdx {
namespace {

// Lengths that are too long are cut to the text, but a start below 1 is not moved up to 1: it
// gives an empty text.
TEST(TextOps, MidLeftRightClampToTheText) {
  EXPECT_EQ(midText("ABCDE", 2, 3), "BCD");
  EXPECT_EQ(midText("ABCDE", 4, 10), "DE");  // length past the end: the rest
  EXPECT_EQ(midText("ABCDE", 5, 1), "E");
  EXPECT_EQ(midText("ABCDE", 6, 1), "");  // start past the end
  EXPECT_EQ(midText("ABCDE", 2, 0), "");
  EXPECT_EQ(midText("ABCDE", 0, 2), "");   // invalid start
  EXPECT_EQ(midText("ABCDE", 2, -1), "");  // invalid length
  EXPECT_EQ(midText("ABCDE", 3), "CDE");
  EXPECT_EQ(midText("ABCDE", 6), "");
  EXPECT_EQ(midText("ABCDE", -3), "");

  EXPECT_EQ(leftText("ABC", 2), "AB");
  EXPECT_EQ(leftText("ABC", 5), "ABC");
  EXPECT_EQ(leftText("ABC", -1), "");
  EXPECT_EQ(rightText("ABC", 2), "BC");
  EXPECT_EQ(rightText("ABC", 5), "ABC");
  EXPECT_EQ(rightText("ABC", 0), "");
}

// The result counts from the beginning of the text even when the search starts later, so a search
// from 4 finds the second L at 4. An empty search text is found at the start position, unless the
// text is empty too and has no such position.
TEST(TextOps, FindTextCountsFromOne) {
  EXPECT_EQ(findText("HELLO", "L"), 3);
  EXPECT_EQ(findText("HELLO", "LO"), 4);
  EXPECT_EQ(findText("HELLO", "Z"), 0);
  EXPECT_EQ(findText("HELLO", "HELLO!"), 0);
  EXPECT_EQ(findText(4, "HELLO", "L"), 4);
  EXPECT_EQ(findText(5, "HELLO", "L"), 0);
  EXPECT_EQ(findText(6, "HELLO", "O"), 0);
  EXPECT_EQ(findText(0, "HELLO", "H"), 0);
  EXPECT_EQ(findText(2, "HELLO", ""), 2);
  EXPECT_EQ(findText("", ""), 0);
}

TEST(TextOps, CharactersAndCodesUseAllEightBits) {
  for (int code = 0; code < 256; ++code) {
    const std::string c = chrText(code);
    // Needed for code 0: ascOf gives 0 for an empty text as well, so only the size shows that
    // chrText(0) is one real character.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(ascOf(c), code);  // box characters (179, 205, ...) are not negative
  }
  EXPECT_EQ(chrText(256), "");
  EXPECT_EQ(chrText(-1), "");
  EXPECT_EQ(ascOf(""), 0);
  EXPECT_EQ(ascOf("AB"), 65);
  EXPECT_EQ(repeatChar(3, '\xCD'), "\xCD\xCD\xCD");
  EXPECT_EQ(repeatChar(0, '-'), "");
  EXPECT_EQ(repeatChar(-2, '-'), "");
}

// An n of -1 takes the whole replacement, any other n at most that many characters. At position 5
// of 6 only "xy" of "xyz" finds room.
TEST(TextOps, ReplaceAtKeepsTheLength) {
  const struct {
    int p;
    const char* repl;
    int n;
    const char* expected;
  } cases[] = {
      {2, "xy", -1, "AxyDEF"}, {5, "xyz", -1, "ABCDxy"},  // not extended past the end
      {2, "xyz", 1, "AxCDEF"}, {1, "", -1, "ABCDEF"},    {2, "x", 5, "AxCDEF"},
      {7, "x", -1, "ABCDEF"},  {0, "x", -1, "ABCDEF"},  // positions outside the text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p << " " << c.repl << " " << c.n);
    std::string s = "ABCDEF";
    replaceAt(s, c.p, c.repl, c.n);
    EXPECT_EQ(s, c.expected);
  }
}

TEST(TextOps, TrimsTakeBlanksOnlyAndUpperTakesLettersOnly) {
  EXPECT_EQ(trimRight("  A B  "), "  A B");
  EXPECT_EQ(trimLeft("  A B  "), "A B  ");
  EXPECT_EQ(trim("  A B  "), "A B");
  // The explicit lengths keep the zero byte inside the strings; a plain literal would end there.
  // Only the final blank goes.
  EXPECT_EQ(trim(std::string("\tA\0 ", 4)), std::string("\tA\0", 3));
  EXPECT_EQ(trim("    "), "");
  EXPECT_EQ(upperText("smith & sons, 12th st.\x84"), "SMITH & SONS, 12TH ST.\x84");
}

// Reading stops at the first character that cannot continue the number: "12/31/89" gives 12, "1E5"
// gives 1 because exponents are not read, and " - 5" gives 0 because a blank follows the sign.
TEST(ValueOfText, ReadsTheLeadingNumber) {
  const struct {
    std::string text;
    double value;
  } cases[] = {
      {"FILL", 0},
      {"0.00    ", 0},
      {"150 ", 150},
      {"1.099", 1.099},
      {"12/31/89", 12},
      {" 5", 5},
      {"-20", -20},
      {"", 0},
      {"09", 9},
      {"+7", 7},
      {"1.2.3", 1.2},
      {".5", 0.5},
      {"-.5", -0.5},
      {"-", 0},
      {".", 0},
      {"1E5", 1},
      {"1 000", 1},
      {" - 5", 0},
      {"  -3.25X", -3.25},
      {std::string(4, '\0'), 0},
      {"00012.50", 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(valueOfText(c.text), c.value);
  }
  // -0.0 compares equal to 0, so the sign has to be tested on its own.
  EXPECT_FALSE(std::signbit(valueOfText("-0")));
  // 400 digits are beyond the largest double, about 1.8e308, and give infinity.
  EXPECT_TRUE(std::isinf(valueOfText(std::string(400, '9'))));
}

// The range check applies to the rounded value: 32767.4 becomes 32767 and fits, 32767.5 would
// become 32768 and gives an empty result. NaN and infinity give one too.
TEST(RoundToInteger, NearestHalvesAwayAndRangeChecked) {
  const struct {
    double value;
    std::optional<std::int16_t> expected;
  } cases[] = {
      {2.5, 3},           {-2.5, -3},     {2.4, 2},   {-0.5, -1},         {32767.4, 32767}, {32767.5, {}},
      {-32768.4, -32768}, {-32768.5, {}}, {1e10, {}}, {std::nan(""), {}}, {HUGE_VAL, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(roundToInteger(c.value), c.expected);
  }
}

// Truncation would turn -0.5 into 0; here it becomes -1.
TEST(FloorOf, GoesDown) {
  EXPECT_EQ(floorOf(-0.5), -1);
  EXPECT_EQ(floorOf(2.7), 2);
  EXPECT_EQ(floorOf(-3), -3);
}

}  // namespace
}  // namespace qdx
