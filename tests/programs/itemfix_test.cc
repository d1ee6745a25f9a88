// ITEMFIX headless: the main screen, listings on the screen and into a file,
// the LIMIT command, line editing, and the overflow stop; and one run in a
// real terminal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <vector>

#include "common/datafiles/open_items.h"
#include "common/foundation/number_codec.h"
#include "common/foundation/record_file.h"
#include "programs/ITEMFIX/item_detail_edit.h"
#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"

namespace qdx {
namespace {

using testing::ScratchDir;
using testing::Session;

using ItemFill = std::function<void(Context&, const OpenItemRecord&, int)>;

// An open-item file of `records` records; record n is an item of customer
// n with ticket Tn on 01/15/90 unless `fill` says otherwise.
void writeItemFile(int records, const ItemFill& fill = {}) {
  // Builds the file through the same record layer the program uses. The fields of r stand for
  // places in the buffer of channel 1, so setting a field changes the buffer and writeRecord then
  // puts that buffer into the file as record n.
  HeadlessHost host;
  Context cx;
  cx.host = &host;
  openOpenItems(cx, 1, FilePlace::CurrentDirectory);
  OpenItemRecord r = defineOpenItemRecord(cx, 1);
  for (int n = 1; n <= records; ++n) {
    // Cleared for every record, so that bytes set by `fill` for one record do not carry over into
    // the next, and places no field covers are zero bytes.
    std::fill(cx.channels[1].buffer.begin(), cx.channels[1].buffer.end(), 0);
    // The customer number is stored plus one: record 99 stores 100 and is listed as customer 99. A
    // stored 0 is therefore listed as -1.
    r.customerRecord.setInt16(static_cast<std::int16_t>(n + 1));
    r.ticket.set("T" + std::to_string(n));
    r.date.set("01/15/90");
    r.type.set("D");
    r.truck.set("07");
    r.gallons.setSingle(cx, 100.5f);
    r.price.setSingle(cx, 1.099f);
    r.amount.setDouble(cx, 110.45);
    r.tax.setSingle(cx, 1.0f);
    r.dieselTax.setSingle(cx, 0.5f);
    r.unitCost.setSingle(cx, 0.8f);
    // Runs after the defaults and before the write, so a test only sets the fields it cares about.
    if (fill) fill(cx, r, n);
    writeRecord(cx, 1, n);
  }
  closeAllFiles(cx);
}

// Record n starts at byte (n - 1) * 64; record 3 is bytes 128 to 191. The file is read anew at
// each call, so a copy taken before a run can be compared with one taken after it.
std::string recordBytes(int n) {
  return testing::readFile("AROPEN.QDX").substr(static_cast<std::size_t>(n - 1) * 64, 64);
}

// Splits at CR LF. A CR LF at the very end adds no empty last line, but an empty line in the
// middle is kept.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    // Text without a closing CR LF still counts as a line; the step of end + 2 then goes past the
    // size and ends the loop.
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// The record numbers of a file listing (the heading line left out).
std::vector<int> listedLines(const std::string& file) {
  // The line number stands in the first four columns, right-aligned; stoi skips the blanks before
  // it. A line without a number there makes stoi throw, which fails the test.
  std::vector<int> numbers;
  std::vector<std::string> lines = linesOf(testing::readFile(file));
  for (std::size_t i = 1; i < lines.size(); ++i) numbers.push_back(std::stoi(lines[i].substr(0, 4)));
  return numbers;
}

// Keys for a file listing of first..last with `date`, then leaving.
std::string fileListing(const std::string& first, const std::string& last, const std::string& date = "") {
  // The Enter after `date` closes the date question; an empty date lists every date. A file
  // listing does not ask for a line to change, so two more Enters leave: one takes the output
  // answer offered on the main screen, the other gives an empty first line, which starts the menu.
  // A listing on the screen needs one Enter more.
  return "F{Enter}LIST.TXT{Enter}" + first + "{Enter}" + last + "{Enter}" + date + "{Enter}" + "{Enter}{Enter}";
}

// `dir` is declared before `s`, so it is built first and removed last; the constructor body writes
// the control file when both exist. The name written there is the one MainScreen expects on row 2.
class ItemfixTest : public ::testing::Test {
 protected:
  ItemfixTest() { testing::writeControlFile("  0701", {"NORTHWIND FUEL OIL"}); }
  ScratchDir dir;
  Session s;
};

// With 100 records the limit shows as 101, one more than the file holds. The one Enter accepts the
// offered S, so the last screen kept is the one asking for the first line. Only its first nine
// rows are compared.
TEST_F(ItemfixTest, MainScreen) {
  writeItemFile(100);
  s.host.keepScreens = true;
  s.run(openItemDetailEdit, "{Enter}");
  ASSERT_FALSE(s.host.screens.empty());
  // The screen while the first line is asked for.
  std::string screen = s.host.screens.back();
  std::string expected =
      "╔══════════════════════════════════════════════════════════════════════════════╗\n"
      "║LIMIT =    101               NORTHWIND FUEL OIL                               ║\n"
      "║CUSTOMER  TICKET    DATE   TYPE  GALNS  PRICE   AMOUNT   TAX  D-TAX   COST    ║\n"
      "║                OPEN ITEM DETAIL EDIT                                         ║\n"
      "║                                                                              ║\n"
      "║                                                                              ║\n"
      "║ON (S)CREEN , (P)RINTER or (F)ILE   S                                         ║\n"
      "║                                                                              ║\n"
      "║ENTER FIRST LINE TO DISPLAY                  ▒                                ║\n";
  EXPECT_EQ(screen.substr(0, expected.size()), expected) << screen;
}

TEST_F(ItemfixTest, FirstLineBelowOneStartsTheMenu) {
  writeItemFile(5);
  for (const char* first : {"", "0", "-3", "abc"}) {
    Session run;
    HeadlessResult r = run.run(openItemDetailEdit, std::string("{Enter}") + first + "{Enter}");
    EXPECT_EQ(r.next, "MENUHUB") << "first line '" << first << "'";
    EXPECT_FALSE(r.byError);
  }
}

TEST_F(ItemfixTest, RangeOfLinesListedIntoAFile) {
  writeItemFile(100);
  struct Case {
    const char* first;
    const char* last;
    std::vector<int> lines;
  } cases[] = {
      {"10", "5", {10}},  // last below first: first alone
      {"3", "6", {3, 4, 5, 6}},
      {"99", "500", {99, 100, 101, 102}},  // held at workingLimit (101) + 1
  };
  for (const Case& c : cases) {
    Session run;
    HeadlessResult r = run.run(openItemDetailEdit, fileListing(c.first, c.last));
    EXPECT_EQ(r.next, "MENUHUB");
    EXPECT_EQ(listedLines("LIST.TXT"), c.lines) << c.first << " to " << c.last;
  }
  std::vector<std::string> lines = linesOf(testing::readFile("LIST.TXT"));
  EXPECT_EQ(lines[0], "LINE CUST  DATE   TICKET  TYP TRK  GALNS  PRICE   AMOUNT   TAX  D-TAX   COST");
  EXPECT_EQ(lines[1], "  99    99 01/15/90 T99      D 07  100.50  1.099   110.45    1.00    0.50  0.800");
  // Past the end of the file: zero bytes, shown with type I and truck 00.
  EXPECT_EQ(lines[4],
            " 102    -1 " + std::string(8, '\0') + "          I 00    0.00  0.000     0.00    0.00    0.00  0.000");
  EXPECT_EQ(lines[1].size(), 80u);
  EXPECT_EQ(testing::readFile("AROPEN.QDX").size(), 100u * 64) << "listing does not grow the file";
}

TEST_F(ItemfixTest, DisplaySubstitutionsOfTheListing) {
  writeItemFile(4, [](Context&, const OpenItemRecord& r, int n) {
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and B is one. The length 4 is given with it.
    if (n == 2)
      r.ticket.setBytes(
          std::string("A\x01"
                      "B\x1f",
                      4));
    if (n == 2) r.type.set(" ");
    if (n == 3) r.truck.set("A1");  // value 0
    if (n == 4) r.truck.set("99");
  });
  Session run;
  run.run(openItemDetailEdit, fileListing("2", "4"));
  std::vector<std::string> lines = linesOf(testing::readFile("LIST.TXT"));
  ASSERT_EQ(lines.size(), 4u);
  // From column 20: eight characters of ticket, a blank, the type, a blank and two of truck. The
  // control characters show as blanks, and the blank type shows as I.
  EXPECT_EQ(lines[1].substr(20, 13), "A B      I 07");
  EXPECT_EQ(lines[2].substr(29, 4), "D 00");
  EXPECT_EQ(lines[3].substr(29, 4), "D 99");
}

TEST_F(ItemfixTest, DateWantedComparesMonthAndDayOnly) {
  // For records 2 to 6; record 1 keeps 01/15/90. Record 3 differs from the first date only in the
  // year, record 4 only in day and year, and records 5 and 6 only in the month, so each part of
  // the comparison is tried alone.
  const char* dates[] = {"01/15/90", "01/15/91", "01/05/89", "02/15/90", "11/15/90"};
  writeItemFile(6, [&](Context&, const OpenItemRecord& r, int n) {
    if (n >= 2) r.date.set(dates[n - 2]);
  });
  struct Case {
    const char* wanted;
    std::vector<int> lines;
  } cases[] = {
      {"01/15", {1, 2, 3}},  // record 1 (the header here) is on 01/15 too
      {"1/15/92", {4}},      // characters 4-5 are "5/": January 5
      {"", {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    Session run;
    run.run(openItemDetailEdit, fileListing("1", "6", c.wanted));
    EXPECT_EQ(listedLines("LIST.TXT"), c.lines) << "date wanted '" << c.wanted << "'";
  }
}

TEST_F(ItemfixTest, OutputAnswers) {
  writeItemFile(3);
  // p and P list on the screen, then ask for a line to change; f and F ask
  // for the file name first.
  for (const char* answer : {"p", "P", "s", " "}) {
    Session run;
    run.host.keepScreens = true;
    run.run(openItemDetailEdit, std::string(answer) + "{Enter}2{Enter}2{Enter}{Enter}{Enter}{Enter}{Enter}");
    // The prompt is gone by the end of the run, so all kept screens are searched; the prompt and
    // the listed line must stand on the same one.
    bool asked = false;
    for (const std::string& screen : run.host.screens)
      asked = asked || (screen.find("ENTER LINE TO CHANGE") != std::string::npos &&
                        screen.find("   2     2 01/15/90 T2") != std::string::npos);
    EXPECT_TRUE(asked) << "answer '" << answer << "'";
    EXPECT_FALSE(testing::fileThere("LIST.TXT"));
  }
  for (const char* answer : {"f", "F"}) {
    Session run;
    // The name is typed in small letters and the file is looked for as LIST.TXT: the program's
    // file names reach the disk in capitals.
    run.run(openItemDetailEdit, std::string(answer) + "{Enter}list.txt{Enter}2{Enter}2{Enter}{Enter}{Enter}{Enter}");
    EXPECT_EQ(listedLines("LIST.TXT"), std::vector<int>{2}) << answer;
    // Removed so that the run with F has to make its own file and cannot pass on the one left by
    // f.
    std::remove("LIST.TXT");
  }
}

TEST_F(ItemfixTest, ScreenListingThenChangingALine) {
  // Record 3 carries bytes in every place that the editor does not edit.
  writeItemFile(5, [](Context& cx, const OpenItemRecord& r, int n) {
    // Only record 3 gets these values. Byte 60 is set in the buffer directly.
    if (n != 3) return;
    r.extra1.setBytes("\x11\x22");
    r.tankLevel.setSingle(cx, 275.0f);
    r.extra2.setBytes("\x33\x44");
    cx.channels[1].buffer[60] = 0x55;
  });
  std::string before = recordBytes(3);
  s.host.keepScreens = true;
  // Answers: customer 123, date, ticket, type, truck, gallons (empty: kept),
  // price, amount -25.5, tax (empty), diesel tax.
  s.run(openItemDetailEdit,
        "{Enter}3{Enter}3{Enter}{Enter}"
        "3{Enter}"
        "123{Enter}12/31/89{Enter}INV12345678{Enter}Kx{Enter}4{Enter}{Enter}1.25{Enter}-25.5{Enter}{Enter}.07{Enter}"
        "{Enter}{Enter}{Enter}");
  std::string after = recordBytes(3);

  // Decodes the 64 bytes with the program's own record layout, over a channel filled in memory; no
  // file is opened. The channel has to be in `cx` before the fields are defined on it.
  OpenItemRecord view;
  Context cx;
  Channel ch;
  ch.kind = ChannelKind::Record;
  ch.recordLength = 64;
  ch.buffer.assign(after.begin(), after.end());
  cx.channels[1] = ch;
  view = defineOpenItemRecord(cx, 1);
  // Customer 123 is stored as 124. Below, the ticket is cut to its eight characters, the type Kx
  // to one, and the truck 4 is filled up with a blank.
  EXPECT_EQ(view.customerRecord.int16(), 124);
  EXPECT_EQ(view.date.text(), "12/31/89");
  EXPECT_EQ(view.ticket.text(), "INV12345");
  EXPECT_EQ(view.type.text(), "K");
  EXPECT_EQ(view.truck.text(), "4 ");
  EXPECT_EQ(view.gallons.single(), 100.5f);
  EXPECT_EQ(view.price.single(), 1.25f);
  std::string mbf;
  // The amount is compared as stored bytes, the eight from byte 21 on, so the number format in the
  // file is checked and not just the value read back.
  ASSERT_TRUE(encodeMbfDouble(-25.5, &mbf));
  EXPECT_EQ(after.substr(21, 8), mbf);
  EXPECT_EQ(view.tax.single(), 1.0f);
  // 0.07 has no exact binary form, so it is compared with a tolerance; 100.5, 1.25 and 1.0 are
  // exact and can be compared as equal.
  EXPECT_FLOAT_EQ(view.dieselTax.single(), 0.07f);
  // extra1, unitCost, tankLevel, extra2 and the unused bytes as they were.
  EXPECT_EQ(after.substr(2, 2), before.substr(2, 2));
  EXPECT_EQ(after.substr(47), before.substr(47));

  // The line was shown as stored at row 5 with the answers' prompts on row 6.
  std::string shown;
  // Keeps the last screen whose row 5 begins with the old values. Customer 3 and the old date show
  // that the row is not redrawn with the answers.
  for (const std::string& screen : s.host.screens)
    if (testing::rowOf(screen, 5).rfind("   3     3 01/15/90 T3", 0) == 0) shown = screen;
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(testing::rowOf(shown, 5),
            "   3     3 01/15/90 T3       D 07  100.50  1.099   110.45    1.00    0.50  0.800");

  // Listed again: the amount shows as -25.50.
  Session again;
  again.run(openItemDetailEdit, fileListing("3", "3"));
  EXPECT_EQ(linesOf(testing::readFile("LIST.TXT"))[1],
            "   3   123 12/31/89 INV12345 K 4   100.50  1.250   -25.50    1.00    0.07  0.800");
}

TEST_F(ItemfixTest, LineOneIsTheHeaderAndLinesPastTheEndGrowTheFile) {
  writeItemFile(10);
  std::string header = recordBytes(1);
  s.run(openItemDetailEdit,
        "{Enter}1{Enter}1{Enter}{Enter}"
        "1{Enter}{Enter}{Enter}HDR{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
        "40{Enter}7{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}"
        "{Enter}{Enter}{Enter}");
  EXPECT_EQ(s.last.next, "MENUHUB");
  std::string file = testing::readFile("AROPEN.QDX");
  // Writing record 40 into a file of 10 records extends it to 40 * 64 = 2560 bytes.
  ASSERT_EQ(file.size(), 40u * 64);
  EXPECT_EQ(file.substr(4, 8), "HDR     ");
  EXPECT_EQ(file.substr(0, 4), header.substr(0, 4));
  EXPECT_EQ(file.substr(12), header.substr(12, 52) + file.substr(64));
  // Record 40 from a buffer read past the end: zero bytes but customer 7.
  std::string r40 = file.substr(39 * 64);
  // Customer 7 is stored as 8.
  EXPECT_EQ(r40.substr(0, 2), encodeInt16(8));
  EXPECT_EQ(r40.substr(2), std::string(62, '\0'));
  // Records 11 to 39, the 29 between the old end and the new record, are zero bytes.
  EXPECT_EQ(file.substr(10 * 64, 29 * 64), std::string(29 * 64, '\0'));
}

// LIMIT is typed in place of a first line. With 50 records the limit is 51: an empty answer and 7
// both keep it, 250 is taken though the file is shorter, and 12.6 is rounded to 13.
TEST_F(ItemfixTest, LimitCommand) {
  struct Case {
    const char* answer;
    int stored;
  } cases[] = {{"7", 51}, {"", 51}, {"250", 250}, {"12.6", 13}};
  for (const Case& c : cases) {
    writeItemFile(50, [](Context&, const OpenItemRecord& r, int n) {
      if (n == 1) r.ticket.set("ABCDEFGH");  // bytes 4 to 11 of the header
    });
    std::string before = recordBytes(1);
    Session run;
    run.host.keepScreens = true;
    run.run(openItemDetailEdit, std::string("{Enter}LIMIT{Enter}") + c.answer + "{Enter}{Enter}{Enter}");
    std::string after = recordBytes(1);
    // The limit takes bytes 4 and 5 of the header, the start of what is the ticket in an item
    // record. The other six bytes of that place are blanked, which the letters put there before
    // make visible; the rest of the header stays.
    EXPECT_EQ(decodeInt16(after.substr(4, 2)), c.stored) << "answer '" << c.answer << "'";
    EXPECT_EQ(after.substr(6, 6), "      ");
    EXPECT_EQ(after.substr(0, 4), before.substr(0, 4));
    EXPECT_EQ(after.substr(12), before.substr(12));
    // The prompt, and the main screen again with the limit kept or changed.
    ASSERT_GE(run.host.screens.size(), 2u);
    std::string asked;
    for (const std::string& screen : run.host.screens)
      if (screen.find("ENTER NEW LIMIT") != std::string::npos) asked = screen;
    // The length counts bytes, not columns: the frame character takes three in UTF-8 and the text
    // up to the answer 39, together 42.
    EXPECT_EQ(testing::rowOf(asked, 11).substr(0, 42 + std::string(c.answer).size()),
              "║LIMIT =  51   ENTER NEW LIMIT or ENTER " + std::string(c.answer));
    std::string last = run.host.screens.back();
    char limit[32];
    std::snprintf(limit, sizeof limit, "║LIMIT = %6d  ", c.stored);
    EXPECT_EQ(testing::rowOf(last, 2).rfind(limit, 0), 0u) << testing::rowOf(last, 2);
  }
}

TEST_F(ItemfixTest, ChoosingFAgainAfterLimitReplacesTheOpenListingFile) {
  writeItemFile(5);
  // LIMIT goes back to the main screen with FIRST.TXT already opened by the first F. That file
  // stays empty, so the heading is not written on opening but only once a listing is made.
  s.run(openItemDetailEdit,
        "F{Enter}FIRST.TXT{Enter}LIMIT{Enter}{Enter}"
        "F{Enter}SECOND.TXT{Enter}2{Enter}3{Enter}{Enter}"
        "{Enter}{Enter}");
  EXPECT_EQ(s.last.next, "MENUHUB") << s.last.screen;
  EXPECT_TRUE(testing::fileThere("FIRST.TXT"));
  EXPECT_EQ(testing::readFile("FIRST.TXT"), "");
  EXPECT_EQ(listedLines("SECOND.TXT"), (std::vector<int>{2, 3}));
}

TEST_F(ItemfixTest, NumbersOutsideSixteenBitsStopWithOverflow) {
  writeItemFile(5);
  const std::string before = testing::readFile("AROPEN.QDX");
  // Each script stops at a different question. 32768 is the smallest number that no longer fits,
  // as a signed 16-bit number ends at 32767.
  const char* scripts[] = {
      "{Enter}40000{Enter}",                                 // first line
      "{Enter}1{Enter}99999{Enter}",                         // last line
      "{Enter}LIMIT{Enter}32768{Enter}",                     // limit stored
      "{Enter}1{Enter}1{Enter}{Enter}70000{Enter}",          // line to change
      "{Enter}1{Enter}1{Enter}{Enter}2{Enter}40000{Enter}",  // customer number
  };
  for (const char* script : scripts) {
    Session run;
    HeadlessResult r = run.run(openItemDetailEdit, script);
    EXPECT_TRUE(r.byError) << script;
    EXPECT_TRUE(r.next.empty()) << script;
    EXPECT_NE(r.report.find("Overflow"), std::string::npos) << script << ": " << r.report;
    EXPECT_NE(r.screen.find("Overflow in "), std::string::npos) << r.screen;
  }
  // Nothing was written by the stopped runs.
  EXPECT_EQ(testing::readFile("AROPEN.QDX"), before);
}

// Stands outside the fixture, so it writes its own control file. Both files must be in place
// before the session starts the program in that directory.
TEST(ItemfixTerminal, MainScreenAndAListingInARealTerminal) {
  if (!testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  testing::writeControlFile("  0701", {"NORTHWIND FUEL OIL"});
  writeItemFile(12);
  testing::TmuxSession term(dir.path(), "ITEMFIX");
  ASSERT_TRUE(term.waitFor("ON (S)CREEN")) << term.capture();
  std::string screen = term.capture();
  // 12 records, so the limit is 13.
  EXPECT_EQ(testing::rowOf(screen, 2).rfind("║LIMIT =     13", 0), 0u) << screen;
  EXPECT_NE(testing::rowOf(screen, 4).find("OPEN ITEM DETAIL EDIT"), std::string::npos);
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("ENTER FIRST LINE TO DISPLAY")) << term.capture();
  term.sendText("5");
  term.sendKeys("Enter");
  // The last line and the empty date are sent without waiting for their prompts; the next wait is
  // for the question that follows the listing.
  term.sendText("6");
  term.sendKeys("Enter");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("ENTER LINE TO CHANGE")) << term.capture();
  screen = term.capture();
  EXPECT_NE(screen.find("   6     6 01/15/90 T6"), std::string::npos) << screen;
  // No line to change: back to the main screen. The next Enter accepts the offered S.
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("OPEN ITEM DETAIL EDIT")) << term.capture();
  term.sendKeys("Enter");
  term.sendKeys("Enter");
  // An empty first line starts the menu in place of the program.
  EXPECT_TRUE(term.waitFor("MAIN MENU")) << term.capture();
}

}  // namespace
}  // namespace qdx
