// The main menu, headless and in a real 80x25 terminal, and the batch mode
// that runs it from standard input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "common/screens/settings.h"
#include "tests/support/installation.h"
#include "tests/support/tmux_session.h"

namespace qdx {
namespace {

using testing::ScratchDir;

std::string run(const std::string& command, int* status) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    *status = WEXITSTATUS(pclose(p));
  }
  return out;
}

TEST(MenuhubTerminal, FrameTitleAndKeysInARealTerminal) {
  if (!testing::tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
  ScratchDir dir;
  testing::writeControlFile("  1401", {"NORTHWIND FUEL OIL"});
  testing::TmuxSession term(dir.path(), "MENUHUB");
  ASSERT_TRUE(term.waitFor("MAIN MENU")) << term.capture();
  std::string screen = term.capture();
  EXPECT_NE(screen.find("╔" + std::string() + "══"), std::string::npos) << screen;
  EXPECT_EQ(
      testing::rowOf(screen, 1), "╔" + [] {
        std::string s;
        for (int i = 0; i < 78; ++i) s += "═";
        return s;
      }() + "╗");
  // The title is centred in the band: 18 characters from column 31.
  EXPECT_EQ(testing::rowOf(screen, 2).find("NORTHWIND FUEL OIL"), std::string("║").size() + 29) << screen;
  EXPECT_NE(screen.find("1  ACCTVIEW"), std::string::npos);
  // Keys reach the field editor: an arrow leaves the choice field without
  // effect, ESC (exit code 1) ends the menu like Q.
  term.sendKeys("Up");
  term.sendText("7");
  ASSERT_TRUE(term.waitFor("Your choice: 7")) << term.capture();
  term.sendKeys("Escape");
  for (int i = 0; i < 100 && term.running(); ++i) usleep(20000);
  EXPECT_FALSE(term.running()) << term.capture();
}

TEST(MenuhubBatch, RunsFromStandardInputAndPrintsTheLastScreen) {
  ScratchDir dir;
  testing::writeControlFile("  0701", {"NORTHWIND FUEL OIL"});
  int status = -1;
  std::string out = run("printf '9{Enter}' | QDX_BATCH=1 " + std::string(QDX_BIN_DIR) + "/MENUHUB", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("MAIN MENU"), std::string::npos) << out;
  EXPECT_NE(out.find("Your choice:"), std::string::npos) << out;
  // 25 lines of screen.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 25);
}

TEST(MenuhubBatch, ChainedProgramsShareOneInput) {
  ScratchDir dir;
  testing::writeControlFile("  0701", {"NORTHWIND FUEL OIL"});
  int status = -1;
  // HOUSKEEP's Q goes back to MENUHUB, which reads the rest of the input.
  std::string out = run("printf '8{Enter}Q{Enter}Z' | QDX_BATCH=1 " + std::string(QDX_BIN_DIR) + "/MENUHUB", &status);
  EXPECT_EQ(status, 0);
  EXPECT_NE(out.find("MAIN MENU"), std::string::npos) << out;
  EXPECT_NE(out.find("Z"), std::string::npos) << out;
}

}  // namespace
}  // namespace qdx
