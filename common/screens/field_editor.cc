/*
 * Edits one fixed-width field on the screen, a key at a time, and tells the caller through an exit
 * code how the field was left. editField polls the keyboard, changes cx.fieldText directly and
 * repaints it after a key that keeps the field open. Edits overwrite, blank or shift characters
 * inside the width, so cursorIndex stays between 1 and the length, or at 1 in an empty field. Keys
 * that leave go through finishField, apart from the escape branch.
 */
#include "common/screens/field_editor.h"

#include <string>

#include "common/foundation/console.h"
#include "common/foundation/keyboard.h"
#include "common/screens/frame.h"
#include "common/screens/settings.h"

namespace qdx {

namespace {

void showCursor(Context& cx, int cursorIndex) {
  if (cx.fieldText.empty()) return;
  unsigned char c = static_cast<unsigned char>(cx.fieldText[static_cast<std::size_t>(cursorIndex - 1)]);
  // A blank would be invisible under the cursor, so a shaded cell stands in for it; the field text
  // itself is untouched.
  if (c <= ' ') c = static_cast<unsigned char>(box::kShade);
  showFieldCursor(cx, cursorIndex, std::string(1, static_cast<char>(c)));
}

}  // namespace

void showFieldReversed(Context& cx) {
  setColors(cx, cx.settings.backColor, cx.settings.textColor);
  writeAt(cx, cx.fieldRow, cx.fieldColumn, cx.fieldText);
}

void showFieldCursor(Context& cx, int cursorIndex, std::string_view shown) {
  setColors(cx, cx.settings.backColor + 16, cx.settings.textColor);
  if (!shown.empty()) writeAt(cx, cx.fieldRow, cx.fieldColumn + cursorIndex - 1, shown);
  placeCursor(cx, cx.fieldRow, cx.fieldColumn + cursorIndex - 1);
}

void finishField(Context& cx) {
  useNormalColors(cx);
  writeAt(cx, cx.fieldRow, cx.fieldColumn, cx.fieldText);
  newLine(cx);
}

void insertFieldBlank(std::string& text, int cursorIndex) {
  const int length = static_cast<int>(text.size());
  if (cursorIndex < 1 || cursorIndex > length) return;
  // The copied tail is one character short, which keeps the length: ABCD at index 2 becomes "A
  // BC".
  text = text.substr(0, cursorIndex - 1) + " " + text.substr(cursorIndex - 1, length - cursorIndex);
}

void deleteFieldChar(std::string& text, int cursorIndex) {
  const int length = static_cast<int>(text.size());
  if (cursorIndex < 1 || cursorIndex > length) return;
  text = text.substr(0, cursorIndex - 1) + text.substr(cursorIndex) + " ";
}

int leavingKeyExit(char scanCode) {
  switch (scanCode) {
    case 'H':
      return exitcode::kUp;
    case 'I':
      return exitcode::kPgUp;
    case 'P':
      return exitcode::kDown;
    case 'Q':
      return exitcode::kPgDn;
    default:
      return 0;
  }
}

void editField(Context& cx) {
  std::string& text = cx.fieldText;
  const int length = static_cast<int>(text.size());
  int cursorIndex = 1;
  bool redraw = true;
  for (;;) {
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
    // A zero byte first marks a key without a character, identified by its second byte. In the
    // switch, continue goes on editing, while break leads to finishField and the return.
    if (k.size() >= 2 && k[0] == '\0') {
      switch (k[1]) {
        case 'O':  // End
          if (cursorIndex == 1) {
            // Only the first three characters are replaced, so 12345 becomes END45; a narrower
            // field takes as much of END as fits.
            text.replace(0, std::min<std::size_t>(3, text.size()), std::string("END").substr(0, std::min(3, length)));
            cx.exitKey = exitcode::kEnter;
            finishField(cx);
            return;
          }
          cursorIndex = length;
          continue;
        case 'G':
          cursorIndex = 1;
          continue;
        case 'M':
          if (cursorIndex < length) {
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
        case 'R':  // Ins
          insertFieldBlank(text, cursorIndex);
          continue;
        case 'S':  // Del
          deleteFieldChar(text, cursorIndex);
          continue;
        default:
          cx.exitKey = exitcode::kEnter;
          break;
      }
      finishField(cx);
      return;
    }
    unsigned char c = static_cast<unsigned char>(k[0]);
    if (c == 13) {
      cx.exitKey = exitcode::kEnter;
    } else if (c == 8) {
      // The cell under the cursor is blanked before the move and nothing shifts left: ABC with the
      // cursor on C becomes "AB " with the cursor on B.
      if (length > 0) text[static_cast<std::size_t>(cursorIndex - 1)] = ' ';
      if (cursorIndex > 1)
        --cursorIndex;
      else
        beep(cx);
      continue;
    } else if (c == 27 || c == '^') {
      cx.exitKey = exitcode::kEscape;
      useNormalColors(cx);
      writeAt(cx, cx.fieldRow, cx.fieldColumn, " ");
      newLine(cx);
      return;
    } else if (c == '@') {
      cx.exitKey = exitcode::kAt;
    } else if (c < ' ') {
      cx.exitKey = c + 10;
    } else if (c == '?') {
      cx.exitKey = exitcode::kHelp;
    } else {
      if (length == 0) {
        beep(cx);
      } else {
        text[static_cast<std::size_t>(cursorIndex - 1)] = static_cast<char>(c);
        // On the last cell the cursor stays put, so 123 typed into a field of width 2 leaves 13.
        if (cursorIndex < length) ++cursorIndex;
      }
      continue;
    }
    finishField(cx);
    return;
  }
}

void editFieldAt(Context& cx, int row, int column, const std::string& value, int width) {
  cx.fieldRow = row;
  cx.fieldColumn = column;
  // Padding by the full width before the cut handles short and long values alike; a width of 0 or
  // less gives an empty field.
  cx.fieldText = (value + std::string(static_cast<std::size_t>(width > 0 ? width : 0), ' '))
                     .substr(0, static_cast<std::size_t>(width > 0 ? width : 0));
  editField(cx);
}

}  // namespace qdx
