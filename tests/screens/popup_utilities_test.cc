// The pop-up menu: its window, leaving it back to the interrupted field,
// and the typewriter, the command shell and the colour choice.
#include "common/screens/popup_utilities.h"

#include <gtest/gtest.h>

#include <string>

#include "programs/ACCTVIEW/status_inquiry.h"
#include "tests/screens/popup_fixture.h"

namespace qdx {
namespace {

using testing::popAppRecord;
using testing::PopUpRun;

TEST(PopUpMenu, WindowFromTheTextFileInItsColours) {
  testing::ScratchDir dir;
  testing::writePopAppFixture(" 7 1");
  PopUpRun run;
  run.run("");
  EXPECT_EQ(run.cells(1, 58, 22), popAppRecord(2, 22));
  EXPECT_EQ(run.cells(2, 58, 22), popAppRecord(3, 22));
  EXPECT_EQ(run.cells(3, 58, 22), "R0" + popAppRecord(5, 18) + "--");
  EXPECT_EQ(run.cells(11, 60, 18), popAppRecord(13, 18));
  EXPECT_EQ(run.cells(14, 60, 16), popAppRecord(14, 16));
  EXPECT_EQ(run.cells(15, 58, 22), popAppRecord(4, 22));
  EXPECT_EQ(run.cx.screen.at(1, 58).fg, 7);
  EXPECT_EQ(run.cx.screen.at(1, 58).bg, 1);
  EXPECT_EQ(run.cx.screen.at(14, 78).fg, 1);  // the answer's cell, reversed
  EXPECT_EQ(run.cx.screen.at(14, 78).bg, 7);
  EXPECT_EQ(run.cells(25, 72, 8), " WAIT.. ");
  EXPECT_EQ(run.cells(1, 1, 20), "STATUS SCREEN ROW 1 ");  // the rest of the screen stays
}

TEST(PopUpMenu, MissingTextFileIsCreatedAndShowsBlankWindows) {
  testing::ScratchDir dir;
  PopUpRun run;
  run.run("");
  EXPECT_EQ(run.cells(1, 58, 22), std::string(22, ' '));
  EXPECT_EQ(run.cells(5, 60, 18), std::string(18, ' '));
  EXPECT_TRUE(testing::fileThere("POPAPP.EXE"));  // new files get upper-case names
  EXPECT_EQ(run.cx.screen.at(1, 58).bg, 0);       // no colours recorded: 7 on 0
}

TEST(PopUpMenu, LeavingGivesBackTheScreenAndTheField) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  PopUpRun run;
  run.calendar.daysInMonth[2] = 29;
  // A choice above 6 asks again; the calendar and the adding machine come
  // and go; 0 leaves.
  run.run("9{Enter}2{Enter}{Esc}1{Enter}5+{Esc}0{Enter}");
  EXPECT_FALSE(run.result.inputEnded);
  EXPECT_EQ(run.result.screen, run.before);
  EXPECT_EQ(run.cx.fieldRow, 12);
  EXPECT_EQ(run.cx.fieldColumn, 30);
  EXPECT_EQ(run.cx.fieldText, "SMITH     ");
  // The caller's own screen save is the one it had.
  EXPECT_EQ(run.cx.regionTop, 2);
  EXPECT_EQ(run.cx.regionRight, 76);
  EXPECT_EQ(run.cx.channels[7].kind, ChannelKind::Closed);
  EXPECT_EQ(run.cx.channels[5].kind, ChannelKind::Closed);
}

TEST(PopUpMenu, MonthLengthsAreResetOnOpening) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  PopUpRun run;
  run.calendar.daysInMonth[2] = 29;
  run.calendar.daysInMonth[4] = 31;
  run.run("0{Enter}");
  EXPECT_EQ(run.calendar.daysInMonth[2], 28);
  EXPECT_EQ(run.calendar.daysInMonth[4], 30);
}

TEST(Typewriter, EachLineGoesToThePrinter) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  {
    PopUpRun run;
    run.run("4{Enter}DEAR MR. SMITH,{Enter}");
    EXPECT_EQ(run.cells(2, 30, 15), "TYPEWRITER MODE");
    EXPECT_EQ(run.cells(3, 2, 16), "DEAR MR. SMITH, ");
    EXPECT_EQ(run.host.printed, "DEAR MR. SMITH,\r\n");
  }
  {
    PopUpRun run;
    run.run("4{Enter}ONE{Enter}{Enter}TWO{Esc}0{Enter}");
    EXPECT_EQ(run.host.printed, "ONE\r\n\r\n");  // the line left with ESC is not printed
  }
}

// Keeps the screen as it is when the shell starts.
class ShellHost : public HeadlessHost {
 public:
  const Screen* screen = nullptr;
  std::string atShell;
  int runShell(const std::string& command) override {
    atShell = screenText(*screen);
    return HeadlessHost::runShell(command);
  }
};

TEST(CommandShell, MessageThenAnInteractiveShellThenTheMenu) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  ShellHost host;
  host.addKeys("5{Enter}");
  Context cx;
  host.screen = &cx.screen;
  (void)runHeadless(host, cx, [](Context& c) {
    testing::drawStatusScreen(c);
    SeasonCalendar calendar;
    showPopUpMenu(c, calendar);
  });
  ASSERT_EQ(host.shellCommands.size(), 1u);
  EXPECT_EQ(host.shellCommands[0], "");
  EXPECT_EQ(testing::rowOf(host.atShell, 1), std::string(19, ' ') + popAppRecord(40));
  EXPECT_EQ(testing::rowOf(host.atShell, 2), "");
  // Afterwards the screen is back with the menu over it.
  EXPECT_EQ(testing::rowOf(screenText(cx.screen), 12).substr(0, 20), "STATUS SCREEN ROW 12");
  EXPECT_EQ(cx.screen.at(1, 58).ch, 'R');
}

TEST(ColourChoice, WrittenBackToRecordOne) {
  testing::ScratchDir dir;
  testing::writePopAppFixture(" 7 1");
  {
    PopUpRun run;
    run.run("6{Enter}");
    EXPECT_EQ(run.cells(2, 59, 20), popAppRecord(42, 20));
    EXPECT_EQ(run.cells(13, 59, 20), popAppRecord(53, 20));
    EXPECT_EQ(run.cells(4, 65, 1), "7");  // the foreground field holds " 7"
  }
  PopUpRun run;
  run.run("6{Enter}14{Enter} 3{Enter}");
  EXPECT_EQ(testing::readFile("POPAPP.exe").substr(0, 32), "14 3" + std::string(28, ' '));
  EXPECT_EQ(run.cx.screen.at(1, 58).fg, 14);  // the menu is drawn again in them
  EXPECT_EQ(run.cx.screen.at(1, 58).bg, 3);
}

TEST(ColourChoice, EscKeepsTheColours) {
  testing::ScratchDir dir;
  testing::writePopAppFixture(" 7 1");
  PopUpRun run;
  run.run("6{Enter}14{Esc}0{Enter}");
  EXPECT_EQ(testing::readFile("POPAPP.exe").substr(0, 4), " 7 1");
}

// Ctrl-P from a field of the status program: the menu comes and goes and
// the field goes on being edited where it was.
TEST(PopUpMenu, FromTheStatusProgramTheFieldGoesOn) {
  testing::ScratchDir dir;
  testing::writeControlFile(" ", {"DEMO FUEL CO."});
  testing::writePopAppFixture();
  testing::Session session;
  session.host.setClock(2028, 2, 10);
  session.run(customerStatusInquiry, "{Ctrl-P}2{Enter}{Esc}0{Enter}P");
  EXPECT_TRUE(session.last.inputEnded);
  EXPECT_EQ(session.cx.fieldRow, 7);
  EXPECT_EQ(session.cx.fieldColumn, 38);
  EXPECT_EQ(session.cx.fieldText, "P");
  EXPECT_EQ(session.cx.screen.at(1, 58).ch, 205);  // the main frame, no menu
}

}  // namespace
}  // namespace qdx
