// Console operations on the virtual screen: cursor, colours, clearing,
// writing characters at the cursor and reading cells back.
//
// Invalid positions and colours fail with error 5 through the handler (the
// common handler then goes on with the next step, leaving the screen as it
// was).
#pragma once

#include <string_view>

#include "common/foundation/context.h"
#include "common/foundation/failure.h"

namespace qdx {

// Moves the cursor to (row 1..25, column 1..80); `visible` 1 shows and 0
// hides the cursor, -1 leaves it.
void placeCursor(Context& cx, int row, int column, int visible = -1, const Where& where = Where::current());

// Foreground 0..31 (16 and up blink); background 0..7 or -1 to keep it; the
// border value is accepted and has no effect.
void setColors(Context& cx, int foreground, int background = -1, int border = -1,
               const Where& where = Where::current());

// Blanks every cell in the current colours; cursor to (1, 1).
void clearScreen(Context& cx);

// Selects the 80 by 25 text mode: the screen is cleared, colours 7 on 0.
void setTextMode(Context& cx);

void beep(Context& cx);

int cursorRow(const Context& cx);
int cursorColumn(const Context& cx);

// The character code shown at (row, column); 0 outside the screen.
int screenCharAt(const Context& cx, int row, int column);

// Writes raw characters at the cursor in the current colours, advancing it;
// past column 80 the text goes on at column 1 of the next row, and below
// row 25 the screen scrolls up one row. No line breaking rule applies here
// (output.h does that).
void putChars(Context& cx, std::string_view text);

// Moves the cursor to column 1 of the next row, scrolling below row 25.
void newLine(Context& cx);

// Convenience for the screens: placeCursor then putChars.
void writeAt(Context& cx, int row, int column, std::string_view text, const Where& where = Where::current());

// Shows the screen on the display if the last showing is 50 ms or more ago,
// so that long output is seen without an update per character.
void refreshDuringOutput(Context& cx);

}  // namespace qdx
