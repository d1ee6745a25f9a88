// The field editor's keys, as a table of (start text, keys, resulting text,
// cursor position, exit code).
#include "common/screens/field_editor.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/foundation/console.h"
#include "common/foundation/program_control.h"
#include "host/headless_backend.h"

namespace qdx {
namespace {

struct EditCase {
  const char* start;
  const char* keys;
  const char* text;
  int cursorColumn;  // screen column of the cursor cell before leaving, 0 = not checked
  int exitKey;
};

// Shown in test names and failure messages as the start text and keys.
void PrintTo(const EditCase& c, std::ostream* os) { *os << '"' << c.start << "\" " << c.keys; }

// Edits at row 5, column 10; after the keys an extra {Enter} (or nothing,
// when the case already leaves) ends the field.
class FieldEditorTable : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldEditorTable, Edits) {
  const EditCase& c = GetParam();
  HeadlessHost host;
  host.addKeys(c.keys);
  Context cx;
  cx.host = &host;
  cx.fieldRow = 5;
  cx.fieldColumn = 10;
  cx.fieldText = c.start;
  int column = 0;
  try {
    editField(cx);
  } catch (const InputEnded&) {
    column = cx.screen.column;  // still editing: where the cursor stands
    cx.exitKey = -1;
  }
  EXPECT_EQ(cx.fieldText, c.text);
  EXPECT_EQ(cx.exitKey, c.exitKey);
  if (c.cursorColumn) {
    EXPECT_EQ(column, c.cursorColumn);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FieldEditorTable,
    ::testing::Values(
        // End on the first character stores END; elsewhere it only moves.
        EditCase{"ABC", "{End}", "END", 0, 99}, EditCase{"ABC", "{Right}{Right}{End}", "ABC", 12, -1},
        EditCase{"ABC", "{Right}{End}", "ABC", 12, -1},
        // A one-character field.
        EditCase{"A", "{End}", "E", 0, 99}, EditCase{"A", "{Right}", "A", 0, 6}, EditCase{"A", "{Left}", "A", 0, 4},
        // Typing replaces and the cursor stops on the last character.
        EditCase{"ABC", "XY", "XYC", 12, -1}, EditCase{"ABC", "XYZUV", "XYV", 12, -1},
        // Ins and Del keep the width.
        EditCase{"ABC", "{Ins}", " AB", 10, -1}, EditCase{"ABC", "{Del}", "BC ", 10, -1},
        // Backspace blanks the character under the cursor, then moves left.
        EditCase{"ABC", "{Right}{Bksp}", "A C", 10, -1}, EditCase{"ABC", "{Bksp}", " BC", 10, -1},
        // Exit codes.
        EditCase{"ABC", "{Tab}", "ABC", 0, 19}, EditCase{"ABC", "{Ctrl-A}", "ABC", 0, 11},
        EditCase{"ABC", "{Ctrl-O}", "ABC", 0, 25}, EditCase{"ABC", "{Ctrl-P}", "ABC", 0, 26},
        EditCase{"ABC", "{F1}", "ABC", 0, 99}, EditCase{"ABC", "{Ctrl-Left}", "ABC", 0, 99},
        EditCase{"ABC", "{Enter}", "ABC", 0, 99}, EditCase{"ABC", "X{Esc}", "XBC", 0, 1},
        EditCase{"ABC", "^", "ABC", 0, 1}, EditCase{"ABC", "@", "ABC", 0, 3}, EditCase{"ABC", "?", "ABC", 0, 98},
        EditCase{"ABC", "{Up}", "ABC", 0, 5}, EditCase{"ABC", "{Down}", "ABC", 0, 7},
        EditCase{"ABC", "{PgUp}", "ABC", 0, 8}, EditCase{"ABC", "{PgDn}", "ABC", 0, 9},
        EditCase{"ABC", "{Right}{Right}{Right}", "ABC", 0, 6}, EditCase{"ABC", "{Right}{Home}{Left}", "ABC", 0, 4},
        // An empty field takes no typing.
        EditCase{"", "X{Enter}", "", 0, 99}));

TEST(FieldEditor, LeavingWritesNormalColoursAndMovesToTheNextRow) {
  HeadlessHost host;
  host.addKeys("Z{Enter}");
  Context cx;
  cx.host = &host;
  cx.settings.textColor = 14;
  cx.settings.backColor = 1;
  editFieldAt(cx, 5, 10, "ABC", 3);
  EXPECT_EQ(cx.screen.at(5, 10).ch, 'Z');
  EXPECT_EQ(cx.screen.at(5, 10).fg, 14);
  EXPECT_EQ(cx.screen.at(5, 12).bg, 1);
  EXPECT_EQ(cx.screen.row, 6);
  EXPECT_EQ(cx.screen.column, 1);
}

TEST(FieldEditor, EscLeavesOnlyTheFirstCellInNormalColours) {
  HeadlessHost host;
  host.addKeys("{Esc}");
  Context cx;
  cx.host = &host;
  cx.settings.textColor = 7;
  cx.settings.backColor = 0;
  editFieldAt(cx, 5, 10, "ABC", 3);
  EXPECT_EQ(cx.screen.at(5, 10).ch, ' ');
  EXPECT_EQ(cx.screen.at(5, 10).fg, 7);
  EXPECT_EQ(cx.screen.at(5, 11).ch, 'B');
  EXPECT_EQ(cx.screen.at(5, 11).fg, 0);  // still reverse video
  EXPECT_EQ(cx.screen.at(5, 11).bg, 7);
}

TEST(FieldEditor, CursorOnABlankShowsTheShadedBlockAndBackspaceAtStartBeeps) {
  HeadlessHost host;
  host.addKeys("{Bksp}");
  Context cx;
  cx.host = &host;
  cx.fieldRow = 2;
  cx.fieldColumn = 2;
  cx.fieldText = "  ";
  EXPECT_THROW(editField(cx), InputEnded);
  EXPECT_EQ(cx.screen.at(2, 2).ch, 177);
  EXPECT_EQ(cx.screen.at(2, 2).fg, 16);  // blinking
  EXPECT_EQ(host.beeps, 1);
}

}  // namespace
}  // namespace qdx
