// The common screen routines: settings, frame, date check, cents, the error
// handler and help.
#include <gtest/gtest.h>

#include "common/foundation/console.h"
#include "common/foundation/record_file.h"
#include "common/screens/check_date.h"
#include "common/screens/frame.h"
#include "common/screens/help.h"
#include "common/screens/money.h"
#include "common/screens/runtime_error.h"
#include "common/screens/settings.h"
#include "host/headless_backend.h"
#include "tests/support/installation.h"

namespace qdx {
namespace {

using testing::ScratchDir;

// The record holds the drive in its second character, the text colour in characters 3 and 4 and
// the background in 5 and 6. The title column expected is 40 less half the shown title's length,
// rounded up: 14 characters give 33, one gives 39, none gives 40.
struct SettingsCase {
  const char* record;
  const char* title;
  const char* drive;
  int text, back, titleColumn;
  const char* shownTitle;
};

TEST(LoadSettings, ControlRecordCases) {
  // In these cases A, C and F are taken as drives, while G, digits and a blank give none. A colour
  // that is not a number counts as 0, a background equal to the text becomes 0, and a title ends
  // at two blanks in a row.
  const SettingsCase cases[] = {
      {" G0701", "NORTHWIND FUEL  OIL", "", 7, 1, 33, "NORTHWIND FUEL"},
      {" 90707", "X", "", 7, 0, 39, "X"},
      {"  1401", "NAME", "", 14, 1, 38, "NAME"},
      {" 31401", "NAME", "", 14, 1, 38, "NAME"},
      {" C0707", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "C:", 7, 0, 25, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
      {" F 2 3", "", "F:", 2, 3, 40, ""},
      {" Axx05", "", "A:", 0, 5, 40, ""},
      {" C0715", "", "C:", 7, 0, 40, ""},  // 15 is background 7: equal to the text
  };
  for (const SettingsCase& c : cases) {
    ScratchDir dir;
    testing::writeControlFile(c.record, {c.title, "LINE 2"});
    HeadlessHost host;
    Context cx;
    cx.host = &host;
    loadSettings(cx);
    EXPECT_EQ(cx.settings.dataDrive, c.drive) << c.record;
    EXPECT_EQ(cx.settings.textColor, c.text) << c.record;
    EXPECT_EQ(cx.settings.backColor, c.back) << c.record;
    EXPECT_EQ(cx.settings.titleLines[0], c.shownTitle) << c.record;
    EXPECT_EQ(cx.settings.titleLines[1], "LINE 2") << c.record;
    EXPECT_EQ(cx.settings.titleColumn, c.titleColumn) << c.record;
    // The control file is read through channel 1, which must be free again for the program that
    // follows.
    EXPECT_EQ(cx.channels[1].kind, ChannelKind::Closed);
  }
}

TEST(LoadSettings, MissingControlFileIsCreatedAndGivesDefaults) {
  ScratchDir dir;
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  // The scratch directory starts without a control file, so this call has to create one and still
  // return usable colours.
  loadSettings(cx);
  EXPECT_TRUE(testing::fileThere("CONTROL.QDX"));
  EXPECT_EQ(cx.settings.dataDrive, "");
  EXPECT_EQ(cx.settings.textColor, 7);
  EXPECT_EQ(cx.settings.backColor, 0);
  EXPECT_EQ(cx.settings.titleLines[0], "");
}

TEST(DrawMainFrame, FrameAndTitleBand) {
  ScratchDir dir;
  testing::writeControlFile("  1401", {"NORTHWIND FUEL"});
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  loadSettings(cx);
  // Must come after loadSettings, which supplies the colours and the title the frame is drawn
  // with.
  drawMainFrame(cx);
  std::string top = screenRowText(cx.screen, 1);
  // Code page 437 takes one byte per column, so a corner, 78 bars and a corner fill the 80
  // columns.
  EXPECT_EQ(top, "\xC9" + std::string(78, '\xCD') + "\xBB");
  EXPECT_EQ(screenRowText(cx.screen, 23), "\xC8" + std::string(78, '\xCD') + "\xBC");
  EXPECT_EQ(cx.settings.titleColumn, 33);
  // Screen columns count from 1 and string positions from 0, so column 33 is position 32.
  EXPECT_EQ(screenRowText(cx.screen, 2).substr(32, 14), "NORTHWIND FUEL");
  EXPECT_EQ(cx.screen.at(2, 33).fg, 4);  // the band colours, as the text colour is not 7
  EXPECT_EQ(cx.screen.at(3, 78).bg, 7);
  // 186 is the double vertical line of code page 437, the left side of the frame.
  EXPECT_EQ(cx.screen.at(5, 1).ch, 186);
  EXPECT_EQ(cx.screen.at(5, 2).bg, 1);
}

TEST(CheckDate, Normalises) {
  struct Case {
    const char* typed;
    const char* result;
    int error;
  } cases[] = {
      {"11589", "01/15/89", 0},    {"1/5/89", "01/05/89", 0},   {"12-25-89", "12/25/89", 0},
      {"", "00/00/00", 0},         {"2/30/90", "02/30/90", 0},  {"00/15/89", "00/15/89", 0},
      {"AB/CD/EF", "0B/CD/EF", 0}, {"13/01/89", "13/01/89", 1}, {"12/32/89", "12/32/89", 1},
      {"123189", "12/31/89", 0},
  };
  for (const Case& c : cases) {
    HeadlessHost host;
    Context cx;
    cx.host = &host;
    std::string date = c.typed;
    // The date is rewritten in place. Five digits get a leading zero, so 11589 becomes 01/15/89.
    // The check is a plain range check: a month above 12 or a day above 31 sets dateError, while
    // 02/30/90 and a month of 00 pass.
    checkDate(cx, date);
    EXPECT_EQ(date, c.result) << c.typed;
    EXPECT_EQ(cx.dateError, c.error) << c.typed;
  }
}

TEST(CheckDate, BothWrongLeavesTheTailOfTheMonthMessage) {
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  // The messages show this number after "at", which is where the 12 in the expected row comes
  // from.
  cx.currentRecord = 12;
  std::string date = "13/45/89";
  checkDate(cx, date);
  // The day message covers the start of the month message; its tail stays.
  EXPECT_EQ(screenRowText(cx.screen, 23).substr(1, 33), "--- INVALID DAY 13/45/899 at  12 ");
  // One beep for each message, although the second partly covers the first.
  EXPECT_EQ(host.beeps, 2);
}

TEST(RoundToCents, HalvesAwayFromZero) {
  // 2.125 is exact in binary, so this is a true half: rounding to even would give 2.12. The
  // negative case shows that the sign does not turn the direction.
  EXPECT_DOUBLE_EQ(roundToCents(2.125), 2.13);
  EXPECT_DOUBLE_EQ(roundToCents(-2.125), -2.13);
  EXPECT_DOUBLE_EQ(roundToCents(2.124), 2.12);
  EXPECT_DOUBLE_EQ(roundToCents(123456789.125), 123456789.13);
}

// A program body that fails with the error number in cx.currentRecord.
void failWith(Context& cx) {
  installRuntimeErrorHandler(cx);
  clearScreen(cx);
  (void)reportFailure(cx, cx.currentRecord, Where::current());
  // Reached only if the error lets the program go on, so this text tells the two kinds of error
  // apart.
  writeAt(cx, 5, 5, "WENT ON");
}

TEST(HandleRuntimeError, EachClass) {
  struct Case {
    int code;
    bool stops;
    const char* message;  // on row 22 from column 3
  } cases[] = {
      {6, false, ""},
      {7, true, "** PROGRAM / DATA TO BIG:  LINE="},
      {11, true, "** PROGRAM ERROR"},
      {53, true, "**** FILE ACCESS ERROR"},
  };
  for (const Case& c : cases) {
    HeadlessHost host;
    // Answers the prompt of an error that stops; code 6 asks for nothing and leaves the key
    // unused.
    host.addKeys("{Enter}");
    // The body is a plain function without captures, so the error code reaches it through the
    // context prepared here.
    auto result = runHeadless(host, failWith, [&](Context& cx) { cx.currentRecord = c.code; });
    EXPECT_EQ(result.byError, c.stops) << c.code;
    EXPECT_TRUE(result.next.empty());
    std::string r22 = testing::rowOf(result.screen, 22);
    // The row is UTF-8, where a frame character takes 3 bytes: the corner is bytes 0 to 2, and
    // column 3 starts at byte 6. For code 6 the message is empty, so just the corner is compared.
    EXPECT_EQ(r22.substr(0, 3) + r22.substr(6, std::string(c.message).size()), "╔" + std::string(c.message)) << r22;
    if (c.stops) {
      std::string r23 = testing::rowOf(result.screen, 23);
      EXPECT_NE(r23.find("***  " + std::to_string(c.code) + "  AT LINE "), std::string::npos) << r23;
      EXPECT_NE(r23.find(" PLEASE RECORD & CALL SUPPORT,Press ENTER"), std::string::npos) << r23;
      // The line is read like the printer's: a one-blank prompt and "? " from column 76.
      EXPECT_EQ(r23.substr(r23.size() - std::string("  ? ║").size()), "  ? ║") << r23;
    } else {
      EXPECT_EQ(testing::rowOf(result.screen, 5), "    WENT ON");
      EXPECT_EQ(testing::rowOf(result.screen, 23),
                "║                                                                             ║");
    }
  }
}

TEST(ShowHelp, PagesOfFifteenLines) {
  ScratchDir dir;
  std::string text;
  // Fifteen lines fill the first page exactly, which pushes the line of 70 W's to a second one.
  for (int i = 1; i <= 15; ++i) text += "LINE " + std::to_string(i) + "\r\n";
  text += std::string(70, 'W') + "\r\n";
  testing::writeFile("DAYSUMM.HLP", text);
  HeadlessHost host;
  host.keepScreens = true;
  // One key for each page: x turns to the second, Enter closes it.
  host.addKeys("x{Enter}");
  runHeadless(host, [](Context& cx) {
    installRuntimeErrorHandler(cx);
    cx.helpTopic = "DAYSUMM";
    clearScreen(cx);
    // Covers columns 2 to 17 while the window starts at column 11, so its tail is hidden and has
    // to be put back when help ends.
    writeAt(cx, 10, 2, "UNDER THE WINDOW");
    showHelp(cx);
  });
  // An ASSERT, because the lines below index both screens.
  ASSERT_EQ(host.screens.size(), 2u);
  EXPECT_EQ(testing::rowOf(host.screens[0], 3),
            "          ║LINE 1                                                      ║");
  EXPECT_EQ(testing::rowOf(host.screens[0], 19), "         Press any key, or ESC to exit");
  // The window is 60 characters wide inside; the last 10 W's are cut off and do not wrap, as the
  // blank row 4 shows.
  EXPECT_EQ(testing::rowOf(host.screens[1], 3), "          ║" + std::string(60, 'W') + "║");
  EXPECT_EQ(testing::rowOf(host.screens[1], 4), "          ║" + std::string(60, ' ') + "║");
  EXPECT_NE(testing::rowOf(host.screens[1], 19).find("Press a return to EXIT"), std::string::npos);
  EXPECT_NE(testing::rowOf(host.screens[1], 25).find("WAIT.."), std::string::npos);
  EXPECT_EQ(testing::rowOf(host.lastScreen, 10), " UNDER THE WINDOW");
  EXPECT_EQ(testing::rowOf(host.lastScreen, 25), "");
}

TEST(ShowHelp, MissingFileShowsNoHelpAndGoesOn) {
  ScratchDir dir;
  HeadlessHost host;
  auto result = runHeadless(host, [](Context& cx) {
    installRuntimeErrorHandler(cx);
    cx.helpTopic = "ACCTVIEW";
    clearScreen(cx);
    showHelp(cx);
    writeAt(cx, 5, 5, "WENT ON");
  });
  // A missing help file is an error the program survives: it is not reported as a stop, and the
  // text on row 5 proves that the body continued.
  EXPECT_FALSE(result.byError);
  EXPECT_EQ(testing::rowOf(result.screen, 25), " NO HELP");
  EXPECT_EQ(testing::rowOf(result.screen, 5), "    WENT ON");
  // The same corner that EachClass expects on row 22 for an error that does not stop.
  EXPECT_EQ(testing::rowOf(result.screen, 22).substr(0, 3), "╔");
}

TEST(SaveScreenRegion, RestoresCharactersAndRemovesTheIndicator) {
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  clearScreen(cx);
  writeAt(cx, 2, 2, "KEEP ME");
  cx.regionTop = 0;  // out of range: the defaults
  saveScreenRegion(cx);
  EXPECT_EQ(screenRowText(cx.screen, 25).substr(71, 8), " WAIT.. ");
  EXPECT_EQ(cx.screen.at(25, 73).fg, 17);
  // Spoils the saved text, so that finding KEEP ME again can come only from the restore.
  writeAt(cx, 2, 2, "XXXXXXX");
  restoreScreenRegion(cx);
  EXPECT_EQ(screenRowText(cx.screen, 2).substr(1, 7), "KEEP ME");
  // Positions 71 to 78 are columns 72 to 79, where the indicator stood; restoring must blank them
  // too.
  EXPECT_EQ(screenRowText(cx.screen, 25).substr(71, 8), std::string(8, ' '));
}

}  // namespace
}  // namespace qdx
