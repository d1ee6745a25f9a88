/*
 * Edits cx.fieldText in place, one key at a time, until a key ends the field. Keys that only move
 * the cursor or change a character go back to the top of the loop; the others set cx.exitKey and
 * pass through finishField before returning. The cursor index counts from 1 and stays between 1
 * and one past the text's length.
 */
#include "programs/SVCHIST/report_field_editor.h"

#include <string>

#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"

namespace qdx::svchist {

namespace {

// The cursor cell: the shaded block on a blank, the character itself
// otherwise, and nothing but the cursor one place past the end.
void showCursor(Context& cx, int cursorIndex) {
  const std::string& text = cx.fieldText;
  if (cursorIndex > static_cast<int>(text.size())) {
    showFieldCursor(cx, cursorIndex, "");
    return;
  }
  char c = text[static_cast<std::size_t>(cursorIndex - 1)];
  showFieldCursor(cx, cursorIndex, std::string(1, c == ' ' ? box::kShade : c));
}

}  // namespace

void editReportField(Context& cx) {
  std::string& text = cx.fieldText;
  // Measured once, before the first key. The branches that give the text another length, END and
  // the single blank, leave the editor at once, so these two values hold as long as the loop runs.
  const int length = static_cast<int>(text.size());
  const int pastEnd = length + 1;
  int cursorIndex = 1;
  bool redraw = true;
  for (;;) {
    // An idle pass leaves redraw false, so waiting for a key repaints only the cursor; the whole
    // field is painted again after a key has been read.
    if (redraw) {
      showFieldReversed(cx);
      cx.exitKey = exitcode::kEnter;
      redraw = false;
    }
    showCursor(cx, cursorIndex);
    std::string k = readKey(cx);
    if (k.empty()) {
      idleForKey(cx, kFieldIdleMs);
      continue;
    }
    redraw = true;
    if (k.size() >= 2 && k[0] == '\0') {
      switch (k[1]) {
        case 'O':  // End
          text = "END";
          cx.exitKey = exitcode::kEnter;
          break;
        case 'G':
          cursorIndex = 1;
          continue;
        case 'M':
          if (cursorIndex < pastEnd) {
            ++cursorIndex;
            continue;
          }
          cx.exitKey = exitcode::kRightOut;
          break;
        case 'K':
          if (cursorIndex > 1) {
            --cursorIndex;
            continue;
          }
          cx.exitKey = exitcode::kLeftOut;
          break;
        case 'H':
        case 'I':
        case 'P':
        case 'Q':
          cx.exitKey = leavingKeyExit(k[1]);
          break;
        // Past the end there is no character to shift or remove, and the
        // field keeps its width.
        case 'R':
          insertFieldBlank(text, cursorIndex);
          continue;
        case 'S':
          deleteFieldChar(text, cursorIndex);
          continue;
        default:
          cx.exitKey = exitcode::kEnter;
          break;
      }
      finishField(cx);
      return;
    }
    const char c = k[0];
    if (c == '\r') {
      cx.exitKey = exitcode::kEnter;
    } else if (c == '\b') {
      if (cursorIndex > 1)
        --cursorIndex;
      else
        beep(cx);
      continue;
    } else if (c == '\x1b' || c == '^') {
      text = " ";
      cx.exitKey = exitcode::kEscape;
    } else if (c == '<') {
      cx.exitKey = kReportBackExit;
    } else {
      if (cursorIndex <= length) {
        text[static_cast<std::size_t>(cursorIndex - 1)] = c;
        ++cursorIndex;
      } else {
        beep(cx);
        // In an 8-character field a ninth character lands on the eighth, and the cursor stays at
        // 9. The length test keeps an empty field from being indexed at -1.
        if (length > 0) text[static_cast<std::size_t>(length - 1)] = c;
      }
      continue;
    }
    finishField(cx);
    return;
  }
}

void editReportFieldAt(Context& cx, int row, int column, const std::string& value) {
  cx.fieldRow = row;
  cx.fieldColumn = column;
  cx.fieldText = value;
  editReportField(cx);
}

}  // namespace qdx::svchist
