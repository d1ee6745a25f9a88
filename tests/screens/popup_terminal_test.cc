// The pop-up utilities in a real 80x25 terminal: Ctrl-P in the status
// program on the demo installation, the command shell and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"

namespace qdx::testing {
namespace {

TEST(PopUpTerminal, ShellFromCtrlPAndBackToTheField) {
  if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  std::string demo = std::string(QDX_BIN_DIR) + "/qdxtool demo " + dir.path() + " > /dev/null";
  ASSERT_EQ(std::system(demo.c_str()), 0) << "the demo installation could not be made";

  TmuxSession term(dir.path(), "ACCTVIEW", "SHELL=/bin/sh");
  ASSERT_TRUE(term.waitFor("ON (S)CREEN , (P)RINTER or (F)ILE   S")) << term.capture();

  term.sendKeys("C-p");
  ASSERT_TRUE(term.waitFor("COMMAND SHELL")) << term.capture();
  term.sendText("5");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("TYPE EXIT TO RETURN TO PROGRAM")) << term.capture();
  term.sendText("echo shell-$((6*7))");
  term.sendKeys("Enter");
  ASSERT_TRUE(term.waitFor("shell-42")) << term.capture();
  term.sendText("exit");
  term.sendKeys("Enter");

  // The status screen is back under the menu.
  ASSERT_TRUE(term.waitFor("CUSTOMER  STATUS")) << term.capture();
  std::string screen = term.capture();
  EXPECT_NE(screen.find("COMMAND SHELL"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("shell-42"), std::string::npos) << screen;

  // 0 leaves the menu; the output field takes the next key.
  term.sendText("0");
  term.sendKeys("Enter");
  term.sendText("P");
  ASSERT_TRUE(term.waitFor("(P)RINTER or (F)ILE   P")) << term.capture();
  screen = term.capture();
  EXPECT_EQ(screen.find("COMMAND SHELL"), std::string::npos) << screen;
  EXPECT_NE(screen.find("ENTER WHERE YOU WISH THE REPORT PRINTED"), std::string::npos) << screen;
  EXPECT_TRUE(term.running());
}

}  // namespace
}  // namespace qdx::testing
