/*
 * Checks the text a number gets when it is printed without a mask, for integers, singles and
 * doubles, including rounding and the switch to exponent form.
 */
#include "common/foundation/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace qdx {
namespace {

TEST(NumberText, FreeForm) {
  // A number that is not negative gets a leading blank in place of the sign, and no zero stands
  // before the point. The same 0.7f prints as .7 when passed as a single, but through
  // singleConstant it shows the 16 digits of a double and so reveals the binary error.
  const struct {
    Num number;
    const char* text;
  } cases[] = {
      {5, " 5"},
      {-20, "-20"},
      {std::int16_t{-32768}, "-32768"},
      {0, " 0"},
      {1.099f, " 1.099"},
      {0.25, " .25"},
      {0.5f, " .5"},
      {-0.5, "-.5"},
      {338.0f, " 338"},
      {-0.0, " 0"},
      {150.0, " 150"},
      // A single shows 7 significant digits, halves away from zero.
      {1.1f, " 1.1"},
      {3.14159265f, " 3.141593"},
      {1234566.5f, " 1234567"},
      {1234567.5f, " 1234568"},
      {1.2099996f, " 1.21"},  // the carry runs through the 9s
      {9999999.0f, " 9999999"},
      {0.0001f, " .0001"},
      // A double shows 16.
      {0.1 + 0.2, " .3"},
      {99.99, " 99.99"},  // 99.9899999999999949 in binary
      {-1234.56, "-1234.56"},
      {2.0 / 3, " .6666666666666666"},  // 0.66666666666666663 cut to 16 digits
      {1234567890123456.0, " 1234567890123456"},
      {singleConstant(0.7f), " .699999988079071"},
      {singleConstant(0.01f), " .009999999776482582"},
      {0.7f, " .7"},
      // Exponent forms.
      {1e7f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"},
      {-1e-8f, "-1E-08"},
      {1e16, " 1D+16"},
      {12345678901234567.0, " 1.234567890123457D+16"},
      {-1e-20, "-1D-20"},
      {1e100, " 1D+100"},
      {HUGE_VAL, " INF"},
      {-HUGE_VALF, "-INF"},
      {std::nan(""), " NAN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(numberText(c.number), c.text);
  }
}

TEST(NumberText, SmallSinglesSwitchToExponentBelowTheSeventhPlace) {
  // The first digit of 1.5e-7 stands in the seventh place and is still written out; that of 9e-8
  // stands in the eighth and needs the exponent.
  EXPECT_EQ(numberText(1.5e-7f), " .00000015");
  EXPECT_EQ(numberText(9e-8f), " 9E-08");
}

}  // namespace
}  // namespace qdx
