// Items on the screen, the printer and text files: zones, tabs, the line
// breaking rule, masks and the printer's retry.
#include "common/foundation/output.h"

#include <gtest/gtest.h>

#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/foundation/program_control.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_file.h"
#include "common/screens/runtime_error.h"
#include "host/headless_backend.h"
#include "tests/support/installation.h"

namespace qdx {
namespace {

std::string row(const Context& cx, int r) { return screenRowText(cx.screen, r); }

// Each test gets its own context and host and starts on a cleared screen, so rows and columns can
// be checked as absolute positions.
struct ScreenOutput : ::testing::Test {
  Context cx;
  HeadlessHost host;
  void SetUp() override {
    cx.host = &host;
    clearScreen(cx);
  }
};

TEST_F(ScreenOutput, NumbersHaveSignPositionAndTrailingBlank) {
  // 53 prints as blank, digits, blank, and the literal brings blanks of its own, hence the two
  // blanks before AT. The end of the item list then moves the cursor to the next row.
  printItems(cx, kToScreen, {Num(53), " AT LINE ", Num(338.0f)});
  EXPECT_EQ(row(cx, 1).substr(0, 18), " 53  AT LINE  338 ");
  EXPECT_EQ(cursorRow(cx), 2);
  EXPECT_EQ(cursorColumn(cx), 1);
}

// Zones start every 14 columns, at 1, 15, 29 and so on. A tab to a column already passed, here 40
// from column 45, goes to that column on the next row.
TEST_F(ScreenOutput, ZonesAndTabs) {
  placeCursor(cx, 1, 10);
  printZone(cx, kToScreen);
  EXPECT_EQ(cursorColumn(cx), 15);
  printZone(cx, kToScreen);
  EXPECT_EQ(cursorColumn(cx), 29);
  placeCursor(cx, 1, 75);
  printZone(cx, kToScreen);  // from the last zone to the next line
  EXPECT_EQ(cursorRow(cx), 2);
  EXPECT_EQ(cursorColumn(cx), 1);
  placeCursor(cx, 3, 45);
  printTab(cx, kToScreen, 40);
  EXPECT_EQ(cursorRow(cx), 4);
  EXPECT_EQ(cursorColumn(cx), 40);
}

TEST_F(ScreenOutput, AnItemThatDoesNotFitStartsTheNextLine) {
  // Eight characters from column 75 would end at column 82, so the whole item moves down and the
  // rest of row 1 stays blank.
  placeCursor(cx, 1, 75);
  printItems(cx, kToScreen, {"ABCDEFGH", Item::stay()});
  EXPECT_EQ(row(cx, 1).substr(74), std::string(6, ' '));
  EXPECT_EQ(row(cx, 2).substr(0, 8), "ABCDEFGH");
  // A mask field goes along with the literals just before it.
  placeCursor(cx, 5, 70);
  // From column 70 the literal ITEMS would still fit, but the six-digit field would run to column
  // 81. Both move together, so the label is not parted from its number.
  printMasked(cx, kToScreen, "ITEMS ######", {12}, true);
  EXPECT_EQ(row(cx, 6).substr(0, 12), "ITEMS     12");
}

TEST_F(ScreenOutput, AFullLineTakesOneRow) {
  // The text ends exactly in column 80. The line end that follows must not add a second row, or B
  // would land on row 3.
  printItems(cx, kToScreen, {std::string(80, 'A')});
  printItems(cx, kToScreen, {"B"});
  EXPECT_EQ(row(cx, 2).substr(0, 1), "B");
  // A longer item is broken at column 80 and goes on on the next row.
  placeCursor(cx, 5, 1);
  printItems(cx, kToScreen, {std::string(85, 'C')});
  EXPECT_EQ(row(cx, 6).substr(0, 6), "CCCCC ");
  EXPECT_EQ(cursorRow(cx), 7);
}

TEST_F(ScreenOutput, MaskRepeatsWhenValuesOutrunFields) {
  // The mask has two fields for three values, so after the A it starts again from its first field
  // for the 2.
  printMasked(cx, kToScreen, "## & ", {1, "A", 2});
  EXPECT_EQ(row(cx, 1).substr(0, 8), " 1 A  2 ");
}

TEST(PrinterOutput, LinesEndCrLfAndPageEjectIsALineOfItsOwn) {
  Context cx;
  HeadlessHost host;
  cx.host = &host;
  // The zone pads ONE to column 15, which takes 11 blanks, just as on the screen.
  printItems(cx, kToPrinter, {"ONE", Item::zone(), "TWO"});
  printPageEject(cx, kToPrinter);
  EXPECT_EQ(host.printed, "ONE           TWO\r\n\f\r\n");
}

TEST(PrinterOutput, AFailingPrinterShowsTheMessageAndRetriesAfterEnter) {
  testing::ScratchDir dir;
  HeadlessHost host;
  // Two failures need two Enters: each one tries again, and the third attempt prints the line. It
  // must reach the printer once only, and the program must not end by error.
  host.printerFailures = 2;
  host.addKeys("{Enter}{Enter}");
  auto result = runHeadless(host, [](Context& cx) {
    installRuntimeErrorHandler(cx);
    printItems(cx, kToPrinter, {"LINE"});
  });
  EXPECT_EQ(host.printed, "LINE\r\n");
  EXPECT_FALSE(result.byError);
  EXPECT_NE(result.screen.find("*** THERE IS A PROBLEM WITH YOUR PRINTER,PLEASE FIX AND PRESS ENTER"),
            std::string::npos);
}

TEST(TextFiles, LinesItemsAndTheEndOfData) {
  testing::ScratchDir dir;
  Context cx;
  HeadlessHost host;
  cx.host = &host;
  // The quoted item contains a comma that must not split it, and the blanks around the items are
  // dropped. The byte 0x1a marks the end of the data, so the text behind it is not read. The file
  // is opened under a lower-case name on purpose.
  testing::writeFile("LIST.SRT", "  12, \"SMITH, JOHN\" ,3.5\r\nlast line\r\n\x1a garbage");
  openTextInput(cx, 3, "list.srt");
  EXPECT_EQ(readNumberItem(cx, 3), 12);
  EXPECT_EQ(readTextItem(cx, 3), "SMITH, JOHN");
  EXPECT_EQ(readNumberItem(cx, 3), 3.5);
  EXPECT_EQ(readLine(cx, 3), "last line");
  EXPECT_TRUE(atEndOfFile(cx, 3));
  closeFile(cx, 3);

  openTextOutput(cx, 4, "OUT.TXT");
  printItems(cx, toChannel(4), {"A", Item::zone(), Num(5)});
  writeLine(cx, 4, "B");
  closeFile(cx, 4);
  // A is padded to the zone at column 15, where 5 prints with its sign position and trailing
  // blank; writeLine adds nothing to its text but the line end.
  EXPECT_EQ(testing::readFile("OUT.TXT"), "A              5 \r\nB\r\n");
}

TEST(TextFiles, MissingInputIsFileNotFound) {
  testing::ScratchDir dir;
  Context cx;
  HeadlessHost host;
  cx.host = &host;
  int code = 0;
  // Returning ContinueNext lets the failed open come back to the test, which then compares the
  // recorded code.
  installFailureHandler(cx, [&](Context&, int c, int) {
    code = c;
    return Decision::ContinueNext;
  });
  openTextInput(cx, 5, "NONE.HLP");
  EXPECT_EQ(code, 53);
}

}  // namespace
}  // namespace qdx

namespace qdx {
namespace {

// A host whose printer holds its bytes until flushed, like the file spool.
class HoldingPrinterHost : public HeadlessHost {
 public:
  std::string held;
  int flushFailures = 0;
  // Accepts the bytes without an error, so a printer failure can show up only in printerFlush.
  int printerWrite(std::string_view bytes) override {
    held.append(bytes);
    return 0;
  }
  // A failed flush leaves the held bytes in place, so the retry sends them in full. A successful
  // one empties the buffer, so nothing is printed twice.
  int printerFlush() override {
    if (flushFailures > 0) {
      --flushFailures;
      return 27;
    }
    printed += held;
    held.clear();
    return 0;
  }
};

TEST(PrinterOutput, HeldBytesAreFlushedBeforeAWaitAndAFailureGetsThePrinterMessage) {
  testing::ScratchDir dir;
  HoldingPrinterHost host;
  host.flushFailures = 2;
  // The two Enters answer the two failed flushes and the X ends the first wait. The second wait
  // finds no key, which ends the run with both texts on the screen.
  host.addKeys("{Enter}{Enter}X");
  auto result = runHeadless(host, [](Context& cx) {
    installRuntimeErrorHandler(cx);
    printItems(cx, kToPrinter, {"REPORT"});
    (void)waitKey(cx);  // the wait flushes first: two failures, two Enters
    writeAt(cx, 5, 5, "WENT ON");
    (void)waitKey(cx);
  });
  EXPECT_EQ(host.printed, "REPORT\r\n");
  EXPECT_NE(result.screen.find("*** THERE IS A PROBLEM WITH YOUR PRINTER"), std::string::npos);
  EXPECT_NE(result.screen.find("WENT ON"), std::string::npos);
}

// Nothing waits for a key here, so endProgram is what has to move the held line to the printer.
TEST(PrinterOutput, LeavingTheProgramFlushesThePrinter) {
  testing::ScratchDir dir;
  HoldingPrinterHost host;
  runHeadless(host, [](Context& cx) {
    printItems(cx, kToPrinter, {"LAST LINE"});
    endProgram(cx);
  });
  EXPECT_EQ(host.printed, "LAST LINE\r\n");
}

}  // namespace
}  // namespace qdx
