/*
 * Edits a text file a line at a time on a paged window. The whole file is loaded into the pad's
 * lines, changed there, and written back only on ESC. Two line numbers counted from 1 steer
 * everything: top, the line on the first row, and current, the line being edited, which may be one
 * past the last line. The move functions keep current within the page that starts at top, since
 * the edit row is worked out from their difference.
 */
#include "common/screens/popup_notepad.h"

#include <algorithm>
#include <string>

#include "common/foundation/console.h"
#include "common/foundation/record_file.h"
#include "common/foundation/text_file.h"
#include "common/foundation/text_ops.h"
#include "common/screens/field_editor.h"
#include "common/screens/frame.h"

namespace qdx {

namespace {

constexpr int kFirstRow = 3;
constexpr int kLastRow = kFirstRow + kNotePageLines - 1;
constexpr int kColumn = 41;
constexpr int kWidth = 39;
// A file this short holds no note: the pad starts empty.
constexpr double kEmptyFileBytes = 8;

std::string fitted(const std::string& text) { return (text + std::string(kWidth, ' ')).substr(0, kWidth); }

// Line numbers past the end give an empty text, which draws the free line and the blank rows below
// it.
std::string lineAt(const NotePad& pad, int n) {
  return n >= 1 && n <= static_cast<int>(pad.lines.size()) ? pad.lines[static_cast<std::size_t>(n - 1)] : "";
}

void showPage(Context& cx, const NotePad& pad) {
  for (int row = kFirstRow; row <= kLastRow; ++row)
    writeAt(cx, row, kColumn, fitted(lineAt(pad, pad.top + row - kFirstRow)));
}

// Keeps the edit of the current line. A line whose field came back as it
// was shown keeps its own text, so that long lines and trailing blanks are
// not cut by passing over them with Enter.
void keepEdit(NotePad& pad, const std::string& edited) {
  const std::size_t i = static_cast<std::size_t>(pad.current - 1);
  if (i == pad.lines.size()) {
    pad.lines.push_back(trimRight(edited));
  } else if (edited != fitted(pad.lines[i])) {
    pad.lines[i] = trimRight(edited);
  }
}

void moveDown(NotePad& pad, int row) {
  // Below the last line the free line becomes an (empty) line of the pad.
  if (pad.current > static_cast<int>(pad.lines.size())) pad.lines.emplace_back();
  ++pad.current;
  if (row == kLastRow) pad.top = pad.current;
}

void moveUp(NotePad& pad, int row) {
  if (row == kFirstRow) {
    pad.top = std::max(1, pad.top - kNotePageLines);
    pad.current = pad.top;
  } else {
    --pad.current;
  }
}

}  // namespace

NotePad loadNotePad(Context& cx, const std::string& name) {
  NotePad pad;
  closeFile(cx, kPopUpFileChannel);
  if (fileExists(cx, name)) {
    // Records of one byte, opened just to measure the file before it is read as text.
    openRecordFile(cx, kPopUpFileChannel, name, 1);
    const double bytes = fileLength(cx, kPopUpFileChannel);
    closeFile(cx, kPopUpFileChannel);
    if (bytes > kEmptyFileBytes) {
      openTextInput(cx, kPopUpFileChannel, name);
      while (!atEndOfFile(cx, kPopUpFileChannel)) pad.lines.push_back(readLine(cx, kPopUpFileChannel));
      closeFile(cx, kPopUpFileChannel);
    }
  }
  pad.current = static_cast<int>(pad.lines.size()) + 1;
  // A pad that fills a page or more opens with its free line on the first row.
  if (pad.current > kNotePageLines) pad.top = pad.current;
  return pad;
}

void saveNotePad(Context& cx, const std::string& name, const NotePad& pad) {
  closeFile(cx, kPopUpFileChannel);
  openTextOutput(cx, kPopUpFileChannel, name);
  for (const std::string& line : pad.lines) writeLine(cx, kPopUpFileChannel, line);
  closeFile(cx, kPopUpFileChannel);
}

void runNotePad(Context& cx, const PopColors& colors) {
  usePopColors(cx, colors);
  drawBoxAt(cx, 1, 40, 39, 20);
  writeAt(cx, 2, 41, "Enter Notepad File Name ");
  editFieldAt(cx, 2, 65, "note.pad    ", 12);
  const std::string name = trim(cx.fieldText);
  if (cx.exitKey == exitcode::kEscape || name.empty()) return;

  NotePad pad = loadNotePad(cx, name);
  for (;;) {
    usePopColors(cx, colors);
    showPage(cx, pad);
    const int row = kFirstRow + pad.current - pad.top;
    editFieldAt(cx, row, kColumn, lineAt(pad, pad.current), kWidth);
    // Only the default case stores the field's text; ESC, Up and Down leave the line as it was.
    switch (cx.exitKey) {
      case exitcode::kEscape:
        saveNotePad(cx, name, pad);
        return;
      case exitcode::kUp:
        moveUp(pad, row);
        break;
      case exitcode::kDown:
        moveDown(pad, row);
        break;
      default:
        // Must come before the move: on the free line it adds the line, so moveDown does not add
        // an empty one.
        keepEdit(pad, cx.fieldText);
        moveDown(pad, row);
        break;
    }
  }
}

}  // namespace qdx
