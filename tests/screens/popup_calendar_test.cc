// The pop-up calendar: month layout, today, moves of the season values and
// the notes of CALENDAR.PAD.
#include "common/screens/popup_calendar.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/screens/popup_fixture.h"

namespace qdx {
namespace {

using testing::PopUpRun;

// Both bars are single code page 437 bytes because PopUpRun::cells returns raw cell bytes, not
// UTF-8. The cast is needed since these codes lie above the ASCII range.
const std::string kV(1, static_cast<char>(186));
const std::string kBar(1, static_cast<char>(179));

// Weekdays count from Monday as 0, so February 2028, which begins on a Tuesday, gives 1. 2000 and
// 2100 cover both sides of the century rule: 29 days against 28.
TEST(CalendarRules, GregorianMonths) {
  struct Case {
    int year, month, firstWeekday, length;
  } cases[] = {
      {2028, 2, 1, 29},  {2027, 2, 0, 28}, {2000, 2, 1, 29}, {2100, 2, 0, 28},
      {1999, 12, 2, 31}, {2028, 1, 5, 31}, {1980, 4, 1, 30},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(weekdayOfFirst(c.year, c.month), c.firstWeekday) << c.year << "-" << c.month;
    EXPECT_EQ(monthLength(c.year, c.month), c.length) << c.year << "-" << c.month;
  }
}

// Notes are fixed records of 28 bytes with no line ends. "NOTE 01" is 7 characters and gets 21
// blanks, so note i starts at byte 28 * (i - 1).
void writeNotes(int n) {
  std::string bytes;
  for (int i = 1; i <= n; ++i) {
    std::string note = "NOTE " + std::string(i < 10 ? "0" : "") + std::to_string(i);
    bytes += (note + std::string(28, ' ')).substr(0, 28);
  }
  testing::writeFile("CALENDAR.PAD", bytes);
}

TEST(Calendar, LeapFebruaryWithTodayMarked) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  PopUpRun run;  // today is 02/10/2028
  // A wrong length is planted here so that the 29 checked below can only come from the calendar
  // itself.
  run.calendar.daysInMonth[2] = 31;
  run.run("2{Enter}");
  const std::string expected[] = {
      testing::popAppRecord(32, 30),
      "R33FEBRUARY 2028" + std::string(14, '-'),
      testing::popAppRecord(34, 30),
      kV + "     1  2  3  4  5  6" + kBar + " YR  " + static_cast<char>(18) + kV,
      kV + "  7  8  9 10 11 12 13" + kBar + "      " + kV,
      kV + " 14 15 16 17 18 19 20" + kBar + "      " + kV,
      kV + " 21 22 23 24 25 26 27" + kBar + "      " + kV,
      kV + " 28 29               " + kBar + "      " + kV,
      testing::popAppRecord(35, 30),
  };
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(run.cells(r, 50, 30), expected[r - 1]) << "row " << r;
  // A month of five week rows puts its closing border on row 9 and the command row on 10; a sixth
  // week moves both down by one.
  EXPECT_EQ(run.cells(10, 50, 3), "R36");  // the notes heading is the command row
  EXPECT_EQ(run.cells(11, 50, 3), "R37");
  EXPECT_EQ(run.cells(21, 50, 3), "R38");
  EXPECT_EQ(run.cells(22, 50, 3), "R39");
  EXPECT_EQ(run.calendar.daysInMonth[2], 29);

  // The 10th is a Thursday: the fourth cell of the second week.
  for (int column = 60; column <= 62; ++column) {
    EXPECT_EQ(run.cx.screen.at(5, column).fg, 15);
    EXPECT_EQ(run.cx.screen.at(5, column).bg, 0);
  }
  EXPECT_EQ(run.cx.screen.at(5, 59).fg, 7);  // the 9th, in the utilities' colours
  EXPECT_EQ(run.cx.screen.at(5, 59).bg, 1);
}

TEST(Calendar, MovesSetTheSeasonValues) {
  struct Case {
    int year, month;  // today
    const char* keys;
    const char* title;
    // seasonYear keeps only the last two digits, so 2000 is expected as 0 and 1999 as 99.
    int seasonMonth, seasonYear, february;
  } cases[] = {
      {2028, 2, "{Right}", "MARCH 2028", 3, 28, 29},     {2028, 2, "{Down}", "FEBRUARY 2029", 2, 29, 28},
      {2028, 2, "{Up}{Up}", "FEBRUARY 2026", 2, 26, 28}, {2028, 2, "{Left}{Left}", "DECEMBER 2027", 12, 27, 28},
      {1999, 12, "{Right}", "JANUARY 2000", 1, 0, 29},   {2000, 1, "{Left}", "DECEMBER 1999", 12, 99, 28},
  };
  for (const Case& c : cases) {
    testing::ScratchDir dir;
    testing::writePopAppFixture();
    PopUpRun run;
    // This must come before run, as the calendar opens on the clock's month. The season values
    // still hold the constructor's 2 and 28, even in the 1999 case.
    run.host.setClock(c.year, c.month, 15);
    run.run(std::string("2{Enter}") + c.keys);
    const int length = static_cast<int>(std::string(c.title).size());
    // The title is centred over the 20 columns from 50: "MARCH 2028" has 10 characters and starts
    // at 50 + (20 - 10) / 2 = 55.
    EXPECT_EQ(run.cells(2, 50 + (20 - length) / 2, length), c.title) << c.keys;
    EXPECT_EQ(run.calendar.seasonMonth, c.seasonMonth) << c.keys;
    EXPECT_EQ(run.calendar.seasonYear, c.seasonYear) << c.keys;
    EXPECT_EQ(run.calendar.daysInMonth[2], c.february) << c.keys;
  }
}

// January 2028 begins on a Saturday, so 5 blank cells and 31 days make 36, one more than five
// weeks hold.
TEST(Calendar, LastDayOnAMondayStartsANewRow) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  PopUpRun run;
  run.run("2{Enter}{Left}");  // January 2028 ends on Monday the 31st
  EXPECT_EQ(run.cells(8, 50, 22), kV + " 24 25 26 27 28 29 30");
  EXPECT_EQ(run.cells(9, 50, 30), kV + " 31                  " + kBar + "      " + kV);
  EXPECT_EQ(run.cells(10, 50, 3), "R35");
}

TEST(Calendar, NotesArePagedUnderTheMonth) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  writeNotes(10);
  {
    PopUpRun run;  // February 2028: command row 10, notes from row 12 to 20
    run.run("2{Enter}");
    EXPECT_EQ(run.cells(12, 51, 7), "NOTE 01");
    EXPECT_EQ(run.cells(20, 51, 7), "NOTE 09");
    EXPECT_EQ(run.cells(21, 68, 12), "ENTER or ESC");
  }
  {
    PopUpRun run;
    // Nine notes fill the first page, so the second {Enter} brings up the tenth alone.
    run.run("2{Enter}{Enter}");
    EXPECT_EQ(run.cells(11, 51, 7), "NOTE 10");                       // from the row below the heading
    EXPECT_EQ(run.cells(12, 50, 30), testing::popAppRecord(38, 30));  // emptied
  }
}

TEST(Calendar, EditedNotesAreStoredAndAppended) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  PopUpRun run;
  // After SECOND the cursor is on a third, unused line. Two {Up} return to the first note, where Z
  // replaces only the F. The closing keys then leave the calendar and the menu.
  run.run("2{Enter}N{Enter}FIRST{Enter}SECOND{Enter}{Up}{Up}Z{Enter}{Esc}{Esc}0{Enter}");
  const std::string pad = testing::readFile("CALENDAR.PAD");
  // Each note is padded to 28 bytes (5 + 23 and 6 + 22), and the unused third line adds nothing to
  // the file.
  EXPECT_EQ(pad, "ZIRST" + std::string(23, ' ') + "SECOND" + std::string(22, ' '));
  EXPECT_FALSE(run.result.inputEnded);  // back through the menu to the field
}

}  // namespace
}  // namespace qdx
