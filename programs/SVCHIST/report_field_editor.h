// editReportField: the service history report's own field editor.
//
// Same contract as editField (cx.fieldRow, cx.fieldColumn, cx.fieldText in;
// cx.fieldText and cx.exitKey out, the field shown in reverse video while
// edited and in the normal colours afterwards, the cursor left at column 1
// of the row below), with these differences:
//  - the cursor may stand one place past the last character: Right on the
//    last character moves there, Right there ends with 6;
//  - a typed character replaces the one under the cursor and moves right;
//    typed past the end it rings the bell and replaces the last character.
//    Every character but Enter, Backspace, ESC, "^" and "<" is typed in, so
//    there are no exit codes 3, 98 or code + 10;
//  - End makes the text exactly "END" and ends with 99, wherever the cursor;
//  - Backspace only moves the cursor left (the bell on the first character);
//  - ESC or "^" end with 1 and leave the text a single blank;
//  - "<" ends with 2 (kReportBackExit) and keeps the text;
//  - the shaded block marks the cursor only on a blank.
#pragma once

#include "common/foundation/context.h"

namespace qdx::svchist {

// The exit code of "<".
inline constexpr int kReportBackExit = 2;

void editReportField(Context& cx);

// Sets fieldRow, fieldColumn and fieldText (`value` as it is) and edits.
void editReportFieldAt(Context& cx, int row, int column, const std::string& value);

}  // namespace qdx::svchist
