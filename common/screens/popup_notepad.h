// The note pad of the pop-up utilities: a text file of note lines, edited a
// page of 19 lines at a time in a window on the right half of the screen.
//
// The file is any name the clerk types ("note.pad" offered), one note line
// per text line; it is read whole when it holds more than 8 bytes (a
// smaller file counts as empty) and written whole again when the clerk
// leaves with ESC. Lines that were not changed are written back exactly as
// they were read, so a file saved without changes stays byte for byte the
// same.
#pragma once

#include <string>
#include <vector>

#include "common/foundation/context.h"
#include "common/screens/popup_texts.h"

namespace qdx {

inline constexpr int kNotePageLines = 19;

struct NotePad {
  std::vector<std::string> lines;
  int current = 1;  // 1-based; lines.size() + 1 is the free line
  int top = 1;      // the line shown on the page's first row
};

// The note lines of file `name` (none for a file of 8 bytes or less, or a
// missing one), with the free line current and the page that shows it.
NotePad loadNotePad(Context& cx, const std::string& name);

// Writes every note line to `name` as one text line, replacing the file.
void saveNotePad(Context& cx, const std::string& name, const NotePad& pad);

// The window: the file name field, then the pages until ESC saves the file.
// ESC in the file name field goes back without opening a file.
void runNotePad(Context& cx, const PopColors& colors);

}  // namespace qdx
