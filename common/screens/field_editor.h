// editField: the field input editor through which all keyboard entry on the
// programs' screens goes.
//
// In:  cx.fieldRow, cx.fieldColumn, cx.fieldText (its length is the field
//      width and never changes).
// Out: cx.fieldText as edited (also after ESC), cx.exitKey:
//   1 ESC or "^"; 3 "@"; 4 Left on the first character; 5 Up; 6 Right on
//   the last character; 7 Down; 8 PgUp; 9 PgDn; 98 "?"; 99 Enter, End on the
//   first character (which stores "END") and any other key without a
//   character; code + 10 for other control characters (Tab 19, Ctrl-O 25,
//   Ctrl-P 26).
// The field is shown in reverse video while edited and in the normal colours
// afterwards, with the cursor left at column 1 of the row below; after ESC
// only the field's first cell is written back (a blank in the normal
// colours) and the rest stays in reverse video.
#pragma once

#include <string>
#include <string_view>

#include "common/foundation/context.h"

namespace qdx {

namespace exitcode {
inline constexpr int kEscape = 1;
inline constexpr int kAt = 3;
inline constexpr int kLeftOut = 4;
inline constexpr int kUp = 5;
inline constexpr int kRightOut = 6;
inline constexpr int kDown = 7;
inline constexpr int kPgUp = 8;
inline constexpr int kPgDn = 9;
inline constexpr int kTab = 19;
inline constexpr int kCtrlO = 25;
inline constexpr int kCtrlP = 26;
inline constexpr int kHelp = 98;
inline constexpr int kEnter = 99;
// Screens treat codes below this as a step back.
inline constexpr int kStepBackBelow = 6;
}  // namespace exitcode

void editField(Context& cx);

// Sets up and edits one field: fieldRow, fieldColumn and fieldText (the
// value padded or cut to `width`) are set, then editField runs.
void editFieldAt(Context& cx, int row, int column, const std::string& value, int width);

// The steps of editField that a program's own variant of the editor shares,
// so that both look and leave a field alike.
//
// How long the editor sleeps between two polls while nothing is typed.
inline constexpr int kFieldIdleMs = 500;
// Writes fieldText at (fieldRow, fieldColumn) in reverse video.
void showFieldReversed(Context& cx);
// Writes `shown` blinking in reverse video in the field's cell
// `cursorIndex` (1-based; one past the end is allowed) and puts the cursor
// there. An empty `shown` only places the cursor.
void showFieldCursor(Context& cx, int cursorIndex, std::string_view shown);
// Leaves the field: fieldText in the normal colours, cursor at column 1 of
// the row below.
void finishField(Context& cx);
// Ins and Del on a field text of fixed width: a blank inserted at
// `cursorIndex` (the last character dropped), or the character there removed
// (a blank appended). An index outside the text leaves it unchanged.
void insertFieldBlank(std::string& text, int cursorIndex);
void deleteFieldChar(std::string& text, int cursorIndex);

// The exit code of a key without a character that always leaves a field
// (Up 5, PgUp 8, Down 7, PgDn 9) by its scan code character, or 0.
int leavingKeyExit(char scanCode);

}  // namespace qdx
