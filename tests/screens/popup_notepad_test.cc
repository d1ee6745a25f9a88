// The pop-up note pad: loading, paging, editing and saving its text file.
#include "common/screens/popup_notepad.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/screens/popup_fixture.h"

namespace qdx {
namespace {

using testing::PopUpRun;

// Opens the note pad on `name` (typed over the offered "note.pad"), runs
// `keys` and leaves the menu.
PopUpRun& openPad(PopUpRun& run, const std::string& keys, const std::string& name = "") {
  std::string script = "3{Enter}";
  if (!name.empty())
    script += name + std::string(12 - name.size(), ' ') + "{Enter}";
  else
    script += "{Enter}";
  run.run(script + keys);
  return run;
}

std::string lines(int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) text += "line " + std::to_string(i) + "\r\n";
  return text;
}

TEST(NotePad, SavedUnchangedTheFileStaysTheSame) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  const std::string text = "CALL SMITH, FILL TANK, 150 GAL\r\n" + std::string(50, 'x') + "\r\n\r\nlast  \r\n";
  testing::writeFile("note.pad", text);
  PopUpRun run;
  openPad(run, "{Up}{Enter}{Up}{Up}{Down}{Esc}0{Enter}");
  EXPECT_EQ(testing::readFile("note.pad"), text);
}

TEST(NotePad, PageShowsLinesWholeAndTheFreeLineIsCurrent) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  testing::writeFile("note.pad", "CALL SMITH, FILL TANK, 150 GAL\r\nsecond\r\n");
  PopUpRun run;
  openPad(run, "");
  EXPECT_EQ(run.cells(2, 41, 36), "Enter Notepad File Name note.pad    ");
  EXPECT_EQ(run.cells(3, 41, 30), "CALL SMITH, FILL TANK, 150 GAL");  // the comma does not split it
  EXPECT_EQ(run.cells(4, 41, 6), "second");
  EXPECT_EQ(run.cx.screen.at(5, 41).ch, 177);  // the cursor waits on the free line
}

TEST(NotePad, ShortFileCountsAsEmptyAndIsReplaced) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  testing::writeFile("MEMO.TXT", "1234567");
  PopUpRun run;
  openPad(run, "NEW LINE{Enter}{Esc}0{Enter}", "MEMO.TXT");
  EXPECT_EQ(testing::readFile("MEMO.TXT"), "NEW LINE\r\n");
}

TEST(NotePad, EditsReplaceAppendAndDropOnUp) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  testing::writeFile("note.pad", lines(1, 3));
  PopUpRun run;
  // On the free line: "four" kept; Down appends an empty line; Up leaves an
  // edit of "X" dropped; on line 2 "L" replaces its first letter.
  openPad(run, "four{Enter}{Down}X{Up}{Up}{Up}{Up}L{Enter}{Esc}0{Enter}");
  EXPECT_EQ(testing::readFile("note.pad"), "line 1\r\nLine 2\r\nline 3\r\nfour\r\n\r\n");
}

TEST(NotePad, PagesOf19Lines) {
  testing::ScratchDir dir;
  testing::writePopAppFixture();
  testing::writeFile("note.pad", lines(1, 25));
  {
    PopUpRun run;  // the free line 26 begins the page shown
    openPad(run, "");
    EXPECT_EQ(run.cx.screen.at(3, 41).ch, 177);
    EXPECT_EQ(run.cells(4, 41, 39), std::string(39, ' '));
  }
  {
    PopUpRun run;  // Up on the first row: the 19 lines before, cursor on line 7
    openPad(run, "{Up}");
    EXPECT_EQ(run.cells(4, 41, 7), "line 8 ");
    EXPECT_EQ(run.cells(21, 41, 7), "line 25");
  }
  {
    PopUpRun run;  // Down from row 21 shows the page beginning with line 26
    openPad(run,
            "{Up}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}{Down}"
            "{Down}{Down}{Down}{Down}{Down}");
    EXPECT_EQ(run.cx.screen.at(3, 41).ch, 177);
    EXPECT_EQ(run.cells(4, 41, 39), std::string(39, ' '));
  }
}

}  // namespace
}  // namespace qdx
