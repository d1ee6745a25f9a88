// editReportField, where it differs from editField: a table of (start
// text, keys, resulting text, cursor column, exit code, bells).
#include "programs/SVCHIST/report_field_editor.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/foundation/program_control.h"
#include "host/headless_backend.h"

namespace qdx::svchist {
namespace {

struct ReportEditCase {
  const char* start;
  const char* keys;
  const char* text;
  int cursorColumn;  // screen column of the cursor while still editing, 0 = not checked
  int exitKey;       // -1: still editing when the keys ran out
  int beeps;
};

// Shown in test names and failure messages as the start text and keys.
void PrintTo(const ReportEditCase& c, std::ostream* os) { *os << '"' << c.start << "\" " << c.keys; }

// The field starts at row 5, column 10 (ABC covers columns 10 to 12, the
// place past the end is column 13).
class ReportFieldEditorTable : public ::testing::TestWithParam<ReportEditCase> {};

TEST_P(ReportFieldEditorTable, Edits) {
  const ReportEditCase& c = GetParam();
  HeadlessHost host;
  host.addKeys(c.keys);
  Context cx;
  cx.host = &host;
  cx.fieldRow = 5;
  cx.fieldColumn = 10;
  cx.fieldText = c.start;
  int column = 0;
  try {
    editReportField(cx);
  } catch (const InputEnded&) {
    column = cx.screen.column;
    cx.exitKey = -1;
  }
  EXPECT_EQ(cx.fieldText, c.text);
  EXPECT_EQ(cx.exitKey, c.exitKey);
  EXPECT_EQ(host.beeps, c.beeps);
  if (c.cursorColumn) {
    EXPECT_EQ(column, c.cursorColumn);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Differences, ReportFieldEditorTable,
    ::testing::Values(
        // Right reaches the place past the end, and leaves only from there.
        ReportEditCase{"ABC", "{Right}{Right}{Right}", "ABC", 13, -1, 0},
        ReportEditCase{"ABC", "{Right}{Right}{Right}{Right}", "ABC", 0, 6, 0},
        // End makes exactly END from anywhere.
        ReportEditCase{"ABCDEF", "{Right}{Right}{End}", "END", 0, 99, 0}, ReportEditCase{"A", "{End}", "END", 0, 99, 0},
        // Backspace moves only; on the first character it rings.
        ReportEditCase{"ABC", "{Right}{Right}{Bksp}", "ABC", 11, -1, 0},
        ReportEditCase{"ABC", "{Bksp}", "ABC", 10, -1, 1},
        // ESC and ^ leave a single blank.
        ReportEditCase{"ABC", "X{Esc}", " ", 0, 1, 0}, ReportEditCase{"ABC", "^", " ", 0, 1, 0},
        // "<" steps back with the text kept.
        ReportEditCase{"ABC", "X<", "XBC", 0, 2, 0},
        // Typing moves on to the place past the end; typed there it rings
        // and replaces the last character.
        ReportEditCase{"ABC", "XYZ", "XYZ", 13, -1, 0}, ReportEditCase{"ABC", "XYZUV", "XYV", 13, -1, 2},
        // What editField takes as exits is typed in here.
        ReportEditCase{"ABC", "?@{Tab}{Enter}", "?@\t", 0, 99, 0},
        // Del on the first character as in editField; Ins and Del past the
        // end keep the width.
        ReportEditCase{"ABC", "{Del}{Enter}", "BC ", 0, 99, 0}, ReportEditCase{"ABC", "{End}", "END", 0, 99, 0},
        ReportEditCase{"ABC", "{Right}{Right}{Right}{Ins}{Del}{Enter}", "ABC", 0, 99, 0},
        // The exits editField has as well.
        ReportEditCase{"ABC", "{Left}", "ABC", 0, 4, 0}, ReportEditCase{"ABC", "{PgUp}", "ABC", 0, 8, 0},
        ReportEditCase{"ABC", "{PgDn}", "ABC", 0, 9, 0}, ReportEditCase{"ABC", "{F1}", "ABC", 0, 99, 0}));

TEST(ReportFieldEditor, ShadedBlockOnlyOnABlank) {
  HeadlessHost host;
  host.addKeys("{Right}");
  Context cx;
  cx.host = &host;
  cx.fieldRow = 5;
  cx.fieldColumn = 10;
  cx.fieldText = std::string("A\x01 ", 3);
  try {
    editReportField(cx);
  } catch (const InputEnded&) {
  }
  // The cursor on the control character shows it; editField would show the
  // block there.
  EXPECT_EQ(cx.screen.at(5, 11).ch, 1);
  host.addKeys("{Right}{Right}");
  try {
    editReportField(cx);
  } catch (const InputEnded&) {
  }
  EXPECT_EQ(cx.screen.at(5, 12).ch, 177);
}

}  // namespace
}  // namespace qdx::svchist
