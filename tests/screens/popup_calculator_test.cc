// The adding machine: key sequences through its logic, and its window.
#include "common/screens/popup_calculator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/screens/popup_fixture.h"

namespace qdx {
namespace {

AddingMachine keyed(std::string_view keys) {
  AddingMachine m;
  for (char k : keys) (void)pressAddingMachineKey(m, k);
  return m;
}

// The newest `n` tape entries, oldest first, as sign and value ("|"
// between them; an entry never used has a blank sign).
std::string tapeTail(const AddingMachine& m, int n) {
  std::string out;
  for (std::size_t i = m.tape.size() - static_cast<std::size_t>(n); i < m.tape.size(); ++i) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%s%c%g", out.empty() ? "" : "|", m.tape[i].sign, m.tape[i].value);
    out += entry;
  }
  return out;
}

TEST(AddingMachine, EachOperationAppliesTheOneKeyedBeforeIt) {
  struct Case {
    const char* keys;
    double total;
    const char* tape;  // the newest three entries
  } cases[] = {
      {"12.5+7.25T", 19.75, " 0|+12.5|+7.25"},
      {"12.5+7.25TT", 0.0, "+12.5|+7.25|T19.75"},  // the second T totals and clears
      {"10/0=", 0.0, "+10|T10|/0"},                // division by 0 gives 0
      {"3*4=", 12.0, "+3|T3|*4"},                  // the total goes on the tape before "*"
      {"20-5.5SS", 14.5, "+20|-5.5|S14.5"},        // a subtotal keeps the total
      {"5+3+M", 13.0, "+5|+3|+5"},                 // M recalls the total before "+"
      {"5+3+C", 0.0, "+5|+3|+0"},
      {"1,2x3\r", 123.0, " 0| 0|+123"},  // "," and other keys are ignored
  };
  for (const Case& c : cases) {
    AddingMachine m = keyed(c.keys);
    EXPECT_NEAR(m.total, c.total, 1e-9) << c.keys;
    EXPECT_EQ(tapeTail(m, 3), c.tape) << c.keys;
  }
}

TEST(AddingMachine, TheMaskGainsDecimalsFromTheThird) {
  struct Case {
    const char* keys;
    const char* mask;
  } cases[] = {
      {"1.23", "##,###,###.##"},
      {"1.234", "#,###,###.###"},
      {"1.2345", "####,###.####"},           // the leading comma becomes "#"
      {"1.234+5.6", "#,###,###.###"},        // kept for the next entries
      {"1.2345678901234", "##.##########"},  // the point stays out of the first three
  };
  for (const Case& c : cases) EXPECT_EQ(keyed(c.keys).mask, c.mask) << c.keys;
}

TEST(AddingMachine, WindowShowsTapeAndTotal) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  testing::PopUpRun run;
  run.run("1{Enter}12.5+7.25T");
  const std::string bar(1, static_cast<char>(179));
  EXPECT_EQ(run.cells(6, 62, 14), "+        12.50");
  EXPECT_EQ(run.cells(7, 62, 14), "+         7.25");
  EXPECT_EQ(run.cells(5, 62, 14), std::string(14, ' '));  // zero entries show blank
  EXPECT_EQ(run.cells(10, 63, 15), "        19.75" + bar + "T");
  EXPECT_EQ(run.cells(1, 58, 3), "R15");
  EXPECT_EQ(run.cells(8, 58, 22), testing::popAppRecord(16, 22));
  EXPECT_EQ(run.cells(23, 58, 22), testing::popAppRecord(31, 22));
}

TEST(AddingMachine, WindowShowsTheEntryWhileKeyed) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  testing::PopUpRun run;
  run.run("1{Enter}1234.567");
  EXPECT_EQ(run.cells(10, 63, 15), "    1,234.567" + std::string(1, static_cast<char>(179)) + " ");
}

}  // namespace
}  // namespace qdx
