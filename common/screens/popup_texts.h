// The pop-up utilities' text file "POPAPP.exe" and the utilities' colours.
//
// "POPAPP.exe" is a record file of 32-byte text records in the current
// directory, despite its extension: record 1 holds the utilities' colours,
// the others every fixed text of the utilities' windows (menu, frames, key
// chart, calendar frame, shell message, colour chart). It is open on
// kPopAppChannel while the menu is up. The installation supplies the
// texts; a missing file is created empty, and its records then read as
// blank lines, so every window still works with blank frames.
#pragma once

#include <string>

#include "common/foundation/context.h"

namespace qdx {

inline constexpr int kPopAppChannel = 7;
inline constexpr int kPopAppRecordLength = 32;
inline constexpr const char* kPopAppFile = "POPAPP.exe";
// The channel the utilities' own files (calendar notes, note pads) use; it
// is shared with help and the look-up, so each user closes it first.
inline constexpr int kPopUpFileChannel = 5;

// popFore and popBack: the colours of the utilities' windows.
struct PopColors {
  int fore = 7;
  int back = 0;
};

// Opens "POPAPP.exe" on kPopAppChannel (creating it empty when missing).
void openPopAppFile(Context& cx);

// Record `record` of the open text file, cut to `width` characters; the
// zero bytes of a missing record read as blanks.
std::string popAppText(Context& cx, int record, int width);

// Writes records first..last, one per row from `row`, at `column`, each cut
// to `width`, in the current colours.
void showPopAppTexts(Context& cx, int first, int last, int row, int column, int width);

// The colours of record 1: characters 1-2 foreground, 3-4 background, read
// like the control record's colours. Equal numbers, or numbers the screen
// has no colour for, give 7 on 0.
PopColors readPopColors(Context& cx);

// Record 1 = the two colours as 2-character numbers (a blank before a
// one-digit number), then blanks.
void writePopColors(Context& cx, const PopColors& colors);

void usePopColors(Context& cx, const PopColors& colors);

// The colours swapped, for the one reversed cell of a prompt (a bright
// foreground gives its dark background).
void usePopReverse(Context& cx, const PopColors& colors);

}  // namespace qdx
