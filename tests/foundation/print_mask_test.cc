/*
 * Checks the text that formatMask and formatMaskChunks build from a mask and a list of values. A
 * table of MaskCase rows goes through expectAll, which formats each row and compares the whole
 * string, blanks included. The first tests take the rules one at a time: numeric fields, text
 * fields, literals, and values that outnumber the fields. The later ones run whole report lines
 * and screen rows, where one field of the wrong width would shift everything after it. Their
 * expected text is often cut into adjacent string literals, one for each field or gap, which the
 * compiler joins. No state passes from one row to the next.
 */
#include "common/foundation/print_mask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace qdx {
namespace {

// The rows are brace-initialised by position, so the order mask, values, expected is fixed by
// every table below. An empty values list is a legal row.
struct MaskCase {
  std::string mask;
  std::vector<MaskValue> values;
  std::string expected;
};

// The check is an EXPECT, so a failing row does not keep the rows after it from running.
void expectAll(const std::vector<MaskCase>& cases) {
  for (const MaskCase& c : cases) {
    // The quotes make leading and trailing blanks of the mask visible in a failure message.
    SCOPED_TRACE("mask \"" + c.mask + "\"");
    EXPECT_EQ(formatMask(c.mask, c.values), c.expected);
  }
}

// A result is set flush right in the width of its field, counting every mask character.
// "$$##,###.##" is 11 wide, so 1234.5 becomes "$1,234.50" (9 characters) after two blanks, and
// -12.345 becomes "-$12.35" after four, with the minus sign before the dollar sign. A result that
// is too wide is never cut: it follows a '%' and makes the output longer than the field. For
// "$$.##" (5 wide), -0.25 gives "-$0.25", one too many, so the 0 goes and "-$.25" fits.
TEST(PrintMask, NumericFieldRules) {
  expectAll({
      {"$$##,###.##", {1234.5}, "  $1,234.50"},
      {"$$##,###.##", {-12.345}, "    -$12.35"},
      {"$$##,###.##", {0}, "      $0.00"},
      {"###", {1234}, "%1234"},
      {"###", {7}, "  7"},
      {"##.####", {1.099f}, " 1.0990"},
      {"####.#", {0}, "   0.0"},
      {"#.###", {0.5}, "0.500"},
      {"######", {12}, "    12"},
      {"######", {std::int16_t{-32768}}, "-32768"},
      // The 0 before the point goes when that makes the result fit; if
      // nothing helps, the whole result follows a '%'.
      {"##.##", {0.5}, " 0.50"},
      {"#.##", {-0.5}, "-.50"},
      {"#.#", {-1.5}, "%-1.5"},
      {"#", {-3}, "%-3"},
      {"$$###,###.##", {-1234567.8}, "%-$1,234,567.80"},
      // Rounding works on the decimal value the number shows, halves away
      // from zero: 2.675 is 2.67499999... in binary, 1.005f 1.00499999...
      {"#.##", {2.675}, "2.68"},
      {"#.##", {1.005f}, "1.01"},
      {"##.#", {-0.25}, "-0.3"},
      {"###.#", {99.96}, "100.0"},
      {"#.##", {-0.004}, "0.00"},  // rounds to zero: no minus sign
      {"##", {0.5f}, " 1"},
      {"###", {1e20}, "%100000000000000000000"},
      {"##", {HUGE_VAL}, "%INF"},
      {"##", {std::nan("")}, "%NAN"},
      // Commas and points belong to the field; "$$" alone is a field.
      {"##,###,###.##", {1234567.891}, " 1,234,567.89"},
      {"##,###,###.##", {12}, "        12.00"},
      {"$$", {5}, "$5"},
      {"$$.##", {0.25}, "$0.25"},
      {"$$.##", {-0.25}, "-$.25"},
      {"###.", {12.4}, " 12."},
  });
}

TEST(PrintMask, TextFieldsAndMixedValues) {
  expectAll({
      {"#### &", {12, "JOHN Q PUBLIC"}, "  12 JOHN Q PUBLIC"},
      {"\\      \\", {"ABCDEFGHIJ"}, "ABCDEFGH"},
      {"\\      \\", {"ABC"}, "ABC     "},
      {"\\\\", {"XYZ"}, "XY"},
      {"&", {""}, ""},
      // A number in a text field is written in the free form, a text in a
      // numeric field is read as its value.
      {"&", {5}, " 5"},
      {"\\  \\", {-2.5}, "-2.5"},
      {"####.#", {"12.34 GAL"}, "  12.3"},
      {"####.#", {"FILL"}, "   0.0"},
  });
}

// A single "$" is no part of a field: in "$#" it is copied and only the "#" is 1 wide. The same
// holds for "-" on either side of "##", so 3 gives "- 3-" and the minus signs say nothing about
// the value. Bytes above 127 are copied unchanged.
TEST(PrintMask, LiteralsIncludeEverythingElse) {
  expectAll({
      {"$#", {5}, "$5"},
      {"A\\B ##", {5}, "A\\B  5"},  // a backslash without its partner
      {"\\  ", {}, "\\  "},
      {"\xBA##\xBA", {7}, "\xBA 7\xBA"},
      {"-##-", {3}, "- 3-"},
  });
}

// With {1, 2, 3} the first pass writes "A 1 B 2 C", the mask starts over with "A 3", and " B"
// follows because literals run on until the next field finds no value. Nothing is put between the
// passes, so "C" and "A" touch.
TEST(PrintMask, ValuesOutrunningTheFieldsRestartTheMask) {
  expectAll({
      {"A## B## C", {1, 2}, "A 1 B 2 C"},
      // The second pass stops after its first field, with the literals up
      // to the next field.
      {"A## B## C", {1, 2, 3}, "A 1 B 2 CA 3 B"},
      {"#### &", {1, "X", 2}, "   1 X   2 "},
      {"ITEMS ######", {1, 2}, "ITEMS      1ITEMS      2"},
      // Output ends after the last value, before the next field.
      {"A## B## C", {1}, "A 1 B"},
      {"AB ## CD", {}, "AB "},
      // A mask without fields is written once, whatever the values.
      {"HELLO", {}, "HELLO"},
      {"HELLO", {1, 2}, "HELLO"},
      {"", {1}, ""},
  });
}

// A chunk is the literals since the previous field plus the field itself; literals left at the end
// make a chunk of their own. At a restart the tail of the mask and its beginning fall into one
// chunk, " CA 3". Joined, the four chunks give the same text as formatMask gives for these values
// in the test above.
TEST(PrintMask, ChunksPairEachFieldWithTheLiteralsBeforeIt) {
  const std::vector<MaskValue> values = {1, 2, 3};
  EXPECT_EQ(formatMaskChunks("A## B## C", values), (std::vector<std::string>{"A 1", " B 2", " CA 3", " B"}));
  const std::vector<MaskValue> two = {150.0f, "GALLONS"};
  EXPECT_EQ(formatMaskChunks("#### & TOTAL", two), (std::vector<std::string>{" 150", " GALLONS", " TOTAL"}));
}

// The cases near a limit matter most here. 1000000.0 needs 13 characters in the 12 of
// "$$###,###.##" and gets a '%', while 123456.78 still fits with one blank. 99.999 rounds up to
// "100.00", which fills "###.##" exactly. The last two masks differ only in one blank before the
// first "###.##", so gaps have to be copied blank for blank.
TEST(PrintMask, MasksOfTheReports) {
  expectAll({
      {" BALANCE FORWARD         $$###,###.##",
       {1234.56},
       " BALANCE FORWARD         "
       "   $1,234.56"},
      {" BALANCE FORWARD         $$###,###.##",
       {-98765.4},
       " BALANCE FORWARD         "
       " -$98,765.40"},
      {" BALANCE FORWARD          $$###,###.##",
       {0.0},
       " BALANCE FORWARD          "
       "       $0.00"},
      {"$$##,###.## ####.## ####.# #.### ##.### &",
       {1234.5, 150.0f, 338.0f, 1.099f, 12.5f, "SMITH"},
       "  $1,234.50"
       " "
       " 150.00"
       " "
       " 338.0"
       " "
       "1.099"
       " "
       "12.500"
       " "
       "SMITH"},
      {"$$###,###.## ####.## ####.# #.### ##.###",
       {-45.5, 9999.994, 0.05f, 0.0, -1.25},
       "     -$45.50"
       " "
       "9999.99"
       " "
       "   0.1"
       " "
       "0.000"
       " "
       "-1.250"},
      {" SALES= $$###,###.##     $$###,###.##        #####.#    PROFIT ######.## ",
       {12345.67, 123456.78, 4321.06f, -250.5},
       " SALES= "
       "  $12,345.67"
       "     "
       " $123,456.78"
       "        "
       " 4321.1"
       "    PROFIT "
       "  -250.50"
       " "},
      {"$$###,###.##       #####.# ",
       {1000000.0, 12.25f},
       "%$1,000,000.00"
       "       "
       "   12.3"
       " "},
      {"ITEMS ######", {37}, "ITEMS     37"},
      {"#### &", {4, "GALLONS"}, "   4 GALLONS"},
      {"######.##", {-1234.565}, " -1234.57"},
      {"##,###,###.##", {98765432.1}, "98,765,432.10"},
      {"###", {999}, "999"},
      {"#### \\                    \\ \\      \\ & ####.# ######.## ####.## ###.## ###.##",
       {1023, "ACME OIL COMPANY", "04/15/89", "K", 150.5f, 1234.56, 1.099f, 6.5f, 99.999},
       "1023"
       " "
       "ACME OIL COMPANY      "
       " "
       "04/15/89"
       " "
       "K"
       " "
       " 150.5"
       " "
       "  1234.56"
       " "
       "   1.10"
       " "
       "  6.50"
       " "
       "100.00"},
      {"#### \\                    \\ \\      \\ & ####.# ######.## ####.##  ###.## ###.##",
       {1023, "ACME OIL COMPANY", "04/15/89", "K", 150.5f, 1234.56, 1.099f, 6.5f, 99.999},
       "1023"
       " "
       "ACME OIL COMPANY      "
       " "
       "04/15/89"
       " "
       "K"
       " "
       " 150.5"
       " "
       "  1234.56"
       " "
       "   1.10"
       "  "
       "  6.50"
       " "
       "100.00"},
  });
}

// 100000.0 fills the 11 characters of "$$##,###.##" exactly; its negative needs 12 and gets a '%'.
// 99999.95f gains a digit in rounding and still fits the 8 of "######.#". In the last row 10000
// overflows "####", and the six characters written move the rest of the row two places to the
// right. The "-" in "GALLONS - " is a literal and leaves the sign of the next field alone.
TEST(PrintMask, MasksOfTheDailyReport) {
  expectAll({
      {"RECEIVABLES   $$##,###.##",
       {5432.1},
       "RECEIVABLES   "
       "  $5,432.10"},
      {"PAYMENTS      $$##,###.## ",
       {-75},
       "PAYMENTS      "
       "    -$75.00"
       " "},
      {"FUEL SALES    $$##,###.##",
       {0.005},
       "FUEL SALES    "
       "      $0.01"},
      {"SERVICE SALES $$##,###.##",
       {0.004},
       "SERVICE SALES "
       "      $0.00"},
      {"SALES TAX     $$##,###.##",
       {100000.0},
       "SALES TAX     "
       "$100,000.00"},
      {"DIESEL TAX    $$##,###.##",
       {-100000.0},
       "DIESEL TAX    "
       "%-$100,000.00"},
      {"  FED  TAX    $$##,###.##",
       {2.675f},
       "  FED  TAX    "
       "      $2.68"},
      {"  STATE TAX   $$##,###.##",
       {1.5},
       "  STATE TAX   "
       "      $1.50"},
      {"GROSS PROFIT  $$##,###.##",
       {99999.99},
       "GROSS PROFIT  "
       " $99,999.99"},
      {" DISCOUNTS    $$##,###.##  $$##,###.##",
       {12.5, 1234.5},
       " DISCOUNTS    "
       "     $12.50"
       "  "
       "  $1,234.50"},
      {"\\                  \\ #######.# $$##,###,###.## ####.## ####.## ####.## ####.##",
       {"NO. 2 FUEL OIL", 12345.6f, 1234567.89, 0.9f, 0.0479f, 0.5, -1.0},
       "NO. 2 FUEL OIL      "
       " "
       "  12345.6"
       " "
       "  $1,234,567.89"
       " "
       "   0.90"
       " "
       "   0.05"
       " "
       "   0.50"
       " "
       "  -1.00"},
      {"GALLONS ######.#",
       {2500.04f},
       "GALLONS "
       "  2500.0"},
      {"TRUCK ## LOADED \\      \\ #######.#           ######.# IN TANK",
       {3, "04/15/89", 1500.0f, 275.5f},
       "TRUCK "
       " 3"
       " LOADED "
       "04/15/89"
       " "
       "   1500.0"
       "           "
       "   275.5"
       " IN TANK"},
      {"TRUCK ## LOADED \\      \\ #######.# ######.# IN TANK ",
       {12, "MONDAY", -20.0f, 0.0f},
       "TRUCK "
       "12"
       " LOADED "
       "MONDAY  "
       " "
       "    -20.0"
       " "
       "     0.0"
       " IN TANK "},
      {"#### \\      \\    DELIVERED #####.# GALLONS   ######.# IN TANK",
       {17, "TRUCK 3", 150.25f, 99999.95f},
       "  17"
       " "
       "TRUCK 3 "
       "    DELIVERED "
       "  150.3"
       " GALLONS   "
       "100000.0"
       " IN TANK"},
      {"#### \\      \\ DELIVERED #####.# GALLONS - ######.# IN TANK",
       {10000, "X", 1.0f, 2.0f},
       "%10000"
       " "
       "X       "
       " DELIVERED "
       "    1.0"
       " GALLONS - "
       "     2.0"
       " IN TANK"},
  });
}

TEST(PrintMask, MasksOfTheEditors) {
  // Kept as strings of their own and joined at run time: a hex escape takes in every hex digit
  // that follows, so "\xB3" written directly before "555-123" would be read as one longer escape.
  const std::string v = "\xBA";  // double vertical
  const std::string s = "\xB3";  // single vertical
  // The name field is 16 wide and the next one 7, so "JOHN SMITHERSON JR" ends after the blank and
  // "555-1234" loses its last digit.
  const std::string scheduleRow = v + "#### \\              \\" + s + "\\     \\" + s + "\\      \\" + s +
                                  "\\        \\" + s + " #### " + s + " \\      \\  " + s + " ##.####" + v;
  // The "&" fields have no fixed width, so the bars after them move with the length of the text.
  const std::string productRow = " &  " + s + " &   " + s + "\\      \\" + s + "\\      \\" + s + "\\      \\" + s +
                                 "\\      \\" + s + "####" + s + " & ";
  expectAll({
      {"ITEMS IN FILE ####", {250}, "ITEMS IN FILE  250"},
      {"ITEMS IN FILE ######", {250}, "ITEMS IN FILE    250"},
      {"######", {-32768}, "-32768"},
      {"#### ##### \\      \\ \\      \\ & & ####.## ##.### #####.## ####.## ####.## ##.###",
       {1, 23456, "04/01/89", "12345678X", "D", "FUEL OIL", 150.0f, 1.099f, 164.85, 12.5, -3.2, 0.0479f},
       "   1"
       " "
       "23456"
       " "
       "04/01/89"
       " "
       "12345678"
       " "
       "D"
       " "
       "FUEL OIL"
       " "
       " 150.00"
       " "
       " 1.099"
       " "
       "  164.85"
       " "
       "  12.50"
       " "
       "  -3.20"
       " "
       " 0.048"},
      {"LIMIT = ######  ",
       {500},
       "LIMIT = "
       "   500"
       "  "},
      {scheduleRow,
       {42, "JOHN SMITHERSON JR", "555-1234", "04/15/89", "275 GAL", 150, "AUTO", 5.2345f},
       v + "  42" + " " + "JOHN SMITHERSON " + s + "555-123" + s + "04/15/89" + s + "275 GAL   " + s + " " + " 150" +
           " " + s + " " + "AUTO    " + "  " + s + " " + " 5.2345" + v},
      {productRow,
       {"12", "NO. 2 FUEL OIL", "Y", "N", "Y", "N", 4010, "HEATING"},
       " "
       "12"
       "  " +
           s + " " + "NO. 2 FUEL OIL" + "   " + s + "Y       " + s + "N       " + s + "Y       " + s + "N       " + s +
           "4010" + s + " " + "HEATING" + " "},
  });
}

}  // namespace
}  // namespace qdx
